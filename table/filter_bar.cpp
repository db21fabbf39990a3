/*
 * Builds one filter widget for each table column and keeps each one lying over its header section.
 * A column for which ListOfColumn gives a list gets a button that opens a checkable list. Every
 * other column gets a line with an operators' button beside it. Lines and list buttons share the
 * bar's event filter, which handles Escape, Enter and the arrow keys. Text is sent on as it is
 * typed, and a list is sent on as a bitset of allowed positions, or nothing when every value
 * passes. Place sets every widget's geometry after any resize, move or scroll of the header.
 */
#include "table/filter_bar.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QWidgetAction>

#include "item_text/item_lists.h"
#include "table/item_delegate.h"

namespace {

constexpr int AllRow = 0;  // the list's first row checks or clears every entry

// The same text serves as tooltip and accessible description, and SetProblem puts it back once a
// problem is gone.
QString OperatorsHelp() {
  return TFilterBar::tr(
      "Text: contains it (case ignored, ё as е); !text: does not contain it; =x: equals; "
      "!=x: does not equal; >n, >=n, <n, <=n: compared; a..b: from a to b. Escape clears it.");
}

}  // namespace

TFilterBar::TFilterBar(QTableView* View, QWidget* Parent) : QWidget(Parent), View_(View) {
  setObjectName(QStringLiteral("FilterBar"));
  const QAbstractItemModel* Model = View->model();
  // A column with a list of entries gets the list filter, so for each column exactly one of Lines_
  // or Buttons_ is set and the other stays nullptr.
  for (int Column = 0; Column < ColumnCount; ++Column) {
    const QString Title = Model->headerData(Column, Qt::Horizontal).toString();
    if (const QStringList* List = ListOfColumn(Column))
      MakeListFilter(Column, Title, *List);
    else
      MakeTextFilter(Column, Title);
  }
  // The bar is not part of the header, so every change to where sections lie, and every horizontal
  // scroll, must place the filters again.
  QHeaderView* Header = View->horizontalHeader();
  connect(Header, &QHeaderView::sectionResized, this, &TFilterBar::Place);
  connect(Header, &QHeaderView::sectionMoved, this, &TFilterBar::Place);
  connect(Header, &QHeaderView::geometriesChanged, this, &TFilterBar::Place);
  connect(View->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TFilterBar::Place);
}

void TFilterBar::MakeTextFilter(int Column, const QString& Title) {
  auto* Line = new QLineEdit(this);
  Line->setObjectName(QStringLiteral("Filter%1").arg(Column));
  Line->setAccessibleName(tr("Filter by %1").arg(Title));
  Line->setAccessibleDescription(OperatorsHelp());
  Line->setToolTip(OperatorsHelp());
  Line->setPlaceholderText(tr("Filter"));
  // No clear button: its icon is looked up in the icon theme, which costs the start a quarter
  // of its time; Escape and the operators' menu clear the filter.
  Line->installEventFilter(this);
  // Emitted on every edit, not on Enter, so the filter follows the text as it is typed.
  connect(Line, &QLineEdit::textChanged, this,
          [this, Column](const QString& Text) { emit TextFilterChanged(Column, Text); });
  Lines_[std::size_t(Column)] = Line;

  auto* Button = new QToolButton(this);
  Button->setText(QStringLiteral("…"));
  Button->setAccessibleName(tr("Operators for %1").arg(Title));
  Button->setToolTip(tr("Insert an operator into the filter"));
  Button->setFocusPolicy(Qt::NoFocus);
  auto* Menu = new QMenu(Button);
  const struct {
    const char* Mark;
    const char* Meaning;
  } Operators[] = {
      {"=", QT_TR_NOOP("equals")},           {"!=", QT_TR_NOOP("does not equal")},
      {"!", QT_TR_NOOP("does not contain")}, {">", QT_TR_NOOP("greater than")},
      {">=", QT_TR_NOOP("at least")},        {"<", QT_TR_NOOP("less than")},
      {"<=", QT_TR_NOOP("at most")},         {"..", QT_TR_NOOP("from .. to")},
  };
  for (const auto& Operator : Operators) {
    const QString Mark = QString::fromLatin1(Operator.Mark);
    // The tab puts the operator's meaning in the menu's second column, where a shortcut would be
    // shown.
    QAction* Action = Menu->addAction(QStringLiteral("%1\t%2").arg(Mark, tr(Operator.Meaning)));
    connect(Action, &QAction::triggered, this,
            [this, Column, Mark] { InsertOperator(Column, Mark); });
  }
  Menu->addSeparator();
  QAction* Clear = Menu->addAction(tr("Clear the filter") + QStringLiteral("\tEsc"));
  // With Line as the context object, the connection goes away with the line; the focus goes back
  // to the line so typing goes on there.
  connect(Clear, &QAction::triggered, Line, [Line] {
    Line->clear();
    Line->setFocus();
  });
  // Opened without a nested event loop, so that nothing waits on it.
  connect(Button, &QToolButton::clicked, this,
          [Button, Menu] { Menu->popup(Button->mapToGlobal(QPoint(0, Button->height()))); });
  // Place sizes this button beside the line; OperatorMenu hands the menu out.
  Operators_[std::size_t(Column)] = Button;
  OperatorMenus_[std::size_t(Column)] = Menu;
}

