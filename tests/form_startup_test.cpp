// The window as it opens: its controls, the start-up load and the listing.
#include <fcntl.h>
#include <sys/file.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QStyleOptionButton>

#include <cmath>
#include <set>

#include "item_base/file_seam.h"
#include "tests/form_fixture.h"
#include "tests/support/named_font.h"
#include "tests/support/seam_guard.h"
#include "ui/application_title.h"

namespace {

// One expected row per control: the object name to look it up by, its rectangle in designed pixels
// before scaling, its text, whether it is shown and enabled, and what assistive tools call it.
struct ControlRow {
  const char* Name;
  QRect Place;
  QString Text;
  bool Visible;
  bool Enabled;
  // What assistive tools call it: its caption, or a name of its own; a drop-down list is called
  // by its chosen entry, and this is what it is for, its description.
  QString SpokenName;
};

// A designed rectangle at the window's layout scale.
QRect AtScale(const TForm1& Form, const QRect& Designed) {
  // Each side is multiplied by the scale and rounded to the nearest pixel. With a 16-pixel font
  // the scale is 16/13 ≈ 1.2308, so the designed x of 8 becomes 9.85, rounded to 10, and the width
  // of 217 becomes 267.08, rounded to 267.
  const auto Scale = [&](int Pixels) { return int(std::lround(Pixels * Form.LayoutScale())); };
  return {Scale(Designed.x()), Scale(Designed.y()), Scale(Designed.width()),
          Scale(Designed.height())};
}

// Gives the text a user sees for each kind of control the rows name; any other kind gives an empty
// string. A drop-down list gives its chosen entry, which is empty while no entry is chosen, as
// ComboBox1 expects at start.
QString TextOf(QWidget* Control) {
  if (auto* Edit = qobject_cast<QLineEdit*>(Control)) return Edit->text();
  if (auto* Button = qobject_cast<QAbstractButton*>(Control)) return Button->text();
  if (auto* Memo = qobject_cast<QPlainTextEdit*>(Control)) return Memo->toPlainText();
  if (auto* List = qobject_cast<QComboBox*>(Control)) return List->currentText();
  return {};
}

}  // namespace

TEST_F(FormTest, ControlsStartWithTheirDesignedPlaceTextAndState) {
  TForm1& F = Start();
  // The scale is the window font's height over 13, so a 13-pixel-high font lays every control out
  // at exactly its designed rectangle.
  EXPECT_DOUBLE_EQ(F.LayoutScale(), QFontMetrics(F.font()).height() / 13.0);
  // Button1, BRead and Button2 are expected hidden, and Button2 is also disabled. ComboBox1 and
  // Button3 are shown but disabled until edit mode is on.
  const ControlRow Rows[] = {
      {"EName", {8, 8, 217, 22}, "Item Name", true, true, "Название предмета"},
      {"ECry", {96, 56, 41, 22}, "1500", true, true, "Cry"},
      {"EPrice", {144, 56, 81, 22}, "2215248", true, true, "Цена"},
      {"BAddItem", {8, 80, 217, 25}, "Добавить в массив", true, true, "Добавить в массив"},
      {"Button1", {24, 152, 113, 25}, "Вывести", false, true, "Вывести"},
      {"Memo1", {8, 112, 217, 161}, "", true, true, "Список предметов"},
      {"BWtite", {8, 344, 217, 25}, "Записать в файл", true, true, "Записать в файл"},
      {"BRead",
       {24, 184, 113, 25},
       "Прочитать из файла .dat",
       false,
       true,
       "Прочитать из файла .dat"},
      {"Button2", {24, 216, 113, 25}, "ClearBase", false, false, "ClearBase"},
      {"CBGrade", {8, 56, 81, 22}, "NO-Grade", true, true, "Грейд"},
      {"CBClass", {8, 32, 105, 22}, "Blunt", true, true, "Класс"},
      {"CBTrade", {120, 32, 105, 22}, "Продается", true, true, "Продажа"},
      {"CheckBox1", {8, 284, 145, 17}, "Режим редактирования", true, true, "Режим редактирования"},
      {"ComboBox1", {160, 282, 65, 21}, "", true, false, "Номер предмета"},
      {"Button3",
       {8, 310, 217, 25},
       "Удалить выбранный предмет",
       true,
       false,
       "Удалить выбранный предмет"},
  };
  QStringList Names;
  for (const ControlRow& Row : Rows) {
    SCOPED_TRACE(Row.Name);
    // A missing control ends the whole test, because the assertion returns from the test body and
    // not just from this pass of the loop.
    auto* Control = F.findChild<QWidget*>(QString::fromLatin1(Row.Name));
    ASSERT_NE(Control, nullptr);
    EXPECT_EQ(Control->geometry(), AtScale(F, Row.Place));
    EXPECT_EQ(TextOf(Control), Row.Text);
    EXPECT_EQ(Control->isVisible(), Row.Visible);
    EXPECT_EQ(Control->isEnabled(), Row.Enabled);
    QAccessibleInterface* Spoken = QAccessible::queryAccessibleInterface(Control);
    ASSERT_NE(Spoken, nullptr);
    // For a drop-down list, the row's text is expected as both the accessible name and the value,
    // and the row's spoken name as the description.
    if (qobject_cast<QComboBox*>(Control)) {
      EXPECT_EQ(Spoken->role(), QAccessible::ComboBox);
      EXPECT_EQ(Spoken->text(QAccessible::Name), Row.Text) << "the chosen entry";
      EXPECT_EQ(Spoken->text(QAccessible::Value), Row.Text) << "the chosen entry";
      EXPECT_EQ(Spoken->text(QAccessible::Description), Row.SpokenName) << "what it is for";
    } else {
      EXPECT_EQ(Spoken->text(QAccessible::Name), Row.SpokenName);
    }
    // Names are gathered in row order so the focus chain below can be compared with them.
    Names << Control->objectName();
  }
  // The rows are in tab order; the focus chain also runs through the controls' own parts.
  QStringList Chain;
  // The walk starts at EName and keeps only the rows' names, skipping inner parts of controls
  // whose object names are not in the rows. It stops once it has gathered as many names as there
  // are rows.
  for (QWidget* At = F.EName; Chain.size() < Names.size(); At = At->nextInFocusChain())
    if (Names.contains(At->objectName())) Chain << At->objectName();
  EXPECT_EQ(Chain, Names);
  EXPECT_FALSE(F.CheckBox1->isChecked());
  EXPECT_EQ(F.ComboBox1->count(), 0);
  EXPECT_EQ(F.ComboBox1->currentIndex(), -1);
}

