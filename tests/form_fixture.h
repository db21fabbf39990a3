// A fresh working folder with an items file built byte by byte, the error box swapped for a
// recorder, the question box for a recorder that gives the answers a test chose, and the window
// started there as the program starts it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPointer>
#include <QtTest>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "item_base/item_table.h"
#include "tests/support/file_bytes.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/record_builder.h"
#include "tests/support/temp_folder.h"
#include "ui/Uit.h"
#include "ui/error_box.h"
#include "ui/question_box.h"

using namespace test_support;

// The bytes of a file holding these items.
inline std::string BytesOf(const std::vector<TItem>& Items) {
  const TBytes Bytes = FileOf(Items);
  return std::string(Bytes.begin(), Bytes.end());
}

class FormTest : public testing::Test {
 protected:
  void SetUp() override {
    Here_ = std::make_unique<TCurrentFolder>(Folder_.Path);
    std::filesystem::create_directory("data");
    ErrorBoxHook = [this](const QString& Text) {
      Messages.push_back(Text);
      WindowShownAtError.push_back(Form && Form->isVisible());
    };
    QuestionBoxHook = [this](const QString& Text, const QStringList& Captions) {
      Questions.push_back(Text);
      QuestionAnswers.push_back(Captions);
      if (Answers.empty()) return int(Captions.size()) - 1;  // as Escape answers
      const QString Answer = Answers.front();
      Answers.pop_front();
      EXPECT_TRUE(Captions.contains(Answer)) << Answer.toStdString();
      return std::max(0, int(Captions.indexOf(Answer)));
    };
    ItemTable = {};  // as at program start
  }

  void TearDown() override {
    Form.reset();
    ErrorBoxHook = nullptr;
    QuestionBoxHook = nullptr;
    Here_.reset();
  }

  static constexpr const char* ItemsFile = "data/vdmitems.dat";

  void WriteItemsFile(const std::string& Bytes) {
    WriteBytes(ItemsFile, TBytes(Bytes.begin(), Bytes.end()));
  }
  void WriteItemsFile(const std::vector<TItem>& Items) { WriteItemsFile(BytesOf(Items)); }

  std::string ItemsFileBytes() const {
    const TBytes Bytes = ReadBytes(ItemsFile);
    return std::string(Bytes.begin(), Bytes.end());
  }

  // Starts the window as the program does: created hidden (loading the file), then shown.
  TForm1& Start() {
    Form.reset();
    Form = std::make_unique<TForm1>();
    Form->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    return *Form;
  }

  TForm1& StartWith(const std::vector<TItem>& Items) {
    WriteItemsFile(Items);
    return Start();
  }

  // A new start of the program on the same folder: the table as at program start.
  TForm1& Restart() {
    ItemTable = {};
    return Start();
  }

  QStringList SelectorEntries() const {
    QStringList Entries;
    for (int At = 0; At < Form->ComboBox1->count(); ++At) Entries << Form->ComboBox1->itemText(At);
    return Entries;
  }

  const TTempFolder& Folder() const { return Folder_; }

  std::unique_ptr<TForm1> Form;
  std::vector<QString> Messages;
  std::vector<bool> WindowShownAtError;
  // The questions asked and the answers each offered; the captions of the answers to give, in
  // order; beyond them a question gets its last answer, as Escape gives it.
  std::vector<QString> Questions;
  std::vector<QStringList> QuestionAnswers;
  std::deque<QString> Answers;

 private:
  TTempFolder Folder_;
  std::unique_ptr<TCurrentFolder> Here_;
};

// What a user does in the window.
namespace user {

inline void Click(QWidget* Control) { QTest::mouseClick(Control, Qt::LeftButton); }

// Replaces the box's whole text by typing, as a user selecting all and typing over it.
inline void TypeInto(QLineEdit* Edit, const QString& Text) {
  Edit->setFocus();
  QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(Edit, Qt::Key_Delete);
  for (const QChar Char : Text) {
    if (Char.unicode() < 128) {
      QTest::keyClick(Edit, Char.toLatin1());
    } else {  // a key of a Cyrillic or other layout
      QTest::sendKeyEvent(QTest::Press, Edit, Qt::Key_unknown, QString(Char), {});
      QTest::sendKeyEvent(QTest::Release, Edit, Qt::Key_unknown, QString(Char), {});
    }
  }
}

// Opens a drop-down list with a click, leaving it open.
inline QAbstractItemView* Open(QComboBox* List) {
  QTest::mouseClick(List, Qt::LeftButton);
  QAbstractItemView* Popup = List->view();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(Popup->window()));
  return Popup;
}

