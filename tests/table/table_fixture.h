// A fresh working folder with an items file built byte by byte, and the table window started
// there as the program starts it, its questions answered by the test; what a user does in it.
#pragma once

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

#include <cstdlib>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "item_base/item_table.h"
#include "item_text/code_page.h"
#include "item_text/translations.h"
#include "item_text/user_language.h"
#include "table/filter_bar.h"
#include "table/item_delegate.h"
#include "table/item_proxy_model.h"
#include "table/item_table_model.h"
#include "table/item_table_view.h"
#include "table/table_application.h"
#include "table/table_window.h"
#include "tests/support/file_bytes.h"
#include "tests/support/record_builder.h"
#include "tests/support/temp_folder.h"

namespace table_test {

using namespace test_support;

// Whether the test runs in Russian, as its environment chooses (the program's own rule).
inline bool InRussian() { return ProcessUserLanguage() == UserLanguage::Russian; }

// A text the window shows, as the test expects it in the language it runs in.
inline QString Say(const char* English, const char* Russian) {
  return QString::fromUtf8(InRussian() ? Russian : English);
}

// An item with a name written in UTF-8 here and stored in Windows-1251.
inline TItem Item(const char* Name, std::uint8_t Class = 0, std::uint8_t Grade = 0,
                  std::uint16_t Cry = 0, std::uint32_t Price = 0, std::uint8_t Trade = 0) {
  return MakeItem(Class, EncodeName(QString::fromUtf8(Name)), Grade, Cry, Price, Trade);
}

// An empty slot: its length byte is 0, whatever else it holds.
inline TItem Empty() { return ItemOf(RecordOf(TRecordFields{})); }

inline constexpr const char* ItemsFile = "data/vdmitems.dat";

// The whole table as it would be saved: these records, then empty slots of zeros.
inline TBytes SavedFile(const std::vector<TItem>& Items) {
  TBytes Bytes = FileOf(Items);
  Bytes.resize(FullFileSize, 0);
  return Bytes;
}

class TTableFixture {
 public:
  TTableFixture() : Here_(Folder_.Path) { std::filesystem::create_directory("data"); }
  ~TTableFixture() { Window.reset(); }

  void WriteItems(const std::vector<TItem>& Items) { WriteBytes(ItemsFile, FileOf(Items)); }
  TBytes FileBytes() const { return ReadBytes(ItemsFile); }

  // Starts the window as the program does: made (loading the file), shown, the focus in it.
  TTableWindow& Start(const std::string& FileName = ItemsFile) {
    Window.reset();
    Window = std::make_unique<TTableWindow>(FileName);
    Window->SetAsk([this](const QString& Question, const QStringList& Offered, int) {
      Questions << Question;
      Answers_.push_back(Offered);
      if (Answers.empty()) return int(Offered.size()) - 1;  // as Escape answers
      const QString Answer = Answers.front();
      Answers.pop_front();
      if (!Offered.contains(Answer)) qWarning("answer %s not offered", qPrintable(Answer));
      return int(Offered.indexOf(Answer));
    });
    Window->show();
    if (!QTest::qWaitForWindowExposed(Window.get())) qWarning("the window was not shown");
    QApplication::setActiveWindow(Window.get());
    return *Window;
  }

  TTableWindow& StartWith(const std::vector<TItem>& Items) {
    WriteItems(Items);
    return Start();
  }

  const TTempFolder& Folder() const { return Folder_; }

  std::unique_ptr<TTableWindow> Window;
  // The questions asked, the answers each offered, and the answers to give in order; beyond
  // them a question gets its last answer, as Escape gives it.
  QStringList Questions;
  std::vector<QStringList> Answers_;
  std::deque<QString> Answers;