TEST_F(FormTest, WindowIsFixedStaysOnTopAndOffersOnlyClosing) {
  TForm1& F = Start();
  EXPECT_EQ(F.windowTitle(), QStringLiteral("База предметов ~ Редактирование"));
  // The position is in screen pixels and is checked unscaled, while the size below is scaled from
  // its designed 233 by 374.
  EXPECT_EQ(F.pos(), QPoint(411, 202));
  EXPECT_EQ(F.size(), AtScale(F, {0, 0, 233, 374}).size());
  // Equal minimum and maximum sizes leave the user nothing to resize.
  EXPECT_EQ(F.minimumSize(), F.maximumSize());
  const Qt::WindowFlags Flags = F.windowFlags();
  EXPECT_TRUE(Flags & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(Flags & Qt::WindowCloseButtonHint);
  // Only the close button is offered: no minimize, maximize or help button.
  EXPECT_FALSE(Flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                        Qt::WindowContextHelpButtonHint));
}

// Each font is asked for by its family, and the machine shows that family, whatever its
// fontconfig prefers for the generic ones (Noto Sans Mono for "Monospace" where Noto's fonts
// are installed).
TEST_F(FormTest, FontsFollowTheirRoles) {
  TForm1& F = StartWith(Letters("ABC"));
  const QString Sans = QStringLiteral("DejaVu Sans Condensed");
  const QString Mono = QStringLiteral("DejaVu Sans Mono");
  {
    SCOPED_TRACE("Form1");
    // The window's font is expected at 8 points. BWtite differs from the other sans controls only
    // in the fourth argument, and the edit boxes only in the last.
    ExpectNamedFont(F.font(), Sans, 8, false, false);
  }
  for (QWidget* Edit : std::initializer_list<QWidget*>{F.EName, F.ECry, F.EPrice}) {
    SCOPED_TRACE(Edit->objectName().toStdString());
    ExpectNamedFont(Edit->font(), Mono, 8, false, true);
  }
  const std::initializer_list<QComboBox*> Lists{F.CBClass, F.CBGrade, F.CBTrade, F.ComboBox1};
  for (QWidget* Control :
       std::initializer_list<QWidget*>{F.Memo1, F.BAddItem, F.Button3, F.CheckBox1}) {
    SCOPED_TRACE(Control->objectName().toStdString());
    ExpectNamedFont(Control->font(), Sans, 8, false, false);
  }
  {
    SCOPED_TRACE("BWtite");
    ExpectNamedFont(F.BWtite->font(), Sans, 8, true, false);
  }
  // Edit mode is switched on so that ComboBox1 is enabled and can be opened with the others.
  F.CheckBox1->click();
  for (QComboBox* List : Lists) {
    SCOPED_TRACE(List->objectName().toStdString());
    ExpectNamedFont(List->font(), Sans, 8, false, false);
    QAbstractItemView* Popup = user::Open(List);
    SCOPED_TRACE("open");
    ExpectNamedFont(Popup->font(), Sans, 8, false, false);
    // The list is closed before the next one opens, so only one popup is open at a time.
    List->hidePopup();
  }
}

