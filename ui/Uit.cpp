#include "ui/Uit.h"

#include <QFont>
#include <QFontMetrics>
#include <QStringLiteral>

#include <cmath>

#include "item_base/items_file.h"
#include "item_text/code_page.h"
#include "item_text/item_lists.h"
#include "item_text/listing.h"
#include "ui/command_error.h"
#include "ui/error_box.h"
#include "ui/limited_edit.h"
#include "ui/str_to_int.h"

TItemTable ItemTable{};

namespace {

constexpr int DesignedTextHeight = 13;

QFont WindowFont() {
  // Narrow like the classic 8-point dialog font; any sans font stands in where it is missing.
  QFont Font(QStringLiteral("Liberation Sans"), 8);
  Font.setStyleHint(QFont::SansSerif);
  return Font;
}

QFont FixedFont() {
  QFont Font(QStringLiteral("Monospace"), 8);
  Font.setStyleHint(QFont::TypeWriter);
  return Font;
}

// Thin single-line borders for the edit boxes and the listing; flat frames for the three
// choice lists, whose entries are 16 designed pixels high.
QString LooksFor(double Scale) {
  const int Entry = static_cast<int>(std::lround(16 * Scale));
  return QStringLiteral(
             "QCheckBox { spacing: 3px; }"
             "QLineEdit, QPlainTextEdit { border: 1px solid palette(dark); background: "
             "palette(base); }"
             "QComboBox#CBClass, QComboBox#CBGrade, QComboBox#CBTrade {"
             " border: 2px solid palette(midlight); border-right-color: palette(mid);"
             " border-bottom-color: palette(mid); background: palette(base); padding-left: 2px; }"
             "QComboBox#CBClass QAbstractItemView::item, QComboBox#CBGrade QAbstractItemView::item,"
             " QComboBox#CBTrade QAbstractItemView::item { min-height: %1px; padding-left: 2px; }")
      .arg(Entry);
}

// A control of the form, named as the form designer names it; Arguments go in front of
// the parent.
template <typename Control, typename... Arguments>
Control* Make(QWidget* Form, const char* Name, const QString& AccessibleName,
              Arguments... ConstructorArguments) {
  auto* Widget = new Control(ConstructorArguments..., Form);
  Widget->setObjectName(QLatin1String(Name));
  Widget->setAccessibleName(AccessibleName);
  return Widget;
}

TLimitedEdit* MakeEdit(QWidget* Form, const char* Name, const QString& AccessibleName,
                       int TypingLimit, const QString& Text) {
  auto* Edit = Make<TLimitedEdit>(Form, Name, AccessibleName, TypingLimit);
  Edit->setText(Text);
  return Edit;
}

QPushButton* MakeButton(QWidget* Form, const char* Name, const QString& Caption) {
  auto* Button = Make<QPushButton>(Form, Name, Caption);
  Button->setText(Caption);
  // Enter clicks a button that has the focus; the window has no default button.
  Button->setAutoDefault(true);
  return Button;
}

QComboBox* MakeList(QWidget* Form, const char* Name, const QString& AccessibleName,
                    const QStringList& Entries) {
  auto* List = Make<QComboBox>(Form, Name, AccessibleName);
  List->addItems(Entries);
  List->setCurrentIndex(0);
  return List;
}

// Runs a handler as an event does: an error that ends it goes to the error box.
template <typename Handler>
auto Guarded(TForm1* Form, Handler Run) {
  return [Form, Run] { RunGuarded([Form, Run] { (Form->*Run)(); }); };
}

}  // namespace

TForm1::TForm1(QWidget* Parent)
    : QWidget(Parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("База предметов ~ Редактирование"));
  setFont(WindowFont());
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  Scale_ = QFontMetrics(font()).height() / double(DesignedTextHeight);
  move(411, 202);
  setFixedSize(Scaled(0, 0, 233, 374).size());
  CreateControls();
  ConnectHandlers();
  Guarded(this, &TForm1::FormCreate)();
}

QRect TForm1::Scaled(int Left, int Top, int Width, int Height) const {
  const auto Scale = [this](int Pixels) { return static_cast<int>(std::lround(Pixels * Scale_)); };
  return QRect(Scale(Left), Scale(Top), Scale(Width), Scale(Height));
}

