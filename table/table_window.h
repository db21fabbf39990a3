// The table window: one base shown as a table of its used slots, sorted, filtered and edited in
// place, every change an undo step, loaded and saved through an editing session.
#pragma once

#include <QMainWindow>
#include <QUndoStack>

#include <bitset>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "item_base/editing_session.h"
#include "item_base/item_table.h"

class QAction;
class QDialog;
class QDockWidget;
class QLabel;
class QMenu;
class TFileTools;
class TFilterBar;
class TItemProxyModel;
class TItemTableModel;
class TItemTableView;
class TProblemList;
struct TPasteRefusal;
class TOtherChanges;

class TTableWindow : public QMainWindow {
  Q_OBJECT

 public:
  // Asks the user: the index of the answer chosen; Escape chooses the last.
  using TAsk = std::function<int(const QString& Question, const QStringList& Answers, int Default)>;
  // The items file to open, as the system spells it; empty: none.
  using TChooseFile = std::function<std::string()>;
  // Runs a dialog of the window (the merge's, the backups'): its result; exec() unless set.
  using TRunDialog = std::function<int(QDialog& Dialog)>;

  // Loads the file; a missing one is an empty base that the first save makes.
  explicit TTableWindow(const std::string& FileName, QWidget* Parent = nullptr);
  ~TTableWindow() override;

  // Where the window's questions go (tests answer them without a modal box).
  void SetAsk(TAsk Ask) { Ask_ = std::move(Ask); }
  void SetChooseFile(TChooseFile Choose) { ChooseFile_ = std::move(Choose); }
  void SetRunDialog(TRunDialog Run) { RunDialog_ = std::move(Run); }

  TItemTableView* View() const { return View_; }
  TItemTableModel* Model() const { return Model_; }
  TItemProxyModel* Proxy() const { return Proxy_; }
  TFilterBar* Filters() const { return Filters_; }
  // The message above the table: why the file could not be read or saved.
  QLabel* MessageBar() const { return Message_; }
  // The counts at the status bar's end, and whether the view follows its order.
  QLabel* Counts() const { return Counts_; }
  QLabel* OrderNote() const { return Order_; }
  const TEditingSession& Session() const { return Session_; }
  // Import, export, check and compare (tests choose their files through it).
  TFileTools* FileTools() const { return FileTools_; }

  // Opens another base, asking first about unsaved changes.
  void OpenBase(const std::string& FileName);
  // Saves through the session; true when the base is saved and confirmed.
  bool Save();

 protected:
  void closeEvent(QCloseEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  void MakeActions();
  QAction* MakeAction(const char* Name, const QString& Text, const QList<QKeySequence>& Keys,
                      std::function<void()> Run);
  void Load();
  // With unsaved changes, asks whether to save them: true when the window may go on.
  bool MayLeaveBase();
  void OpenFile();
  void OpenPerUserBase();
  void SaveFromMenu();
  void RevertToSaved();
  void OpenBackup();
  void AddItem();
  void CloneItems();
  void DeleteItems();
  void CloseGaps();
  void Undo();
  void Redo();
  void RefreshView();
  void FindInColumn();
  void NextChanged();
  void PreviousChanged();
  void GoToChanged(bool Forward);
  void ShowAbout();
  void SortBy(int Column, Qt::SortOrder Order);
  void TextFilterChanged(int Column, const QString& Text);
  void ListFilterChanged(int Column, const std::optional<std::bitset<256>>& Allowed);
  void FiltersChanged();
  void RecordsChanged();
  void UpdateCounts();
  void UpdateTitle();
  void Say(const QString& Text);
  void ShowProblem(const QString& Text);
  QString MovesText(const std::vector<std::pair<std::uint16_t, std::uint16_t>>& Moves) const;
  std::vector<std::uint16_t> SelectedSlots() const;
  void SelectSlots(const std::vector<std::uint16_t>& Slots);
  void GoToRow(int ShownRow, int Column);
  void RestoreSettings();
  void SaveSettings() const;
  int Ask(const QString& Question, const QStringList& Answers, int Default);
  // Many rows at once, in table_window_many_rows.cpp.
  void MakeManyRowsActions(QMenu* Edit);
  void ChangeSelected();
  void CopyCells();
  void PasteCells();
  void PasteRows(const QString& Text);
  void RefusePaste(const std::vector<TPasteRefusal>& Refusals);
  void GoToCell(int Slot, int Column);
  int RunDialog(QDialog& Dialog);

  TItemTable Table_{};
  TEditingSession Session_;
  QUndoStack Stack_;
  TItemTableModel* Model_;
  TItemProxyModel* Proxy_;
  TItemTableView* View_;
  TFilterBar* Filters_;
  QLabel* Message_;
  QLabel* Counts_;
  QLabel* Order_;
  TFileTools* FileTools_;
  QAction* UndoAction_ = nullptr;
  QAction* RedoAction_ = nullptr;
  TAsk Ask_;
  TChooseFile ChooseFile_;
  TRunDialog RunDialog_;
  // Another program's changes of the file: the bar above the table, the merge, the reload.
  TOtherChanges* OtherChanges_;
  // Told to quit as at the end of the desktop session: closing asks nothing, saves nothing.
  bool Quitting_ = false;
  // Rows that came with the last step but that the filters hide.
  int HiddenNewRows_ = 0;
  // What the last paste refused, below the table.
  QDockWidget* PasteDock_ = nullptr;
  TProblemList* PasteRefusals_ = nullptr;
};