TEST_F(FormTest, TheContextMenusAreInTheApplicationsFont) {
  TForm1& F = Start();
  for (QWidget* Control : std::initializer_list<QWidget*>{F.EName, F.ECry, F.EPrice, F.Memo1}) {
    SCOPED_TRACE(Control->objectName().toStdString());
    QPointer<QMenu> Menu;
    ASSERT_NO_FATAL_FAILURE(user::OpenContextMenu(Control, Menu));
    // The menus are expected in 9-point DejaVu Sans, not in the window's 8-point font.
    ExpectNamedFont(Menu->font(), QStringLiteral("DejaVu Sans"), 9, false, false);
    QTest::keyClick(Menu, Qt::Key_Escape);
    // The QPointer goes null if the menu is deleted when it closes, so a deleted menu also counts
    // as closed.
    EXPECT_TRUE(!Menu || !Menu->isVisible()) << "the menu closes";
  }
}

TEST_F(FormTest, FixedListsHoldTheirEntriesInOrder) {
  TForm1& F = Start();
  const std::pair<QComboBox*, QStringList> Lists[] = {
      {F.CBClass,
       {"Blunt", "Book", "Boots", "Bow", "Dagger", "Dual Sword", "Fist", "Full Body", "Gloves",
        "Helmet", "Jewellery", "Lower Body", "Polearm", "Sword", "Upper Body"}},
      {F.CBGrade, {"NO-Grade", "D-Grade", "C-Grade", "B-Grade", "A-Grade", "S-Grade"}},
      {F.CBTrade, {"Продается", "Не продается"}},
  };
  for (const auto& [List, Entries] : Lists) {
    SCOPED_TRACE(List->objectName().toStdString());
    QStringList Shown;
    for (int At = 0; At < List->count(); ++At) Shown << List->itemText(At);
    EXPECT_EQ(Shown, Entries);
    // Each fixed list starts with its first entry chosen.
    EXPECT_EQ(List->currentIndex(), 0);
  }
}

// The style's room for a caption, as the control lays it out.
template <typename Control>
QRect CaptionRoom(const Control& Captioned, QStyle::SubElement Contents) {
  // Derives from the control only to make its protected initStyleOption reachable. Because the
  // using-declaration names the base's member, &Opener::initStyleOption is a pointer to a member
  // of Control, so it can be called on the control itself without a cast.
  struct Opener : Control {
    using Control::initStyleOption;
  };
  // Both push buttons and check boxes fill a button style option, so the same template serves
  // both.
  QStyleOptionButton Option;
  (Captioned.*&Opener::initStyleOption)(&Option);
  // Asks the style for the area it sets aside for the caption inside the control's option
  // rectangle.
  return Captioned.style()->subElementRect(Contents, &Option, &Captioned);
}

TEST_F(FormTest, EveryShownCaptionFitsItsControl) {
  TForm1& F = Start();
  // The hidden buttons are never shown.
  const std::pair<QAbstractButton*, QRect> Captions[] = {
      {F.BAddItem, CaptionRoom(*F.BAddItem, QStyle::SE_PushButtonContents)},
      {F.BWtite, CaptionRoom(*F.BWtite, QStyle::SE_PushButtonContents)},
      {F.Button3, CaptionRoom(*F.Button3, QStyle::SE_PushButtonContents)},
      {F.CheckBox1, CaptionRoom(*F.CheckBox1, QStyle::SE_CheckBoxContents)},
  };
  for (const auto& [Captioned, Room] : Captions) {
    SCOPED_TRACE(Captioned->objectName().toStdString());
    const QFontMetrics Metrics(Captioned->font());
    // If the caption is wider than its area, it would be clipped.
    EXPECT_GE(Room.width(), Metrics.horizontalAdvance(Captioned->text()));
    EXPECT_GE(Room.height(), Metrics.height());
    // The caption area must also lie wholly inside the control.
    EXPECT_TRUE(Captioned->rect().contains(Room));
  }
}

