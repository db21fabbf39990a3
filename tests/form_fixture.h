// A fresh working folder with an items file built byte by byte, the error box swapped for a
// recorder, and the window started there as the program starts it.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "item_base/item_table.h"
#include "tests/qstring_printer.h"
#include "ui/Uit.h"
#include "ui/error_box.h"

inline TItem MakeItem(std::uint8_t ItemClass, std::string_view Name, std::uint8_t Grade,
                      std::uint16_t Cry, std::uint32_t Price, std::uint8_t Trade) {
  TItem Item{};
  Item.ItemClass = ItemClass;
  Item.Grade = Grade;
  Item.Name.Length = static_cast<std::uint8_t>(Name.size());
  std::memcpy(Item.Name.Chars.data(), Name.data(), std::min(Name.size(), NameCapacity));
  Item.Cry = Cry;
  Item.Price = Price;
  Item.Trade = Trade;
  return Item;
}

inline std::string BytesOf(const std::vector<TItem>& Items) {
  return std::string(reinterpret_cast<const char*>(Items.data()), Items.size() * sizeof(TItem));
}

class FormTest : public testing::Test {
 protected:
  void SetUp() override {
    Home_ = std::filesystem::current_path();
    std::string Template = (std::filesystem::temp_directory_path() / "form-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(Template.data()), nullptr);
    Folder_ = Template;
    std::filesystem::current_path(Folder_);
    std::filesystem::create_directory("data");
    ErrorBoxHook = [this](const QString& Text) {
      Messages.push_back(Text);
      WindowShownAtError.push_back(Form && Form->isVisible());
    };
    ItemTable = {};  // as at program start
  }

  void TearDown() override {
    Form.reset();
    ErrorBoxHook = nullptr;
    std::filesystem::current_path(Home_);
    std::filesystem::permissions(Folder_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add);
    std::filesystem::remove_all(Folder_);
  }

  static constexpr const char* ItemsFile = "data/vdmitems.dat";

  void WriteItemsFile(const std::string& Bytes) {
    std::ofstream(ItemsFile, std::ios::binary | std::ios::trunc) << Bytes;
  }
  void WriteItemsFile(const std::vector<TItem>& Items) { WriteItemsFile(BytesOf(Items)); }

  std::string ItemsFileBytes() const {
    std::ifstream In(ItemsFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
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

  std::unique_ptr<TForm1> Form;
  std::vector<QString> Messages;
  std::vector<bool> WindowShownAtError;

 private:
  std::filesystem::path Home_;
  std::filesystem::path Folder_;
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

// Chooses an entry of a drop-down list with the mouse: opens it and clicks the entry.
inline void Pick(QComboBox* List, int Entry) {
  QTest::mouseClick(List, Qt::LeftButton);
  QAbstractItemView* Popup = List->view();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(Popup->window()));
  const QModelIndex Index = Popup->model()->index(Entry, 0);
  Popup->scrollTo(Index);
  const QPoint At(4, Popup->visualRect(Index).center().y());
  // A release right where the press opened the list would be taken as part of that click.
  QTest::mouseMove(Popup->viewport(), At + QPoint(0, 40));
  QTest::mouseMove(Popup->viewport(), At);
  QTest::mouseClick(Popup->viewport(), Qt::LeftButton, {}, At);
  EXPECT_FALSE(Popup->isVisible());
}

}  // namespace user

inline std::string NameBytes(const TItem& Item) { return std::string(NameOf(Item)); }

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
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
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
