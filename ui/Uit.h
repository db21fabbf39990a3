// The program's one window: the item editor, the listing and the commands on the item base.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <cstdint>
#include <string>
#include <string_view>

#include "item_base/default_items_file.h"  // the window's items file
#include "item_base/editing_session.h"
#include "item_base/item_table.h"
#include "ui/flat_list.h"
#include "ui/index_selector.h"
#include "ui/limited_edit.h"

// The item base the window edits, from program start to end.
extern TItemTable ItemTable;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window hidden, with its controls' initial values, then runs FormCreate.
  explicit TForm1(QWidget* Parent = nullptr);

  // Clears the table, loads the items file and lists it.
  void FormCreate();
  // The refresh: rebuilds the listing and the item number selector from the table.
  void Button1Click();
  // Stores the editor's values as a new item, or over the chosen one in edit mode.
  void BAddItemClick();
  void CheckBox1Click();
  // Loads the chosen item into the editor.
  void ComboBox1Change();
  // Deletes the chosen item.
  void Button3Click();
  // Saves the whole table.
  void BWtiteClick();
  // Reloads the table from the file without a refresh.
  void BReadClick();
  // Clears the table and the file without a refresh.
  void Button2Click();

  void InitItems();
  void AddItem(std::uint8_t ItemClass, std::string_view Name, std::uint8_t Grade, std::uint16_t Cry,
               std::uint32_t Price, std::uint8_t Trade);
  // Load over the table as it is, and save without a question, through the session, which
  // takes FileName as its file.
  void ReadFromFile(const std::string& FileName);
  void WriteToFile(const std::string& FileName);
  // Empties Memo1, the table and the items file.
  void ClearFile();

  // The layout's pixels are for a window font 13 pixels high; this is the font's height / 13.
  double LayoutScale() const { return Scale_; }

  // Whether the table differs from what was last loaded from the file or saved to it, or the
  // last save was unconfirmed: the session's rule.
  bool HasUnsavedChanges() const;

  TLimitedEdit* EName;
  TLimitedEdit* ECry;
  TLimitedEdit* EPrice;
  QPushButton* BAddItem;
  QPushButton* Button1;
  QPlainTextEdit* Memo1;
  QPushButton* BWtite;
  QPushButton* BRead;
  QPushButton* Button2;
  TFlatList* CBGrade;
  TFlatList* CBClass;
  TFlatList* CBTrade;
  QCheckBox* CheckBox1;
  TIndexSelector* ComboBox1;
  QPushButton* Button3;

 protected:
  // With unsaved changes, asks whether to save them first; the window may stay open.
  void closeEvent(QCloseEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void CreateControls();
  void ConnectHandlers();
  QRect Scaled(int Left, int Top, int Width, int Height) const;
  // Saves as "Записать в файл" does, with its question and its listing; false when the
  // question said no and nothing was written.
  bool SaveBase();

  double Scale_ = 1.0;
  // The application was told to quit, as at the end of the session.
  bool Quitting_ = false;
  // The global table, the items file, what was last loaded or saved and the file seen.
  TEditingSession Session_{ItemTable, ItemsFileName()};
};