// The colour of each pixel of a ring Inset pixels inside the edge of an image.
std::set<QRgb> RingColours(const QImage& Image, int Inset) {
  std::set<QRgb> Colours;
  // Right and Bottom are inclusive. For a 10×6 image with Inset 2, X runs from 2 to 7 and Y from 2
  // to 3, tracing the rectangle's outline.
  const int Right = Image.width() - 1 - Inset, Bottom = Image.height() - 1 - Inset;
  for (int X = Inset; X <= Right; ++X) {
    Colours.insert(Image.pixel(X, Inset));
    Colours.insert(Image.pixel(X, Bottom));
  }
  for (int Y = Inset; Y <= Bottom; ++Y) {
    Colours.insert(Image.pixel(Inset, Y));
    Colours.insert(Image.pixel(Right, Y));
  }
  return Colours;
}

TEST_F(FormTest, TheChoiceListsAreFlatAndTheBoxesThinlyBordered) {
  TForm1& F = StartWith(Letters("ABC"));
  const QPalette& Colours = F.palette();
  const QRgb Base = Colours.color(QPalette::Base).rgb();
  for (QWidget* Boxed : std::initializer_list<QWidget*>{F.EName, F.ECry, F.EPrice, F.Memo1}) {
    SCOPED_TRACE(Boxed->objectName().toStdString());
    const QImage Image = Boxed->grab().toImage();
    // Ring 0 is the outermost pixel row and column, which must be all the palette's Dark colour.
    EXPECT_EQ(RingColours(Image, 0), std::set<QRgb>{Colours.color(QPalette::Dark).rgb()});
    // The pixel just inside the left edge must already be the field's background.
    EXPECT_EQ(Image.pixel(1, Image.height() / 2), Base) << "a border one pixel wide";
  }
  // The entry height is 16 designed pixels scaled and rounded. At a scale of 16/13, that is 19.69,
  // which rounds to 20.
  const int EntryHeight = int(std::lround(16 * F.LayoutScale()));
  for (QComboBox* List : std::initializer_list<QComboBox*>{F.CBClass, F.CBGrade, F.CBTrade}) {
    SCOPED_TRACE(List->objectName().toStdString());
    const QImage Image = List->grab().toImage();
    // Sampling at the middle of each edge keeps away from the corners, where two edge colours
    // meet.
    const int Middle = Image.height() / 2, Centre = Image.width() / 2;
    // A raised frame of two one-pixel edges: light above and left, darker below and right.
    for (const int Edge : {0, 1}) {
      EXPECT_EQ(Image.pixel(Edge, Middle), Colours.color(QPalette::Midlight).rgb());
      EXPECT_EQ(Image.pixel(Centre, Edge), Colours.color(QPalette::Midlight).rgb());
      EXPECT_EQ(Image.pixel(Image.width() - 1 - Edge, Middle), Colours.color(QPalette::Mid).rgb());
      EXPECT_EQ(Image.pixel(Centre, Image.height() - 1 - Edge), Colours.color(QPalette::Mid).rgb());
    }
    // Flat inside it: no edges of a field or of an arrow button.
    EXPECT_EQ(RingColours(Image, 2), std::set<QRgb>{Base});
    // Every entry of the open list is as high as designed.
    QAbstractItemView* Popup = user::Open(List);
    for (int Entry = 0; Entry < List->count(); ++Entry)
      EXPECT_EQ(Popup->visualRect(Popup->model()->index(Entry, 0)).height(), EntryHeight);
    QTest::keyClick(Popup, Qt::Key_Escape);
    EXPECT_FALSE(Popup->isVisible());
  }
}

