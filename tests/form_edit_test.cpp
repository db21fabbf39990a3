// Adding and editing items as a user does it: typing, clicking and choosing in the lists.
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>

#include <chrono>
#include <functional>

#include "tests/form_fixture.h"

using namespace user;
using namespace std::chrono_literals;

namespace {

// The fields of a TItem in a form tests can compare whole, with the name as its raw bytes.
struct Fields {
  std::uint8_t ItemClass;
  std::string Name;
  std::uint8_t Grade;
  std::uint16_t Cry;
  std::uint32_t Price;
  std::uint8_t Trade;
  bool operator==(const Fields&) const = default;
};

// The one-byte fields are printed through int, because streaming a uint8_t would write it as a
// character.
std::ostream& operator<<(std::ostream& Out, const Fields& F) {
  return Out << int(F.ItemClass) << " '" << F.Name << "' " << int(F.Grade) << ' ' << F.Cry << ' '
             << F.Price << ' ' << int(F.Trade);
}

Fields FieldsOf(const TItem& Item) {
  return {Item.ItemClass, NameBytes(Item), Item.Grade, Item.Cry, Item.Price, Item.Trade};
}

// The editor's inputs at start, as an add with nothing typed stores them. InitialLine is how the
// listing shows them after the item number.
const Fields Initial = {0, "Item Name", 0, 1500, 2215248, 0};
const QString InitialLine = "Blunt Item Name NO-Grade 1500 2215248 Продается";

}  // namespace

class EditTest : public FormTest {
 protected:
  // The assert checks that the click ticked the box. In a void helper an ASSERT returns only from
  // the helper, and gtest then stops the test.
  void TickEditMode() {
    Click(Form->CheckBox1);
    ASSERT_TRUE(Form->CheckBox1->isChecked());
  }
};

// Adding twice from the untouched editor appends two items that are equal byte for byte. The
// editor's text stays and no selector entry is chosen.
TEST_F(EditTest, TheInitialInputsAddedTwiceGiveTwoIdenticalItems) {
  TForm1& F = StartWith({});
  Click(F.BAddItem);
  EXPECT_EQ(F.Memo1->toPlainText(), "0 " + InitialLine + "\n");
  EXPECT_EQ(SelectorEntries(), QStringList{"0"});
  Click(F.BAddItem);
  EXPECT_EQ(F.Memo1->toPlainText(), "0 " + InitialLine + "\n1 " + InitialLine + "\n");
  EXPECT_EQ(FieldsOf(ItemTable[0]), Initial);
  EXPECT_EQ(std::memcmp(&ItemTable[0], &ItemTable[1], sizeof(TItem)), 0);
  EXPECT_EQ(F.ComboBox1->currentIndex(), -1);
  EXPECT_EQ(F.EName->text(), "Item Name") << "the editor keeps its contents";
  EXPECT_EQ(Messages, std::vector<QString>{});
}

// Sets every editor field away from its start: class 13, grade 5, trade 1, a Cyrillic name, -1 and
// -$1.
TEST_F(EditTest, TheEditorIsReadGradeCryPriceTradeNameClass) {
  TForm1& F = StartWith({});
  Pick(F.CBClass, 13);
  Pick(F.CBGrade, 5);
  Pick(F.CBTrade, 1);
  TypeInto(F.EName, "Меч гнева");
  TypeInto(F.ECry, "-1");
  TypeInto(F.EPrice, "-$1");
  Click(F.BAddItem);
  // -1 wraps to 65535 in the 16-bit Cry, and -$1, hex minus one, wraps to 4294967295 in the 32-bit
  // Price. The name is stored as one byte per character.
  EXPECT_EQ(FieldsOf(ItemTable[0]),
            (Fields{13, "\xcc\xe5\xf7 \xe3\xed\xe5\xe2\xe0", 5, 65535, 4294967295u, 1}));
  EXPECT_EQ(F.Memo1->toPlainText(), "0 Sword Меч гнева S-Grade 65535 4294967295 Не продается\n");
}

