// What File > Export writes: CSV, with its separator and encoding (and the pair that Excel under
// a Russian locale opens with a double-click), an xlsx workbook, or JSON.
#pragma once

#include <QDialog>

#include "item_formats/csv_format.h"
#include "item_formats/file_format.h"

class QComboBox;
class QLabel;

class TExportDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TExportDialog(QWidget* Parent = nullptr);

  TFormat Format() const;
  // The separator and the encoding, for CSV only.
  TCsvOptions Csv() const;

  QComboBox* FormatChoice() const { return Format_; }
  QComboBox* SeparatorChoice() const { return Separator_; }
  QComboBox* EncodingChoice() const { return Encoding_; }

 private:
  void FormatChanged();

  QComboBox* Format_;
  QComboBox* Separator_;
  QComboBox* Encoding_;
  QLabel* Note_;
};