void TFilterBar::MakeListFilter(int Column, const QString& Title, const QStringList& Entries) {
  auto* Button = new QToolButton(this);
  Button->setObjectName(QStringLiteral("Filter%1").arg(Column));
  Button->setAccessibleName(tr("Filter by %1").arg(Title));
  Button->setAccessibleDescription(tr("The entries shown; Escape shows all"));
  Button->setText(tr("All"));
  Button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  Button->setFocusPolicy(Qt::StrongFocus);
  Button->installEventFilter(this);

  auto* Menu = new QMenu(Button);
  auto* List = new QListWidget(Menu);
  List->setAccessibleName(tr("%1 entries shown").arg(Title));
  // The All row; its flags are set again, together with every other row's, in the loop below.
  auto* AllItem = new QListWidgetItem(tr("All"), List);
  AllItem->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
  for (const QString& Entry : Entries) new QListWidgetItem(Entry, List);
  // Values a file may hold beyond the list's end, shown as their numbers.
  new QListWidgetItem(tr("Other values"), List);
  // Every row, All included, starts checked, so a new list lets every value pass and nothing needs
  // telling yet.
  for (int Row = 0; Row < List->count(); ++Row) {
    List->item(Row)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    List->item(Row)->setCheckState(Qt::Checked);
  }
  // Room for every row and one more, so the popup can hold the whole list.
  List->setMinimumHeight(List->sizeHintForRow(0) * (List->count() + 1));
  List->setMinimumWidth(List->sizeHintForColumn(0) + 40);
  connect(List, &QListWidget::itemChanged, this,
          [this, Column](QListWidgetItem* Item) { ListChecked(Column, Item); });
  auto* Holder = new QWidgetAction(Menu);
  Holder->setDefaultWidget(List);
  Menu->addAction(Holder);
  // The list takes the focus at once so that arrows and Space work in it; the first time, row 0
  // (the All row) is made current.
  connect(Button, &QToolButton::clicked, this, [Button, Menu, List] {
    Menu->popup(Button->mapToGlobal(QPoint(0, Button->height())));
    List->setFocus();
    if (!List->currentItem()) List->setCurrentRow(0);
  });
  Buttons_[std::size_t(Column)] = Button;
  ListMenus_[std::size_t(Column)] = Menu;
  Lists_[std::size_t(Column)] = List;
}