// One row: the texts for Cry and Price, the pair stored when both convert, or no pair and the
// message shown.
struct NumberCase {
  const char* Cry;
  const char* Price;
  std::optional<std::pair<std::uint16_t, std::uint32_t>> Stored;
  const char* Message;
};

TEST_F(EditTest, NumbersAreConvertedOrReportedWithNothingChanged) {
  // " 12" is accepted despite its leading blank. "$10" is hex 16, "0x1F" is 31 and "$FFF" is 4095.
  // "-999" wraps to 65536 - 999 = 64537, and "-$FFFFFFFF" wraps to 1. A trailing blank, a blank
  // after the sign, 2147483648, empty text and letters are refused. Cry is checked first, so "x" /
  // "y" reports 'x'.
  const NumberCase Cases[] = {
      {" 12", "$10", std::pair<std::uint16_t, std::uint32_t>{12, 16}, ""},
      {"-999", "0x1F", std::pair<std::uint16_t, std::uint32_t>{64537, 31}, ""},
      {"$FFF", "-$FFFFFFFF", std::pair<std::uint16_t, std::uint32_t>{4095, 1}, ""},
      {"9999", "2147483647", std::pair<std::uint16_t, std::uint32_t>{9999, 2147483647}, ""},
      {"12a", "1", {}, "'12a' is not a valid integer value."},
      {"12 ", "1", {}, "'12 ' is not a valid integer value."},
      {"- 1", "1", {}, "'- 1' is not a valid integer value."},
      {"1", "2147483648", {}, "'2147483648' is not a valid integer value."},
      {"", "", {}, "'' is not a valid integer value."},
      {"x", "y", {}, "'x' is not a valid integer value."},
  };
  TForm1& F = StartWith(Letters("AB"));
  TickEditMode();
  // Entry 1 is chosen in edit mode, so each accepted store writes item 1.
  Pick(F.ComboBox1, 1);
  for (const NumberCase& Case : Cases) {
    SCOPED_TRACE(Case.Cry + std::string(" / ") + Case.Price);
    const TItemTable Before = ItemTable;
    const QString Listing = F.Memo1->toPlainText();
    TypeInto(F.EName, "New");
    TypeInto(F.ECry, Case.Cry);
    TypeInto(F.EPrice, Case.Price);
    Messages.clear();
    Click(F.BAddItem);
    if (Case.Stored) {
      EXPECT_EQ(Messages, std::vector<QString>{});
      EXPECT_EQ(ItemTable[1].Cry, Case.Stored->first);
      EXPECT_EQ(ItemTable[1].Price, Case.Stored->second);
      EXPECT_EQ(NameBytes(ItemTable[1]), "New");
      Pick(F.ComboBox1, 1);  // a store leaves no entry chosen
      continue;
    }
    EXPECT_EQ(Messages, std::vector<QString>{Case.Message});
    // After a refusal the whole table, the listing, the typed texts and the choice of entry stay
    // as they were.
    EXPECT_EQ(std::memcmp(&Before, &ItemTable, sizeof Before), 0);
    EXPECT_EQ(F.Memo1->toPlainText(), Listing);
    EXPECT_EQ(F.ECry->text(), Case.Cry);
    EXPECT_EQ(F.EPrice->text(), Case.Price);
    EXPECT_TRUE(F.CheckBox1->isChecked());
    EXPECT_EQ(F.ComboBox1->currentIndex(), 1) << "the user can correct and store again";
  }
}

// In normal mode an empty name still fills the first empty slot, 2, with class 4 and the initial
// price.
TEST_F(EditTest, AnEmptyNameInNormalModeFillsTheFirstEmptySlotButListsNothing) {
  TForm1& F = StartWith(Letters("AB"));
  Pick(F.CBClass, 4);
  TypeInto(F.EName, "");
  Click(F.BAddItem);
  EXPECT_EQ(ListedNames(F), QStringList({"A", "B"}));
  // FirstEmptySlot still gives 2 after the store, so a slot with an empty name counts as empty.
  EXPECT_EQ(FirstEmptySlot(ItemTable), 2);
  EXPECT_EQ(ItemTable[2].ItemClass, 4);
  EXPECT_EQ(ItemTable[2].Price, 2215248u);
}

