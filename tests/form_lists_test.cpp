// The drop-down lists when they open: how many entries they show, and what assistive tools are
// told of them.
#include <QAccessible>
#include <QScrollBar>

#include "tests/form_fixture.h"

using namespace user;

namespace {

// The entries of an open list that can be seen whole.
int WholeEntriesShown(const QAbstractItemView* Popup) {
  const QRect Inside = Popup->viewport()->rect();
  int Shown = 0;
  for (int Row = 0; Row < Popup->model()->rowCount(); ++Row)
    if (Inside.contains(Popup->visualRect(Popup->model()->index(Row, 0)))) ++Shown;
  return Shown;
}

}  // namespace

TEST_F(FormTest, OpenListsShowAtMostEightEntriesAndAScrollBarBeyond) {
  TForm1& F = StartWith(FullTable());
  Click(F.CheckBox1);  // edit mode: the item number selector can be opened
  const struct {
    const char* Name;
    QComboBox* List;
    int Shown;
  } Cases[] = {
      {"item numbers, 1001", F.ComboBox1, 8},
      {"classes, 15", F.CBClass, 8},
      {"grades, 6", F.CBGrade, 6},
      {"sale status, 2", F.CBTrade, 2},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    QAbstractItemView* Popup = Open(Case.List);
    EXPECT_EQ(WholeEntriesShown(Popup), Case.Shown);
    EXPECT_EQ(Popup->verticalScrollBar()->isVisible(), Case.List->count() > 8);
    QTest::keyClick(Popup, Qt::Key_Escape);
    EXPECT_FALSE(Popup->isVisible());
  }
}

// Assistive tools read whether a list is open from its state. (Qt 6.4's Linux bridge passes on
// no change of this state; the opening is heard as the focus moving into the open list.)
TEST_F(FormTest, AnOpenListIsExpandedAndAClosedOneCollapsed) {
  TForm1& F = StartWith(Letters("AB"));
  Click(F.CheckBox1);
  for (QComboBox* List : std::initializer_list<QComboBox*>{F.CBClass, F.ComboBox1}) {
    SCOPED_TRACE(List->objectName().toStdString());
    QAccessibleInterface* Spoken = QAccessible::queryAccessibleInterface(List);
    EXPECT_TRUE(Spoken->state().collapsed);
    QAbstractItemView* Popup = Open(List);
    EXPECT_TRUE(Spoken->state().expanded);
    EXPECT_FALSE(Spoken->state().collapsed);
    QTest::keyClick(Popup, Qt::Key_Escape);
    EXPECT_FALSE(Spoken->state().expanded);
    EXPECT_TRUE(Spoken->state().collapsed);
  }
}