void TFilterBar::ListChecked(int Column, QListWidgetItem* Item) {
  QListWidget* List = Lists_[std::size_t(Column)];
  // Setting check states below would emit itemChanged and come back here; the blocker keeps it to
  // one pass.
  const QSignalBlocker Quiet(List);
  if (List->row(Item) == AllRow) {
    // Partly checked comes from the entries; a click on it checks them all.
    const Qt::CheckState State = Item->checkState() == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
    for (int Row = 0; Row < List->count(); ++Row) List->item(Row)->setCheckState(State);
  } else {
    // Counts the checked rows below All, Other values included. Example: three entries and Other
    // values give a count of 5; 4 checked makes All checked, 0 makes it unchecked, 2 makes it
    // partly checked.
    int Checked = 0;
    for (int Row = AllRow + 1; Row < List->count(); ++Row)
      Checked += List->item(Row)->checkState() == Qt::Checked;
    List->item(AllRow)->setCheckState(Checked == 0                   ? Qt::Unchecked
                                      : Checked == List->count() - 1 ? Qt::Checked
                                                                     : Qt::PartiallyChecked);
  }
  // Told after either branch, so one click sends one ListFilterChanged.
  TellListFilter(Column);
}

void TFilterBar::TellListFilter(int Column) {
  QListWidget* List = Lists_[std::size_t(Column)];
  const int Entries = List->count() - 2;  // without All and Other values
  // Position N is the list's Nth entry, at row N + 1. Example: with entries at rows 1 to 3 and
  // Other values at row 4, checking rows 1 and 3 sets positions 0 and 2.
  std::bitset<256> Allowed;
  QStringList Shown;
  for (int Entry = 0; Entry < Entries; ++Entry)
    if (List->item(Entry + 1)->checkState() == Qt::Checked) {
      Allowed.set(std::size_t(Entry));
      Shown << List->item(Entry + 1)->text();
    }
  // Other values stands for every position past the list's entries, up to 255. With it and every
  // entry checked, the whole bitset is set.
  if (List->item(Entries + 1)->checkState() == Qt::Checked) {
    for (std::size_t Position = std::size_t(Entries); Position < Allowed.size(); ++Position)
      Allowed.set(Position);
    Shown << List->item(Entries + 1)->text();
  }
  QToolButton* Button = Buttons_[std::size_t(Column)];
  // All holds only when every entry and Other values are checked; the button then reads All and
  // the signal carries nullopt.
  const bool All = Allowed.all();
  // Example: three entries with two of them checked give "2 of 4", since Entries + 1 counts Other
  // values as a choice.
  Button->setText(All                 ? tr("All")
                  : Shown.size() == 1 ? Shown.front()
                  : Shown.isEmpty()   ? tr("None")
                                      : tr("%1 of %2").arg(Shown.size()).arg(Entries + 1));
  Button->setToolTip(All ? QString() : Shown.join(QStringLiteral(", ")));
  emit ListFilterChanged(Column, All ? std::nullopt : std::optional(Allowed));
}

void TFilterBar::InsertOperator(int Column, const QString& Operator) {
  QLineEdit* Line = Lines_[std::size_t(Column)];
  QString Text = Line->text();
  // A range goes where the cursor is, between its two bounds, rather than in front of the text.
  if (Operator == QStringLiteral("..")) {
    Line->insert(Operator);
  } else {
    // An operator already in front is replaced, not doubled.
    for (const char* Old : {"!=", ">=", "<=", "=", "!", ">", "<"})
      if (Text.startsWith(QLatin1StringView(Old))) {
        Text.remove(0, qsizetype(qstrlen(Old)));
        break;
      }
    Line->setText(Operator + Text);
    // The cursor moves to the end so that typing goes on after the old text.
    Line->setCursorPosition(int(Line->text().size()));
  }
  Line->setFocus(Qt::OtherFocusReason);
}

void TFilterBar::FocusFilter(int Column) {
  if (QLineEdit* Line = Lines_[std::size_t(Column)]) {
    Line->setFocus(Qt::ShortcutFocusReason);
    // Selecting all lets the first key typed replace the old filter.
    Line->selectAll();
  } else {
    Buttons_[std::size_t(Column)]->setFocus(Qt::ShortcutFocusReason);
  }
}