TEST_F(EditTest, EmptyingANameHidesTheItemsBehindItUntilTheGapIsFilled) {
  TForm1& F = StartWith(Letters("ABCDE"));
  TickEditMode();
  Pick(F.ComboBox1, 2);
  EXPECT_EQ(F.EName->text(), "C");
  TypeInto(F.EName, "");
  // Storing an empty name over C leaves slot 2 empty, and the listing stops at that first empty
  // slot, so D and E vanish from it.
  Click(F.BAddItem);
  EXPECT_EQ(ListedNames(F), QStringList({"A", "B"}));
  EXPECT_EQ(NameBytes(ItemTable[4]), "E") << "items behind the gap stay in the table";

  // Unticking returns to normal mode, where an add fills the first empty slot, 2. D and E then
  // show again behind F.
  Click(F.CheckBox1);
  TypeInto(F.EName, "F");
  Click(F.BAddItem);
  EXPECT_EQ(ListedNames(F), QStringList({"A", "B", "F", "D", "E"}));
  EXPECT_EQ(Messages, std::vector<QString>{});
}

TEST_F(EditTest, ChoosingAnEntryLoadsItAndTickingDoesNot) {
  // Grade 9 has no position in the grade list; the item shows how such a value loads and is stored
  // back.
  TItem Odd = MakeItem(3, "Bow", 9, 65535, 77, 1);
  TForm1& F = StartWith({MakeItem(0, "A", 0, 1, 1, 0), Odd, MakeItem(0, "C", 0, 1, 1, 0)});
  TickEditMode();
  EXPECT_EQ(F.ComboBox1->currentIndex(), 0) << "ticking chooses the first entry";
  EXPECT_EQ(F.EName->text(), "Item Name") << "without loading it";
  Pick(F.ComboBox1, 1);
  EXPECT_EQ(F.CBClass->currentText(), "Bow");
  EXPECT_EQ(F.EName->text(), "Bow");
  EXPECT_EQ(F.CBGrade->currentIndex(), -1) << "a position the list lacks";
  EXPECT_EQ(F.ECry->text(), "65535") << "text from the program is not cut to the typing limit";
  EXPECT_EQ(F.EPrice->text(), "77");
  EXPECT_EQ(F.CBTrade->currentIndex(), 1);

  // Stored again unchanged, only the grade changes: no selection gives 255.
  Click(F.BAddItem);
  // Only Grade changes: with no grade position chosen, the store writes 255 in place of 9.
  Odd.Grade = 255;
  EXPECT_EQ(FieldsOf(ItemTable[1]), FieldsOf(Odd));
  EXPECT_EQ(Messages, std::vector<QString>{});
}

TEST_F(EditTest, AnUnchangedStoreKeepsEveryNameByte) {
  // 0x98 has no character in Windows-1251; a typed character the page lacks still becomes '?'.
  const std::string Odd = "A\x98\xcc\x01z";
  // Slot 0 holds the odd bytes. Storing it unchanged must keep all five of them, even the byte
  // with no character.
  TForm1& F = StartWith({MakeItem(0, Odd, 0, 1, 1, 0), MakeItem(0, "B", 0, 1, 1, 0)});
  TickEditMode();
  Pick(F.ComboBox1, 0);
  Click(F.BAddItem);
  EXPECT_EQ(NameBytes(ItemTable[0]), Odd);
  Pick(F.ComboBox1, 1);
  TypeInto(F.EName, QStringLiteral("B\u00e9"));
  Click(F.BAddItem);
  EXPECT_EQ(NameBytes(ItemTable[1]), "B?");
  EXPECT_EQ(Messages, std::vector<QString>{});
}

