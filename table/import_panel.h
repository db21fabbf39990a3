// The table window's import: an input read by the formats' readers, its problems listed as the
// tool lists them, or, once it has none, what it would change in the table slot by slot (the
// plan of `import --dry-run`), under the choices the tool's options give. Nothing changes until
// Apply, which hands the new base to the window as one undo step.
#pragma once

#include <QByteArray>
#include <QWidget>

#include <optional>

#include "item_changes/import_plan.h"
#include "item_formats/file_format.h"
#include "item_formats/import_result.h"
#include "table/problem_list.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TImportPanel : public QWidget {
  Q_OBJECT

 public:
  // Table is the table the import would change, as it stands whenever the plan is made.
  TImportPanel(const TItemTable& Table, QWidget* Parent = nullptr);

  // A new input: its bytes, its name as messages give it, and its format. The choices go back
  // to the tool's defaults.
  void Start(QByteArray Input, const QString& InputName, TFormat Format);
  // The table changed: the plan is made again.
  void TableChanged();
  // The lines listed: the input's problems, else the plan's changes.
  TProblemList* Lines() const { return Lines_; }
  QLabel* Summary() const { return Summary_; }
  QPushButton* ApplyButton() const { return Apply_; }
  const QString& InputName() const { return Name_; }

 signals:
  // The base the import makes, and what the status bar says of it.
  void Applied(const TItemTable& Base, const QString& Told);
  void Closed();

 private:
  void ReadInput();
  void MakePlan();
  void ApplyPlan();
  TImportMode Mode() const;

  const TItemTable& Table_;
  QByteArray Input_;
  QString Name_;
  TFormat Format_ = TFormat::Csv;
  TImport Import_;
  std::optional<TImportPlan> Plan_;
  QString Counts_;

  QLabel* Title_;
  QRadioButton* Plain_;
  QRadioButton* Update_;
  QRadioButton* Replace_;
  QCheckBox* Renumber_;
  QWidget* CsvChoices_;
  QComboBox* Separator_;
  QComboBox* Encoding_;
  TProblemList* Lines_;
  QLabel* Summary_;
  QPushButton* Apply_;
};