// Clicks an entry of an open drop-down list, which chooses it and closes the list.
inline void ClickEntry(QAbstractItemView* Popup, int Entry) {
  const QModelIndex Index = Popup->model()->index(Entry, 0);
  Popup->scrollTo(Index);
  const QPoint At(4, Popup->visualRect(Index).center().y());
  // A release right where the press opened the list would be taken as part of that click.
  QTest::mouseMove(Popup->viewport(), At + QPoint(0, 40));
  QTest::mouseMove(Popup->viewport(), At);
  QTest::mouseClick(Popup->viewport(), Qt::LeftButton, {}, At);
  EXPECT_FALSE(Popup->isVisible());
}

// Chooses an entry of a drop-down list with the mouse: opens it and clicks the entry.
inline void Pick(QComboBox* List, int Entry) { ClickEntry(Open(List), Entry); }

// Right-clicks a control as the window system delivers it; Menu is then its context menu, open.
inline void OpenContextMenu(QWidget* Control, QPointer<QMenu>& Menu) {
  Control->setFocus();
  QWindow* Window = Control->window()->windowHandle();
  ASSERT_NE(Window, nullptr);
  const QPoint At = Control->mapTo(Control->window(), Control->rect().center());
  QTest::mouseClick(Window, Qt::RightButton, {}, At);
  Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(Menu, nullptr) << "no context menu";
  ASSERT_TRUE(QTest::qWaitForWindowExposed(Menu));
}

// Right-clicks a control as the window system delivers it and clicks the entry of the context
// menu whose text (without its shortcut mark) begins with Entry.
inline void ChooseInContextMenu(QWidget* Control, const QString& Entry) {
  QPointer<QMenu> Menu;
  ASSERT_NO_FATAL_FAILURE(OpenContextMenu(Control, Menu));
  QAction* Chosen = nullptr;
  for (QAction* Action : Menu->actions())
    if (QString(Action->text()).remove(u'&').startsWith(Entry)) Chosen = Action;
  ASSERT_NE(Chosen, nullptr) << Entry.toStdString();
  ASSERT_TRUE(Chosen->isEnabled()) << Entry.toStdString();
  QTest::mouseClick(Menu, Qt::LeftButton, {}, Menu->actionGeometry(Chosen).center());
  EXPECT_TRUE(!Menu || !Menu->isVisible()) << "the menu closes";
}

}  // namespace user

inline std::string NameBytes(const TItem& Item) { return std::string(NameOf(Item)); }

// Saves the items as another program does: a new file renamed over the old one.
inline void SaveAsAnotherProgram(const std::vector<TItem>& Items) {
  WriteBytes("data/other.dat", FileOf(Items));
  ASSERT_EQ(::rename("data/other.dat", "data/vdmitems.dat"), 0);
}

// One item per letter, named by it.
inline std::vector<TItem> Letters(const std::string& Names) {
  std::vector<TItem> Items;
  for (const char Letter : Names)
    Items.push_back(MakeItem(1, std::string(1, Letter), 2, Letter, Letter * 1000u, 1));
  return Items;
}

// Every slot used, item i named "I<i>" with the price i.
inline std::vector<TItem> FullTable() {
  std::vector<TItem> Items;
  for (std::size_t Slot = 0; Slot < Slots; ++Slot)
    Items.push_back(MakeItem(0, "I" + std::to_string(Slot), 0, 0, Slot, 0));
  return Items;
}

// The names of the listed items, read from the listing's lines.
inline QStringList ListedNames(const TForm1& Form) {
  QStringList Names;
  for (const QString& Line : Form.Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts))
    Names << Line.section(u' ', 2, 2);
  return Names;
}