// 4294967295 loads into the price box, but the store's conversion accepts at most 2147483647.
// Storing unchanged therefore reports the value and keeps the price as it was.
TEST_F(EditTest, APriceAboveTheSignedRangeDoesNotConvertBack) {
  TForm1& F = StartWith({MakeItem(0, "Dear", 0, 1, 4294967295u, 0)});
  TickEditMode();
  Pick(F.ComboBox1, 0);
  EXPECT_EQ(F.EPrice->text(), "4294967295");
  Click(F.BAddItem);
  EXPECT_EQ(Messages, std::vector<QString>{"'4294967295' is not a valid integer value."});
  EXPECT_EQ(ItemTable[0].Price, 4294967295u);
}

TEST_F(EditTest, UntickingAndTickingKeepsTheChosenEntry) {
  TForm1& F = StartWith(Letters("ABCDE"));
  TickEditMode();
  Pick(F.ComboBox1, 3);
  // Unticking disables the selector and Button3 but keeps entry 3 chosen. Ticking again brings
  // that choice back for the next store.
  Click(F.CheckBox1);
  EXPECT_FALSE(F.ComboBox1->isEnabled());
  EXPECT_FALSE(F.Button3->isEnabled());
  EXPECT_EQ(F.ComboBox1->count(), 5) << "the selector keeps its entries while disabled";
  Click(F.CheckBox1);
  EXPECT_TRUE(F.ComboBox1->isEnabled());
  EXPECT_TRUE(F.Button3->isEnabled());
  EXPECT_EQ(F.ComboBox1->currentIndex(), 3);
  TypeInto(F.EName, "X");
  Click(F.BAddItem);
  EXPECT_EQ(ListedNames(F), QStringList({"A", "B", "C", "X", "E"}));
}

TEST_F(EditTest, UntickingWithNoEntryChosenChoosesTheFirst) {
  TForm1& F = StartWith(Letters("AB"));
  TickEditMode();
  // Button1Click is called directly and leaves no entry chosen; the assert checks this before the
  // untick.
  F.Button1Click();
  ASSERT_EQ(F.ComboBox1->currentIndex(), -1);
  // This click unticks, and unticking with index -1 chooses entry 0.
  Click(F.CheckBox1);
  EXPECT_EQ(F.ComboBox1->currentIndex(), 0);
}

TEST_F(EditTest, RefusedStoresChangeNothing) {
  TForm1& F = StartWith(FullTable());
  // A full table refuses a normal-mode add with the message and stores nothing.
  Click(F.BAddItem);
  EXPECT_EQ(Messages, std::vector<QString>{"The items base is full: all 1001 slots are used."});

  // An empty file starts the window with no items, so the selector has no entries.
  WriteItemsFile(std::string());
  TForm1& Empty = Restart();
  TickEditMode();
  ASSERT_EQ(Empty.ComboBox1->currentIndex(), -1) << "an empty selector chooses nothing";
  Messages.clear();
  Click(Empty.BAddItem);
  EXPECT_EQ(Messages, std::vector<QString>{"Choose an item number in the list first."});
  // Price 0 in slot 0 shows that not even the initial inputs were stored.
  EXPECT_EQ(ItemTable[0].Price, 0u);
  EXPECT_EQ(std::count_if(ItemTable.begin(), ItemTable.end(), IsUsed), 0);
}

