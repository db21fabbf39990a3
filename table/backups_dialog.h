// File > Backups: the numbered backups that saves keep beside the file (numbered_backup.h),
// newest first, with their times and how many slots differ from the table; the one chosen
// is read for the window to load into the table.
#pragma once

#include <QDialog>

#include <optional>
#include <string>
#include <vector>

#include "item_base/item_table.h"

class QPushButton;
class QTreeWidget;

class TBackupsDialog : public QDialog {
  Q_OBJECT

 public:
  // Lists and reads the backups of the file. Throws EInOutError when its folder cannot be read.
  TBackupsDialog(const std::string& FileName, const TItemTable& Table, QWidget* Parent = nullptr);

  bool Empty() const { return Backups_.empty(); }
  // The backup chosen, and its records as a load would read them over the table; nothing when
  // none is chosen.
  QString ChosenName() const;
  std::optional<TItemTable> Chosen() const;

 private:
  struct TListed {
    QString Name;
    std::optional<TItemTable> Records;  // empty when the backup cannot be read
  };
  std::vector<TListed> Backups_;  // as listed: newest first
  QTreeWidget* List_;
  QPushButton* Open_;
};
