#include "ui/Uit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QStringLiteral>

#include <cmath>

#include "item_text/code_page.h"
#include "item_text/item_lists.h"
#include "item_text/listing.h"
#include "ui/command_error.h"
#include "ui/error_box.h"
#include "ui/flat_style.h"
#include "ui/limited_edit.h"
#include "ui/list_accessible.h"
#include "window_fonts/named_fonts.h"
#include "ui/question_box.h"
#include "ui/str_to_int.h"

TItemTable ItemTable{};

namespace {

constexpr int DesignedTextHeight = 13;
constexpr int DesignedEntryHeight = 16;  // of the three choice lists
// An open list shows at most this many entries and scrolls through the rest.
constexpr int VisibleEntries = 8;

// A control of the form, named as the form designer names it; Arguments go in front of
// the parent. A control with a caption is known to assistive tools by that caption.
template <typename Control, typename... Arguments>
Control* Make(QWidget* Form, const char* Name, Arguments... ConstructorArguments) {
  auto* Widget = new Control(ConstructorArguments..., Form);
  Widget->setObjectName(QLatin1String(Name));
  return Widget;
}

// A control without a caption, known to assistive tools by the name it is given.
template <typename Control, typename... Arguments>
Control* MakeNamed(QWidget* Form, const char* Name, const QString& AccessibleName,
                   Arguments... ConstructorArguments) {
  auto* Widget = Make<Control>(Form, Name, ConstructorArguments...);
  Widget->setAccessibleName(AccessibleName);
  return Widget;
}

// A drop-down list: assistive tools know it by its chosen entry and tell what it is for as its
// description (see list_accessible.h).
template <typename List, typename... Arguments>
List* MakeDropDown(QWidget* Form, const char* Name, const QString& Purpose,
                   Arguments... ConstructorArguments) {
  auto* Widget = Make<List>(Form, Name, ConstructorArguments...);
  Widget->setAccessibleDescription(Purpose);
  Widget->setMaxVisibleItems(VisibleEntries);
  return Widget;
}

TLimitedEdit* MakeEdit(QWidget* Form, const char* Name, const QString& AccessibleName,
                       int TypingLimit, const QString& Text) {
  auto* Edit = MakeNamed<TLimitedEdit>(Form, Name, AccessibleName, TypingLimit);
  Edit->setText(Text);
  return Edit;
}

QPushButton* MakeButton(QWidget* Form, const char* Name, const QString& Caption) {
  auto* Button = Make<QPushButton>(Form, Name, Caption);
  // Enter clicks a button that has the focus; the window has no default button.
  Button->setAutoDefault(true);
  return Button;
}

TFlatList* MakeList(QWidget* Form, const char* Name, const QString& Purpose, int EntryHeight,
                    const QStringList& Entries) {
  auto* List = MakeDropDown<TFlatList>(Form, Name, Purpose, EntryHeight);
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
  // Sees the Quit that the session manager sends when the session ends.
  QCoreApplication::instance()->installEventFilter(this);
  Guarded(this, &TForm1::FormCreate)();
}

bool TForm1::HasUnsavedChanges() const { return Session_.HasUnsavedChanges(); }

void TForm1::closeEvent(QCloseEvent* Event) {
  // At the session's end the session manager waits for the program to end, and a question
  // would hold up the logout: nothing is saved then.
  if (Quitting_ || !HasUnsavedChanges()) {
    Event->accept();
    return;
  }
  enum { Write, DoNotWrite, Cancel };
  const int Answer = AskQuestion(QStringLiteral("Изменения не записаны в файл. Записать их?"),
                                 {{QStringLiteral("Записать"), QMessageBox::AcceptRole},
                                  {QStringLiteral("Не записывать"), QMessageBox::DestructiveRole},
                                  {QStringLiteral("Отмена"), QMessageBox::RejectRole}});
  // The save runs as the button runs it, so a failure shows its error box and keeps the window;
  // so does an unconfirmed save, which the next close asks about again.
  bool Saved = false;
  if (Answer == Write) RunGuarded([&] { Saved = SaveBase(); });
  Event->setAccepted(Answer == DoNotWrite || Saved);
}

bool TForm1::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == QCoreApplication::instance() && Event->type() == QEvent::Quit) Quitting_ = true;
  return QWidget::eventFilter(Watched, Event);
}