TEST_F(EditTest, TheKeyboardOnTheSelectorLoadsWhatItChooses) {
  TForm1& F = StartWith(Letters("ABCDEFGHIJKLM"));  // entries 0 to 12
  std::chrono::milliseconds Now{0};
  // The selector's type-ahead reads time from this clock, so the test moves Now by hand instead of
  // waiting.
  F.ComboBox1->SetTypeAheadClock([&Now] { return Now; });
  TickEditMode();
  F.ComboBox1->setFocus();
  // Down moves the choice from entry 0, where the tick put it, to entry 1, and a choice made by
  // the keyboard loads the item.
  QTest::keyClick(F.ComboBox1, Qt::Key_Down);
  EXPECT_EQ(F.ComboBox1->currentIndex(), 1);
  EXPECT_EQ(F.EName->text(), "B");

  // The keys 1 and 2, 499 ms apart, form the search "12", which finds entry 12, named M.
  QTest::keyClick(F.ComboBox1, Qt::Key_1);
  Now += 499ms;  // keys less than half a second apart are one search
  QTest::keyClick(F.ComboBox1, Qt::Key_2);
  EXPECT_EQ(F.ComboBox1->currentIndex(), 12);
  EXPECT_EQ(F.EName->text(), "M");
  // A pause of exactly 500 ms is not less than half a second, so the next key starts a new search.
  Now += 500ms;
  QTest::keyClick(F.ComboBox1, Qt::Key_1);  // a new search: the first entry beginning with 1
  EXPECT_EQ(F.ComboBox1->currentIndex(), 1);
  EXPECT_EQ(F.EName->text(), "B");

  // Backspace loads the chosen item again, losing edits not yet stored.
  TypeInto(F.EName, "Unsaved");
  F.ComboBox1->setFocus();
  QTest::keyClick(F.ComboBox1, Qt::Key_Backspace);
  EXPECT_EQ(F.ComboBox1->currentIndex(), 1);
  EXPECT_EQ(F.EName->text(), "B");

  // A choice made by the program loads nothing.
  F.ComboBox1->setCurrentIndex(4);
  EXPECT_EQ(F.EName->text(), "B");

  // With no entry chosen Backspace has nothing to load.
  F.Button1Click();
  TypeInto(F.EName, "Kept");
  F.ComboBox1->setFocus();
  QTest::keyClick(F.ComboBox1, Qt::Key_Backspace);
  EXPECT_EQ(F.EName->text(), "Kept");
  EXPECT_EQ(Messages, std::vector<QString>{});
}

// One case of typing in the open popup: the pause on the test clock before each key, and the row
// that should end highlighted.
struct OpenListSearch {
  const char* Name;
  std::vector<std::pair<std::chrono::milliseconds, Qt::Key>> Keys;  // each after a pause
  int Highlighted;
};

TEST_F(EditTest, TypingInTheOpenSelectorFollowsTheSameRule) {
  using namespace std::chrono_literals;
  // With entry 1 chosen, '1' still finds entry 1, not the next match, 10. '1' then '2' 450 ms
  // apart find 12; 500 ms apart, '2' finds entry 2. In the last case the first 7 highlights entry
  // 7, and "77", which no entry begins with, leaves it there.
  const OpenListSearch Cases[] = {
      {"from the top, not behind the chosen entry", {{0ms, Qt::Key_1}}, 1},
      {"keys 450 ms apart are one search", {{0ms, Qt::Key_1}, {450ms, Qt::Key_2}}, 12},
      {"keys half a second apart are two", {{0ms, Qt::Key_1}, {500ms, Qt::Key_2}}, 2},
      {"a new search after a pause", {{0ms, Qt::Key_1}, {10ms, Qt::Key_1}, {600ms, Qt::Key_1}}, 1},
      {"a key no entry begins with keeps the highlight", {{0ms, Qt::Key_7}, {0ms, Qt::Key_7}}, 7},
  };
  TForm1& F = StartWith(Letters("ABCDEFGHIJKLM"));  // entries 0 to 12
  std::chrono::milliseconds Now{0};
  F.ComboBox1->SetTypeAheadClock([&Now] { return Now; });
  TickEditMode();
  for (const bool ByClick : {false, true}) {
    for (const OpenListSearch& Case : Cases) {
      SCOPED_TRACE(Case.Name + std::string(ByClick ? ", clicked" : ", Enter"));
      // Each round starts from entry 1 chosen and an edit not yet stored, so a load by the popup's
      // choice shows as the name being replaced.
      Pick(F.ComboBox1, 1);
      TypeInto(F.EName, "Unsaved");
      // A second on the test clock ends any search left over from the previous round.
      Now += 1s;
      QAbstractItemView* Popup = Open(F.ComboBox1);
      for (const auto& [Pause, Key] : Case.Keys) {
        Now += Pause;
        QTest::keyClick(Popup, Key);
      }
      EXPECT_EQ(Popup->currentIndex().row(), Case.Highlighted);
      EXPECT_EQ(F.ComboBox1->currentIndex(), 1) << "only highlighted until chosen";
      EXPECT_EQ(F.EName->text(), "Unsaved");
      if (ByClick) {
        ClickEntry(Popup, Popup->currentIndex().row());
      } else {
        QTest::keyClick(Popup, Qt::Key_Return);
        EXPECT_FALSE(Popup->isVisible());
      }
      EXPECT_EQ(F.ComboBox1->currentIndex(), Case.Highlighted);
      // Loaded as a pick with the mouse loads it, also when it was chosen already.
      EXPECT_EQ(F.EName->text(), QString(QChar(u'A' + Case.Highlighted)));
    }
  }
  EXPECT_EQ(Messages, std::vector<QString>{});
}