void TFilterBar::SetProblem(int Column, const QString& Problem) {
  QLineEdit* Line = Lines_[std::size_t(Column)];
  // Only text columns can show a problem; a list column has no line.
  if (!Line) return;
  Line->setToolTip(Problem.isEmpty() ? OperatorsHelp() : Problem);
  Line->setAccessibleDescription(Problem.isEmpty() ? OperatorsHelp() : Problem);
  // Starting from the bar's own palette means an empty problem takes the pink base off the line
  // again.
  QPalette Colours = palette();
  if (!Problem.isEmpty()) Colours.setColor(QPalette::Base, QColor(0xff, 0xe0, 0xe0));
  Line->setPalette(Colours);
}

bool TFilterBar::eventFilter(QObject* Object, QEvent* Event) {
  // Ctrl+D and Ctrl+Y are handled first, for shortcut overrides as well as presses, so the
  // window's shortcuts do not take them from the line.
  if (auto* Line = qobject_cast<QLineEdit*>(Object); Line && TakesLineKeys(Line, Event))
    return true;
  // Only key presses get the bar's own handling; every other event goes to QWidget's default.
  if (Event->type() != QEvent::KeyPress) return QWidget::eventFilter(Object, Event);
  const int Key = static_cast<QKeyEvent*>(Event)->key();
  if (auto* Line = qobject_cast<QLineEdit*>(Object)) {
    if (Key == Qt::Key_Escape) {
      if (Line->text().isEmpty())
        emit Done();
      else
        Line->clear();
      return true;
    }
    // Down leaves the filter just as Enter does.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_Down) {
      emit Done();
      return true;
    }
  } else if (auto* Button = qobject_cast<QToolButton*>(Object)) {
    // This filter is installed only on lines and list buttons, so the button is found in Buttons_;
    // the operators' buttons never reach this branch.
    const int Column = int(std::find(Buttons_.begin(), Buttons_.end(), Button) - Buttons_.begin());
    if (Key == Qt::Key_Escape) {
      QListWidget* List = Lists_[std::size_t(Column)];
      if (List->item(AllRow)->checkState() == Qt::Checked) {
        emit Done();
      } else {
        // Signals are not blocked here, so this emits itemChanged, and ListChecked then checks
        // every row and tells the new filter.
        List->item(AllRow)->setCheckState(Qt::Checked);  // every entry again
      }
      return true;
    }
    // These keys open the list, as a click would.
    if (Key == Qt::Key_Down || Key == Qt::Key_Space || Key == Qt::Key_Return ||
        Key == Qt::Key_Enter) {
      Button->click();
      return true;
    }
  }
  return QWidget::eventFilter(Object, Event);
}

QSize TFilterBar::sizeHint() const {
  // Width follows the view; height is the tallest direct child's hint, so every line and button
  // fits.
  int Height = 0;
  for (QWidget* Widget : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    Height = std::max(Height, Widget->sizeHint().height());
  return {View_->width(), Height};
}

void TFilterBar::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  Place();
}

void TFilterBar::Place() {
  QHeaderView* Header = View_->horizontalHeader();
  // Both points are mapped into the window, so the difference is how far the header's left edge
  // lies to the right of the bar's, in the bar's coordinates.
  const int Origin = Header->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
  for (int Column = 0; Column < ColumnCount; ++Column) {
    // sectionViewportPosition takes scrolling and moved sections into account, so Left may fall
    // outside the bar for a column that is out of view.
    const int Left = Origin + Header->sectionViewportPosition(Column);
    const int Width = Header->sectionSize(Column);
    if (QLineEdit* Line = Lines_[std::size_t(Column)]) {
      QToolButton* Button = Operators_[std::size_t(Column)];
      const int ButtonWidth = std::min(Button->sizeHint().width(), Width / 3);
      Line->setGeometry(Left, 0, std::max(0, Width - ButtonWidth), height());
      Button->setGeometry(Left + Width - ButtonWidth, 0, ButtonWidth, height());
    } else {
      Buttons_[std::size_t(Column)]->setGeometry(Left, 0, Width, height());
    }
  }
}