QRect TForm1::Scaled(int Left, int Top, int Width, int Height) const {
  const auto Scale = [this](int Pixels) { return static_cast<int>(std::lround(Pixels * Scale_)); };
  return QRect(Scale(Left), Scale(Top), Scale(Width), Scale(Height));
}

void TForm1::CreateControls() {
  SeeListsByTheirNames();
  EName =
      MakeEdit(this, "EName", QStringLiteral("Название предмета"), 30, QStringLiteral("Item Name"));
  ECry = MakeEdit(this, "ECry", QStringLiteral("Cry"), 4, QStringLiteral("1500"));
  EPrice = MakeEdit(this, "EPrice", QStringLiteral("Цена"), 10, QStringLiteral("2215248"));
  for (QLineEdit* Edit : {EName, ECry, EPrice}) Edit->setFont(EditFont());

  BAddItem = MakeButton(this, "BAddItem", QStringLiteral("Добавить в массив"));
  Button1 = MakeButton(this, "Button1", QStringLiteral("Вывести"));
  Button1->hide();
  Memo1 = MakeNamed<QPlainTextEdit>(this, "Memo1", QStringLiteral("Список предметов"));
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

  const int EntryHeight = static_cast<int>(std::lround(DesignedEntryHeight * Scale_));
  CBGrade = MakeList(this, "CBGrade", QStringLiteral("Грейд"), EntryHeight, GradeList);
  CBClass = MakeList(this, "CBClass", QStringLiteral("Класс"), EntryHeight, ClassList);
  CBTrade = MakeList(this, "CBTrade", QStringLiteral("Продажа"), EntryHeight, TradeList);
  CheckBox1 = Make<QCheckBox>(this, "CheckBox1", QStringLiteral("Режим редактирования"));
  ComboBox1 = MakeDropDown<TIndexSelector>(this, "ComboBox1", QStringLiteral("Номер предмета"));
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

  // Made after the controls, so that it is destroyed after them.
  auto* Looks = new TFlatStyle(Scale_);
  Looks->setParent(this);
  for (QWidget* Control : std::initializer_list<QWidget*>{EName, ECry, EPrice, Memo1, CBGrade,
                                                          CBClass, CBTrade, CheckBox1})
    Control->setStyle(Looks);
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
  ReadFromFile(ItemsFileName());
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

namespace {

// Whether to write over a file that another program changed since the window read it. Cancel
// comes first, so that it is the default: Enter alone never writes over another's work.
bool OverwriteChangedFile() {
  return AskQuestion(QStringLiteral("Файл изменён другой программой после того, как был "
                                    "прочитан. Записать поверх?"),
                     {{QStringLiteral("Отмена"), QMessageBox::RejectRole},
                      {QStringLiteral("Записать поверх"), QMessageBox::AcceptRole}}) == 1;
}

}  // namespace

void TForm1::BWtiteClick() { SaveBase(); }

bool TForm1::SaveBase() {
  // The session's save asks before it writes over another program's file and takes the file
  // alone, so a failed save leaves it as it was. Memo1 is empty while the save writes, and
  // shows the listing again while a question is asked.
  QString Listing;
  bool Cleared = false;
  const auto AskOverwrite = [&] {
    if (Cleared) Memo1->setPlainText(Listing);
    Cleared = false;
    return OverwriteChangedFile();
  };
  const auto Writing = [&] {
    if (Cleared) return;
    Listing = Memo1->toPlainText();
    Memo1->clear();
    Cleared = true;
  };
  try {
    if (!Session_.Save(AskOverwrite, Writing)) return false;
  } catch (const EUnconfirmedSave&) {
    Button1Click();  // the new base is in place: list it as after any save, then tell why
    throw;
  }
  Button1Click();
  return true;
}

void TForm1::BReadClick() {
  InitItems();
  ReadFromFile(ItemsFileName());
}

void TForm1::Button2Click() {
  InitItems();
  ClearFile();
}

void TForm1::InitItems() { ::InitItems(ItemTable); }

void TForm1::ReadFromFile(const std::string& FileName) {
  Session_.SetFileName(FileName);
  Session_.Read();
}

void TForm1::WriteToFile(const std::string& FileName) {
  Session_.SetFileName(FileName);
  Session_.Write();
}

void TForm1::ClearFile() {
  Memo1->clear();
  Session_.Clear();
}