TEST_F(FormTest, OpensWithTheNameSelectedAndNoDefaultButton) {
  // An empty file loads with no items and no error, so Messages is expected to stay empty.
  WriteItemsFile("");
  TForm1& F = Start();
  // The window is made active so that focusWidget reports the focus inside it.
  QApplication::setActiveWindow(&F);
  EXPECT_EQ(QApplication::focusWidget(), F.EName);
  EXPECT_EQ(F.EName->selectedText(), "Item Name");
  // Enter and Escape in an edit box start no command.
  QTest::keyClick(F.EName, Qt::Key_Return);
  QTest::keyClick(F.EName, Qt::Key_Escape);
  // No item was added: the first empty slot is still 0.
  EXPECT_EQ(FirstEmptySlot(ItemTable), 0);
  EXPECT_TRUE(F.Memo1->toPlainText().isEmpty());
  // Tabbing into a box selects its whole text.
  QTest::keyClick(F.EName, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), F.ECry);
  EXPECT_EQ(F.ECry->selectedText(), "1500");
  // Enter clicks the button that has the focus.
  F.BAddItem->setFocus();
  QTest::keyClick(F.BAddItem, Qt::Key_Return);
  // Enter on the focused button added exactly one item, filling slot 0.
  EXPECT_EQ(FirstEmptySlot(ItemTable), 1);
  EXPECT_EQ(Messages, std::vector<QString>{});
}

// One start-up case: the records written to the file and the listing text expected after loading
// them.
struct ListingCase {
  const char* Name;
  std::vector<TItem> Records;
  QString Text;
};