// Puts text into an edit box by one of the user's routes, at the cursor.
struct InputRoute {
  const char* Name;
  std::function<void(QLineEdit* Edit, const QString& Text)> Put;
  bool ReplacesSelection = true;  // a drop goes where it is dropped instead
};

// The test below runs each route against every box that has a typing limit.
const InputRoute Routes[] = {
    {"typing", [](QLineEdit* Edit, const QString& Text) { QTest::keyClicks(Edit, Text); }},
    {"Ctrl+V",
     [](QLineEdit* Edit, const QString& Text) {
       // The paste routes go through the system clipboard, which the test overwrites.
       QApplication::clipboard()->setText(Text);
       QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
     }},
    {"Shift+Insert",
     [](QLineEdit* Edit, const QString& Text) {
       QApplication::clipboard()->setText(Text);
       QTest::keyClick(Edit, Qt::Key_Insert, Qt::ShiftModifier);
     }},
    {"the context menu's Paste",
     [](QLineEdit* Edit, const QString& Text) {
       QApplication::clipboard()->setText(Text);
       ChooseInContextMenu(Edit, "Paste");
     }},
    {"dropping",
     [](QLineEdit* Edit, const QString& Text) {
       QMimeData Data;
       Data.setText(Text);
       const QPointF At(Edit->width() - 2, Edit->height() / 2);  // behind the text
       // The drop is delivered as enter, move and drop events, the order in which a drag reaches
       // the box.
       QDragEnterEvent Enter(At.toPoint(), Qt::CopyAction, &Data, Qt::LeftButton, {});
       QApplication::sendEvent(Edit, &Enter);
       QDragMoveEvent Move(At.toPoint(), Qt::CopyAction, &Data, Qt::LeftButton, {});
       QApplication::sendEvent(Edit, &Move);
       QDropEvent Drop(At, Qt::CopyAction, &Data, Qt::LeftButton, {});
       QApplication::sendEvent(Edit, &Drop);
     },
     false},
    {"an input method",
     [](QLineEdit* Edit, const QString& Text) {
       // The text is first shown as a preedit string and then committed, as an input method does.
       QInputMethodEvent Composing(Text, {});
       QApplication::sendEvent(Edit, &Composing);
       QInputMethodEvent Committed;
       Committed.setCommitString(Text);
       QApplication::sendEvent(Edit, &Committed);
     }},
};

