// What the table window does with other files and with the library's reports, each as
// vdmitems-tool does it: File > Import (a panel of the input's problems, else of what it would
// change), File > Export, Tools > Check and Tools > Compare with Another Base (lists whose lines
// lead to their cells, walked with F7 and Shift+F7). Changes reach the table as undo steps of
// the model; nothing is saved but by the window's Save.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "item_base/item_table.h"
#include "item_formats/file_format.h"
#include "table/problem_list.h"

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class TEditingSession;
class TExportDialog;
class TImportPanel;
class TItemTableModel;
class TItemTableView;

class TFileTools : public QObject {
  Q_OBJECT

 public:
  enum class TChoice { Import, Export, Compare };
  // The file to read or write for Choice (Format: what an export writes), as the system spells
  // it; empty: none.
  using TChooseFile = std::function<std::string(TChoice Choice, TFormat Format)>;
  // How the window says things, and where it goes.
  struct TWindowHooks {
    std::function<void(const QString&)> Say;
    std::function<void(const QString&)> ShowProblem;
    // Goes to the cell of the slot, when a row shows it; false when none does.
    std::function<bool(const TCellTarget&)> GoTo;
  };

  TFileTools(QMainWindow* Window, TItemTableModel* Model, TItemTableView* View,
             const TEditingSession& Session, TWindowHooks Hooks);

  // The entries: Import and Export in File, Check, Compare and the next and previous problem
  // in Tools.
  void AddFileEntries(QMenu* File);
  void AddToolsEntries(QMenu* Tools);
  // Tests choose files without a modal box.
  void SetChooseFile(TChooseFile Choose) { Choose_ = std::move(Choose); }

  TImportPanel* ImportPanel() const { return Import_; }
  TProblemList* CheckList() const { return Check_; }
  TProblemList* CompareList() const { return Compare_; }
  // The open export's dialog, or nullptr.
  TExportDialog* ExportDialog() const { return Export_; }


 private:
  // The table's records changed (an edit, an undo, a load): the panels shown follow.
  void RecordsChanged();
  QAction* Action(const char* Name, const QString& Text, const QKeySequence& Key,
                  void (TFileTools::*Run)());
  QDockWidget* Dock(const char* Name, const QString& Title, QWidget* Content);
  std::string Choose(TChoice Choice, TFormat Format);
  void ShowDock(QDockWidget* Dock, TProblemList* List);
  void StartImport();
  void StartExport();
  void WriteExport();
  void Check();
  void Compare();
  void NextProblem();
  void PreviousProblem();
  void Walk(bool Forward);
  void ListCheck();
  void ListComparison();
  void GoTo(const TCellTarget& Target);
  bool Commit();

  QMainWindow* Window_;
  TItemTableModel* Model_;
  TItemTableView* View_;
  const TEditingSession& Session_;
  TWindowHooks Hooks_;
  TChooseFile Choose_;

  TImportPanel* Import_;
  TProblemList* Check_;
  TProblemList* Compare_;
  QDockWidget* ImportDock_;
  QDockWidget* CheckDock_;
  QDockWidget* CompareDock_;
  TExportDialog* Export_ = nullptr;
  // The list F7 walks: the one shown last.
  TProblemList* Walked_ = nullptr;
  // The base compared with, and its name.
  TItemTable Other_{};
  QString OtherName_;
};