TEST_F(FormTest, ListsTheItemsOfTheFile) {
  // The name's length byte is set to 200 while the record holds 30 characters. The listing is
  // expected to show exactly those 30 characters.
  TItem LongName = MakeItem(13, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123", 5, 1, 2, 1);
  LongName.Name.Length = 200;
  // Class 15, grade 9 and sale status 2 lie outside their lists and are listed as empty fields,
  // which is why those lines have doubled spaces.
  const ListingCase Cases[] = {
      {"empty file", {}, ""},
      {"first item of the initial inputs",
       {MakeItem(0, "Item Name", 0, 1500, 2215248, 0)},
       "0 Blunt Item Name NO-Grade 1500 2215248 Продается\n"},
      {"positions outside their lists",
       {MakeItem(15, "Odd", 9, 7, 8, 2), MakeItem(255, "Odder", 255, 0, 0, 255)},
       "0  Odd  7 8 \n1  Odder  0 0 \n"},
      {"largest numbers read unsigned",
       {MakeItem(14, "Max", 4, 65535, 4294967295u, 1)},
       "0 Upper Body Max A-Grade 65535 4294967295 Не продается\n"},
      {"Windows-1251 name",
       {MakeItem(13, "\xcc\xe5\xf7 \xe3\xed\xe5\xe2\xe0", 1, 0, 0, 0)},
       "0 Sword Меч гнева D-Grade 0 0 Продается\n"},
      {"name length byte above 30",
       {LongName},
       "0 Sword ABCDEFGHIJKLMNOPQRSTUVWXYZ0123 S-Grade 1 2 Не продается\n"},
      {"used slot behind an empty one",
       {MakeItem(1, "A", 0, 0, 0, 0), MakeItem(1, "", 0, 0, 0, 0), MakeItem(1, "C", 0, 0, 0, 0)},
       "0 Book A NO-Grade 0 0 Продается\n"},
      {"1001 empty records", std::vector<TItem>(Slots), ""},
  };
  // Restart clears the table before each load. Messages builds up across cases, so every case must
  // add none.
  for (const ListingCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    WriteItemsFile(Case.Records);
    TForm1& F = Restart();
    EXPECT_EQ(F.Memo1->toPlainText(), Case.Text);
    QStringList Numbers;
    // The selector gets one entry per listed line, numbered from 0. In the case with an empty
    // slot, listing stops there, so only one entry appears.
    for (int Line = 0; Line < Case.Text.count(u'\n'); ++Line) Numbers << QString::number(Line);
    EXPECT_EQ(SelectorEntries(), Numbers);
    EXPECT_EQ(F.ComboBox1->currentIndex(), -1);
    EXPECT_EQ(Messages, std::vector<QString>{});
  }
}

TEST_F(FormTest, ListsAFullTableUpToItsLastSlot) {
  TForm1& F = StartWith(FullTable());
  const QStringList Lines = F.Memo1->toPlainText().split(u'\n');
  // Splitting without skipping empty parts gives 1001 item lines plus the empty part after the
  // final line break.
  ASSERT_EQ(Lines.size(), 1002);  // the last line break ends the text
  // Slot 1000 has class 0 and grade 0, shown as Blunt and NO-Grade, with cry 0 and price 1000.
  EXPECT_EQ(Lines[1000], "1000 Blunt I1000 NO-Grade 0 1000 Продается");
  EXPECT_EQ(F.ComboBox1->count(), 1001);
  EXPECT_EQ(F.ComboBox1->itemText(1000), "1000");
}

TEST_F(FormTest, RefreshLeavesNoEntryChosen) {
  WriteItemsFile({MakeItem(0, "A", 0, 0, 0, 0), MakeItem(0, "B", 0, 0, 0, 0)});
  TForm1& F = Start();
  F.ComboBox1->setCurrentIndex(1);
  // Button1 is hidden, so its click handler is called directly rather than clicked.
  F.Button1Click();
  EXPECT_EQ(F.ComboBox1->currentIndex(), -1);
  EXPECT_EQ(SelectorEntries(), QStringList({"0", "1"}));
}

struct StartFailure {
  const char* Name;
  std::function<void()> Prepare;
  QString Message;
};

TEST_F(FormTest, AFailedLoadIsShownBeforeTheWindowOpensEmpty) {
  // The descriptor the locking case opens is shared with its lambda by reference; it is -1 while
  // nothing is open.
  int Holder = -1;
  const StartFailure Cases[] = {
      {"missing folder", [] { std::filesystem::remove_all("data"); }, "Invalid filename."},
      {"missing file", [] { std::filesystem::remove(ItemsFile); }, "File not found."},
      {"file locked by another program",
       [&] {
         Holder = ::open(ItemsFile, O_RDONLY);
         // An exclusive lock that must be taken at once, without blocking, on a read-only
         // descriptor to the items file.
         ASSERT_EQ(::flock(Holder, LOCK_EX | LOCK_NB), 0);
       },
       "I/O error 32."},
  };
  for (const StartFailure& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // The data folder is made again because the first case removes it.
    std::filesystem::create_directory("data");
    WriteItemsFile({MakeItem(0, "A", 0, 0, 0, 0)});
    Case.Prepare();
    // Messages are cleared so that each case is judged by the messages of its own start alone.
    Messages.clear();
    WindowShownAtError.clear();
    TForm1& F = Restart();
    EXPECT_EQ(Messages, std::vector<QString>{Case.Message});
    // The error was shown while the window was not yet visible.
    EXPECT_EQ(WindowShownAtError, std::vector<bool>{false});
    EXPECT_TRUE(F.isVisible());
    EXPECT_TRUE(F.Memo1->toPlainText().isEmpty());
    EXPECT_EQ(F.ComboBox1->count(), 0);
    // The lock is released so the next case and the teardown find the file free.
    if (Holder >= 0) ::close(Holder);
    Holder = -1;
  }
}

TEST_F(FormTest, ALoadFailingPartWayKeepsItsRecordsUnlisted) {
  std::vector<TItem> Records;
  // Eight records whose prices equal their slot numbers, so each loaded record can be identified.
  for (int Slot = 0; Slot < 8; ++Slot) Records.push_back(MakeItem(0, "Item", 0, 0, Slot, 0));
  WriteItemsFile(Records);
  // The file shrinks under the read: only five records and a part of the sixth arrive.
  static bool Shrunk;
  Shrunk = false;
  TForm1* Started;
  {
    // The replacement read is set inside this block, and the window is started inside it too.
    const TSeamGuard Seam;
    FileSeam.Read = [](int Fd, void* Buffer, std::size_t) -> ssize_t {
      if (Shrunk) return 0;
      Shrunk = true;
      // The first call returns at most five records and ten bytes, whatever size was asked for;
      // every later call returns 0, which is end of file.
      return ::read(Fd, Buffer, 5 * RecordLength + 10);
    };
    Started = &Start();
  }
  TForm1& F = *Started;
  // The cut-short record produces exactly one message.
  EXPECT_EQ(Messages, std::vector<QString>{"Read beyond end of file."});
  EXPECT_TRUE(F.Memo1->toPlainText().isEmpty());
  // The five whole records reach the table even though none of them is listed.
  EXPECT_EQ(FirstEmptySlot(ItemTable), 5);
  // The fifth record, in slot 4, carries its price of 4, so the records arrived in file order.
  EXPECT_EQ(ItemTable[4].Price, 4u);
}