TEST_F(EditTest, TypingLimitsBindTheUserNotTheProgram) {
  TForm1& F = StartWith({MakeItem(0, "Big", 0, 65535, 1, 0)});
  const QString Long = "123456789012345678901234567890123456";
  // The typing limits are 30 characters for the name, 4 for Cry and 10 for Price.
  const std::pair<QLineEdit*, int> Limits[] = {{F.EName, 30}, {F.ECry, 4}, {F.EPrice, 10}};
  for (const InputRoute& Route : Routes) {
    for (const auto& [Edit, Limit] : Limits) {
      SCOPED_TRACE(Route.Name + std::string(" into ") + Edit->objectName().toStdString());
      // The box holds 5 first, so a route keeps it and appends only Limit - 1 characters of Long.
      // For Cry that gives 5123.
      TypeInto(Edit, "5");
      Route.Put(Edit, Long);
      // What fits is kept behind the text already there.
      EXPECT_EQ(Edit->text(), "5" + Long.left(Limit - 1));
      Route.Put(Edit, "9");
      EXPECT_EQ(Edit->text(), "5" + Long.left(Limit - 1)) << "a full box takes nothing more";
      if (!Route.ReplacesSelection) continue;
      // Over a selection, what fits in place of it.
      Edit->setSelection(1, 2);
      Route.Put(Edit, "abcdef");
      EXPECT_EQ(Edit->text(), ("5ab" + Long.mid(2)).left(Limit));
    }
  }
  TickEditMode();
  Pick(F.ComboBox1, 0);
  EXPECT_EQ(F.ECry->text(), "65535") << "text from the program is not cut to the typing limit";
  for (const InputRoute& Route : Routes) {
    SCOPED_TRACE(Route.Name);
    F.ECry->setFocus();
    // The cursor goes behind 65535, which is one character over the limit of 4.
    F.ECry->end(false);
    Route.Put(F.ECry, "1");
    EXPECT_EQ(F.ECry->text(), "65535") << "no more input into a box beyond its limit";
  }
  // Backspace shortens the text to the limit of 4, so nothing more fits.
  QTest::keyClick(F.ECry, Qt::Key_Backspace);
  EXPECT_EQ(F.ECry->text(), "6553");
  QApplication::clipboard()->setText("7");
  ChooseInContextMenu(F.ECry, "Paste");
  EXPECT_EQ(F.ECry->text(), "6553") << "the room left by the program's text is gone";
  // Picking entry 0 again loads the whole 65535 over the shortened 6553.
  Pick(F.ComboBox1, 0);
  Click(F.BAddItem);
  EXPECT_EQ(ItemTable[0].Cry, 65535) << "a store keeps the whole text";
  EXPECT_EQ(Messages, std::vector<QString>{});
}

// Pasting 65536 over a selection keeps its first four characters, 6553, and the store converts
// that text.
TEST_F(EditTest, APasteThroughTheMenuIsStoredAsCut) {
  TForm1& F = StartWith({});
  QApplication::clipboard()->setText("65536");
  F.ECry->setFocus();
  F.ECry->selectAll();
  ChooseInContextMenu(F.ECry, "Paste");
  EXPECT_EQ(F.ECry->text(), "6553");
  Click(F.BAddItem);
  EXPECT_EQ(ItemTable[0].Cry, 6553);
}

TEST_F(EditTest, UndoAndRedoGoBackAndForthWithinTheLimit) {
  TForm1& F = StartWith({});
  const QString Long = "1234567890123456789012345678901234567890";
  QApplication::clipboard()->setText(Long);
  TypeInto(F.EName, "");
  ChooseInContextMenu(F.EName, "Paste");
  ASSERT_EQ(F.EName->text(), Long.left(30));
  // Ctrl+Z and Ctrl+Shift+Z from the keyboard, then the menu's Undo and Redo, move between the
  // same two states.
  QTest::keyClick(F.EName, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(F.EName->text(), "") << "the cut paste is undone as one";
  QTest::keyClick(F.EName, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(F.EName->text(), Long.left(30)) << "and redone as it was kept";
  ChooseInContextMenu(F.EName, "Undo");
  EXPECT_EQ(F.EName->text(), "");
  ChooseInContextMenu(F.EName, "Redo");
  EXPECT_EQ(F.EName->text(), Long.left(30));
}