 private:
  TTempFolder Folder_;
  TCurrentFolder Here_;
};

// The slots of the rows shown, top to bottom.
inline QList<int> ShownSlots(const TTableWindow& Window) {
  QList<int> Slots;
  const QAbstractItemModel* Shown = Window.View()->model();
  for (int Row = 0; Row < Shown->rowCount(); ++Row)
    Slots << Shown->index(Row, SlotColumn).data().toInt();
  return Slots;
}

// The shown cell of a slot's column; invalid when the row is not shown.
inline QModelIndex CellOf(const TTableWindow& Window, int Slot, int Column) {
  const QAbstractItemModel* Shown = Window.View()->model();
  for (int Row = 0; Row < Shown->rowCount(); ++Row)
    if (Shown->index(Row, SlotColumn).data().toInt() == Slot) return Shown->index(Row, Column);
  return {};
}

// The table the window edits, every byte of its 1001 slots.
inline TBytes TableBytes(const TTableWindow& Window) {
  const TItemTable& Table = Window.Session().Table();
  const auto* Bytes = reinterpret_cast<const std::uint8_t*>(Table.data());
  return TBytes(Bytes, Bytes + sizeof Table);
}

// The question a save asks when another program changed the file since it was read.
inline QString ChangedQuestion() {
  return Say(
      "The file was changed by another program since it was read. Merge its changes with the "
      "table's, or write over them?",
      "После чтения файл изменила другая программа. Объединить её изменения с изменениями "
      "таблицы или записать поверх них?");
}

inline QString StatusText(const TTableWindow& Window) {
  return Window.statusBar()->currentMessage();
}

// What a user does in the window.
namespace user {

inline void ClickHeader(TTableWindow& Window, int Column) {
  QHeaderView* Header = Window.View()->horizontalHeader();
  const QPoint At(Header->sectionViewportPosition(Column) + Header->sectionSize(Column) / 2,
                  Header->height() / 2);
  QTest::mouseClick(Header->viewport(), Qt::LeftButton, {}, At);
}

inline void ClickCell(TTableWindow& Window, int Slot, int Column, Qt::KeyboardModifiers Keys = {}) {
  const QModelIndex Cell = CellOf(Window, Slot, Column);
  QVERIFY2(Cell.isValid(), qPrintable(QStringLiteral("slot %1 is not shown").arg(Slot)));
  Window.View()->scrollTo(Cell);
  QTest::mouseClick(Window.View()->viewport(), Qt::LeftButton, Keys,
                    Window.View()->visualRect(Cell).center());
}

// A double-click as the window system delivers it: press, release, press, double-click.
inline void DoubleClickCell(TTableWindow& Window, int Slot, int Column) {
  const QModelIndex Cell = CellOf(Window, Slot, Column);
  QVERIFY(Cell.isValid());
  const QPoint At =
      Window.View()->viewport()->mapTo(&Window, Window.View()->visualRect(Cell).center());
  QTest::mouseDClick(Window.windowHandle(), Qt::LeftButton, {}, At);
}

// Types the text into the widget with the keyboard, a character at a time; one that no
// Latin key gives comes as a key of another layout does, and a control character, which no
// key types, is pasted.
inline void Type(QWidget* Widget, const QString& Text) {
  for (const QChar Char : Text) {
    if (Char.unicode() < 0x20) {
      QApplication::clipboard()->setText(QString(Char));
      QTest::keyClick(Widget, Qt::Key_V, Qt::ControlModifier);
    } else if (Char.unicode() < 0x7F) {
      QTest::keyClick(Widget, Char.toLatin1());
    } else {
      QTest::sendKeyEvent(QTest::Press, Widget, Qt::Key_unknown, QString(Char), {});
      QTest::sendKeyEvent(QTest::Release, Widget, Qt::Key_unknown, QString(Char), {});
    }
  }
}

// The open cell editor, or nullptr.
inline QWidget* OpenEditor(const TTableWindow& Window) {
  return Window.View()->Delegate()->OpenEditor();
}

// Opens the cell's editor with F2 and replaces its text by typing.
inline QLineEdit* EditCell(TTableWindow& Window, int Slot, int Column, const QString& Text) {
  ClickCell(Window, Slot, Column);
  QTest::keyClick(Window.View(), Qt::Key_F2);
  auto* Line = qobject_cast<QLineEdit*>(OpenEditor(Window));
  if (!Line) return nullptr;
  QTest::keyClick(Line, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Line, Qt::Key_Backspace);
  Type(Line, Text);
  return Line;
}

// Presses keys where the focus is, as the keyboard delivers them.
inline void Press(int Key, Qt::KeyboardModifiers Modifiers = {}) {
  QWidget* Focus = QApplication::focusWidget();
  QTest::keyClick(Focus ? Focus : QApplication::activeWindow(), Qt::Key(Key), Modifiers);
}

// Opens a menu of the menu bar by its title and clicks its entry whose text (without its
// shortcut mark) begins with Entry.
inline void ChooseInMenu(TTableWindow& Window, const QString& Title, const QString& Entry) {
  QMenu* Menu = nullptr;
  for (QAction* Action : Window.menuBar()->actions())
    if (QString(Action->text()).remove(u'&') == Title) Menu = Action->menu();
  QVERIFY2(Menu, qPrintable(Title));
  QTest::mouseClick(Window.menuBar(), Qt::LeftButton, {},
                    Window.menuBar()->actionGeometry(Menu->menuAction()).center());
  QVERIFY(QTest::qWaitForWindowExposed(Menu));
  QAction* Chosen = nullptr;
  for (QAction* Action : Menu->actions())
    if (QString(Action->text()).remove(u'&').startsWith(Entry)) Chosen = Action;
  QVERIFY2(Chosen, qPrintable(Entry));
  QVERIFY2(Chosen->isEnabled(), qPrintable(Entry));
  QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(Chosen).center());
}

}  // namespace user

// The test program: offscreen, with the user's settings and data in a folder of its own.
inline void PrepareEnvironment() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static TTempFolder Home;
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(Home / "config"));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(Home / "data"));
}

}  // namespace table_test

#define TABLE_TEST_MAIN(TestClass)                                                               \
  int main(int argc, char** argv) {                                                              \
    table_test::PrepareEnvironment();                                                            \
    QApplication Application(argc, argv);                                                        \
    PrepareTableApplication();                                                                   \
    const InstalledTranslations Translations(ProcessUserLanguage(), QStringLiteral("vdmitems")); \
    TestClass Test;                                                                              \
    return QTest::qExec(&Test, argc, argv);                                                      \
  }
