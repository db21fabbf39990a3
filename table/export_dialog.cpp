/*
 * Builds the export dialog and turns its choices into a TFormat and TCsvOptions. The enum above
 * must list the formats in the order of the addItem calls, since Format() and FormatChanged go by
 * the current row. The separator and encoding lists carry the separator character and the
 * TTextEncoding value as item data, which Csv() casts back. FormatChanged runs once from the
 * constructor and again on each format change, so the two lists and the note always match the
 * format shown.
 */
#include "table/export_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The CSV choices, by their place in the format list.
enum { CsvPlain, CsvExcelRussian, CsvChosen, Xlsx, Json };

}  // namespace

TExportDialog::TExportDialog(QWidget* Parent) : QDialog(Parent) {
  setObjectName(QStringLiteral("ExportDialog"));
  setWindowTitle(tr("Export"));
  auto* Layout = new QVBoxLayout(this);
  auto* Form = new QFormLayout;
  Format_ = new QComboBox(this);
  Format_->setObjectName(QStringLiteral("ExportFormat"));
  Format_->addItem(tr("CSV: comma, UTF-8 (for scripts)"));
  Format_->addItem(tr("CSV for Excel under a Russian locale: semicolon, Windows-1251"));
  Format_->addItem(tr("CSV with the separator and encoding below"));
  Format_->addItem(tr("xlsx workbook (for a spreadsheet)"));
  Format_->addItem(tr("JSON (every byte, to restore as it is)"));
  Separator_ = new QComboBox(this);
  Separator_->setObjectName(QStringLiteral("ExportSeparator"));
  // Each separator is kept as the int of its character; Csv() turns it back with char(), so ';'
  // round-trips as ';'.
  Separator_->addItem(QStringLiteral(","), QVariant(int(',')));
  Separator_->addItem(QStringLiteral(";"), QVariant(int(';')));
  Separator_->addItem(tr("Tab"), QVariant(int('\t')));
  Encoding_ = new QComboBox(this);
  Encoding_->setObjectName(QStringLiteral("ExportEncoding"));
  // The encoding is kept as the int of its TTextEncoding, and Csv() casts it back; these rows are
  // what FormatChanged selects by row number.
  Encoding_->addItem(tr("UTF-8 with a byte order mark"), QVariant(int(TTextEncoding::Utf8)));
  Encoding_->addItem(tr("UTF-16 with a byte order mark"), QVariant(int(TTextEncoding::Utf16)));
  Encoding_->addItem(QStringLiteral("Windows-1251"), QVariant(int(TTextEncoding::Windows1251)));
  Form->addRow(tr("&Format:"), Format_);
  Form->addRow(tr("&Separator:"), Separator_);
  Form->addRow(tr("&Encoding:"), Encoding_);
  Layout->addLayout(Form);
  Note_ = new QLabel(this);
  Note_->setWordWrap(true);
  Layout->addWidget(Note_);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
  QPushButton* Export = Buttons->addButton(tr("E&xport…"), QDialogButtonBox::AcceptRole);
  Export->setObjectName(QStringLiteral("ExportButton"));
  Export->setDefault(true);
  Layout->addWidget(Buttons);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Format_, &QComboBox::currentIndexChanged, this, &TExportDialog::FormatChanged);
  // Without this first call, the first format would be shown with both lists enabled and no note
  // until the choice changed.
  FormatChanged();
}

TFormat TExportDialog::Format() const {
  switch (Format_->currentIndex()) {
    case Xlsx:
      return TFormat::Xlsx;
    case Json:
      return TFormat::Json;
    // The three CSV rows, plain, Excel under a Russian locale and chosen, all land here; only the
    // CSV options tell them apart.
    default:
      return TFormat::Csv;
  }
}

TCsvOptions TExportDialog::Csv() const {
  TCsvOptions Csv;
  // For xlsx and JSON the default TCsvOptions is returned, whatever the greyed-out lists still
  // show.
  if (Format() != TFormat::Csv) return Csv;
  Csv.Separator = char(Separator_->currentData().toInt());
  Csv.Encoding = TTextEncoding(Encoding_->currentData().toInt());
  return Csv;
}

void TExportDialog::FormatChanged() {
  const int Chosen = Format_->currentIndex();
  // The two named CSV choices show what they write; only the third lets both be chosen.
  if (Chosen == CsvPlain || Chosen == CsvExcelRussian) {
    // Rows follow the addItem order: choosing the Excel entry (row 1) selects separator row 1
    // (';') and encoding row 2 (Windows-1251), while the plain entry selects ',' and UTF-8. The
    // chosen-CSV entry keeps whatever the lists last held.
    Separator_->setCurrentIndex(Chosen == CsvPlain ? 0 : 1);
    Encoding_->setCurrentIndex(Chosen == CsvPlain ? 0 : 2);
  }
  // The lists are greyed out for the two named CSV entries and for xlsx and JSON alike.
  Separator_->setEnabled(Chosen == CsvChosen);
  Encoding_->setEnabled(Chosen == CsvChosen);
  Note_->setText(Chosen == Xlsx ? tr("A spreadsheet keeps names such as 007 or 3/4 as they are in "
                                     "a workbook; CSV opened there may turn them into numbers.")
                 : Chosen == Json ? tr("JSON keeps every byte of each record, empty slots too.")
                                  : tr("Rows of the used slots in slot order, with a header row."));
}