void TForm1::CreateControls() {
  EName = MakeEdit(this, "EName", QStringLiteral("Name"), 30, QStringLiteral("Item Name"));
  ECry = MakeEdit(this, "ECry", QStringLiteral("Cry"), 4, QStringLiteral("1500"));
  EPrice = MakeEdit(this, "EPrice", QStringLiteral("Price"), 10, QStringLiteral("2215248"));
  for (QLineEdit* Edit : {EName, ECry, EPrice}) Edit->setFont(FixedFont());

  BAddItem = MakeButton(this, "BAddItem", QStringLiteral("Добавить в массив"));
  Button1 = MakeButton(this, "Button1", QStringLiteral("Вывести"));
  Button1->hide();
  Memo1 = Make<QPlainTextEdit>(this, "Memo1", QStringLiteral("Items"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setTabChangesFocus(true);
  BWtite = MakeButton(this, "BWtite", QStringLiteral("Записать в файл"));
  QFont Bold = font();
  Bold.setBold(true);
  BWtite->setFont(Bold);
  BRead = MakeButton(this, "BRead", QStringLiteral("Прочитать из файла .dat"));
  BRead->hide();
  Button2 = MakeButton(this, "Button2", QStringLiteral("ClearBase"));
  Button2->hide();
  Button2->setEnabled(false);
  QPalette BlackText = Button2->palette();
  BlackText.setColor(QPalette::ButtonText, Qt::black);
  Button2->setPalette(BlackText);

  CBGrade = MakeList(this, "CBGrade", QStringLiteral("Grade"), GradeList);
  CBClass = MakeList(this, "CBClass", QStringLiteral("Class"), ClassList);
  CBTrade = MakeList(this, "CBTrade", QStringLiteral("Sale status"), TradeList);
  CheckBox1 = Make<QCheckBox>(this, "CheckBox1", QStringLiteral("Edit mode"));
  CheckBox1->setText(QStringLiteral("Режим редактирования"));
  ComboBox1 = Make<TIndexSelector>(this, "ComboBox1", QStringLiteral("Item number"));
  ComboBox1->setEnabled(false);
  Button3 = MakeButton(this, "Button3", QStringLiteral("Удалить выбранный предмет"));
  Button3->setEnabled(false);

  const struct {
    QWidget* Control;
    int Left, Top, Width, Height;
  } Places[] = {
      {EName, 8, 8, 217, 22},       {ECry, 96, 56, 41, 22},        {EPrice, 144, 56, 81, 22},
      {BAddItem, 8, 80, 217, 25},   {Button1, 24, 152, 113, 25},   {Memo1, 8, 112, 217, 161},
      {BWtite, 8, 344, 217, 25},    {BRead, 24, 184, 113, 25},     {Button2, 24, 216, 113, 25},
      {CBGrade, 8, 56, 81, 22},     {CBClass, 8, 32, 105, 22},     {CBTrade, 120, 32, 105, 22},
      {CheckBox1, 8, 284, 145, 17}, {ComboBox1, 160, 282, 65, 21}, {Button3, 8, 310, 217, 25},
  };
  for (const auto& Place : Places)
    Place.Control->setGeometry(Scaled(Place.Left, Place.Top, Place.Width, Place.Height));
  // The table above is in tab order.
  for (std::size_t At = 1; At < std::size(Places); ++At)
    setTabOrder(Places[At - 1].Control, Places[At].Control);

  setStyleSheet(LooksFor(Scale_));
  EName->setFocus();
  EName->selectAll();
}

void TForm1::ConnectHandlers() {
  connect(Button1, &QPushButton::clicked, this, Guarded(this, &TForm1::Button1Click));
  connect(BAddItem, &QPushButton::clicked, this, Guarded(this, &TForm1::BAddItemClick));
  connect(CheckBox1, &QCheckBox::clicked, this, Guarded(this, &TForm1::CheckBox1Click));
  connect(ComboBox1, &TIndexSelector::Change, this, Guarded(this, &TForm1::ComboBox1Change));
  connect(Button3, &QPushButton::clicked, this, Guarded(this, &TForm1::Button3Click));
  connect(BWtite, &QPushButton::clicked, this, Guarded(this, &TForm1::BWtiteClick));
  connect(BRead, &QPushButton::clicked, this, Guarded(this, &TForm1::BReadClick));
  connect(Button2, &QPushButton::clicked, this, Guarded(this, &TForm1::Button2Click));
}

void TForm1::FormCreate() {
  InitItems();
  ReadFromFile(std::string(DataFileName));
  Button1Click();
}

void TForm1::Button1Click() {
  Memo1->setPlainText(ListingText(ItemTable));
  ComboBox1->clear();
  ComboBox1->addItems(ListedSlotNumbers(ItemTable));
  ComboBox1->setCurrentIndex(-1);
}

void TForm1::BAddItemClick() {
  const int Grade = CBGrade->currentIndex();
  const std::int32_t Cry = StrToInt(ECry->text());
  const std::int32_t Price = StrToInt(EPrice->text());
  const int Trade = CBTrade->currentIndex();
  const std::string Name = EncodeName(EName->text());
  const int ItemClass = CBClass->currentIndex();
  AddItem(static_cast<std::uint8_t>(ItemClass), Name, static_cast<std::uint8_t>(Grade),
          static_cast<std::uint16_t>(Cry), static_cast<std::uint32_t>(Price),
          static_cast<std::uint8_t>(Trade));
  Button1Click();
}

void TForm1::AddItem(std::uint8_t ItemClass, std::string_view Name, std::uint8_t Grade,
                     std::uint16_t Cry, std::uint32_t Price, std::uint8_t Trade) {
  std::uint16_t Slot;
  if (CheckBox1->isChecked()) {
    const int Chosen = ComboBox1->currentIndex();
    if (Chosen < 0 || Chosen >= int(SlotCount))
      throw ECommandError("Choose an item number in the list first");
    Slot = static_cast<std::uint16_t>(Chosen);
  } else {
    Slot = FirstEmptySlot(ItemTable);
    if (Slot >= SlotCount) throw ECommandError("The items base is full: all 1001 slots are used");
  }
  StoreItem(ItemTable, Slot, ItemClass, Name, Grade, Cry, Price, Trade);
}

void TForm1::CheckBox1Click() {
  if (ComboBox1->currentIndex() < 0) ComboBox1->setCurrentIndex(0);
  const bool EditMode = CheckBox1->isChecked();
  ComboBox1->setEnabled(EditMode);
  Button3->setEnabled(EditMode);
}

void TForm1::ComboBox1Change() {
  const int Slot = ComboBox1->currentIndex();
  if (Slot < 0 || Slot >= int(SlotCount)) return;
  const TItem& Item = ItemTable[Slot];
  CBClass->setCurrentIndex(Item.ItemClass);
  EName->setText(DecodeName(NameOf(Item)));
  CBGrade->setCurrentIndex(Item.Grade);
  ECry->setText(QString::number(Item.Cry));
  EPrice->setText(QString::number(Item.Price));
  CBTrade->setCurrentIndex(Item.Trade);
}

void TForm1::Button3Click() {
  const int Slot = ComboBox1->currentIndex();
  if (Slot < 0 || Slot >= FirstEmptySlot(ItemTable))
    throw ECommandError("Choose an item number in the list first");
  RemoveItem(ItemTable, static_cast<std::uint16_t>(Slot));
  Button1Click();
}

void TForm1::BWtiteClick() {
  // The file is taken alone, as clearing it would, and replaced in one step, so a failed save
  // leaves it as it was.
  Memo1->clear();
  try {
    WriteToFileAlone(ItemTable, std::string(DataFileName));
  } catch (const EUnconfirmedSave&) {
    Button1Click();  // the new base is in place: list it as after any save, then tell why
    throw;
  }
  Button1Click();
}

void TForm1::BReadClick() {
  InitItems();
  ReadFromFile(std::string(DataFileName));
}

void TForm1::Button2Click() {
  InitItems();
  ClearFile();
}

void TForm1::InitItems() { ::InitItems(ItemTable); }

void TForm1::ReadFromFile(const std::string& FileName) { ::ReadFromFile(ItemTable, FileName); }

void TForm1::WriteToFile(const std::string& FileName) { ::WriteToFile(ItemTable, FileName); }

void TForm1::ClearFile() {
  Memo1->clear();
  MakeFileEmpty(std::string(DataFileName));
}
