#include <fcntl.h>
#include <unistd.h>

#include <bitset>
#include <cerrno>
#include <exception>

#include "item_base/held_items_file.h"
#include "item_base/in_out_error.h"
#include "item_base/items_file.h"
#include "item_base/posix_file.h"
#include "item_changes/base_diff.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "item_formats/csv_format.h"
#include "tool/exit_status.h"
#include "item_changes/import_plan.h"
#include "item_formats/json_format.h"
#include "item_text/shown_text.h"
#include "item_formats/xlsx_format.h"
#include "item_formats/xlsx_library.h"

namespace {

// Far more than any base of 1001 items needs, so that an endless input is refused in time.
constexpr qsizetype InputLimit = 16 * 1024 * 1024;

// The whole input, at most one byte past the limit. Throws EInOutError, with the code any other
// file error of the tool has.
QByteArray ReadInput(const std::string& Name) {
  const bool Standard = Name == StandardInput;
  TFileHandle File = Standard ? TFileHandle(STDIN_FILENO) : OpenFile(Name, O_RDONLY);
  if (!File.IsOpen()) {
    const int Errno = errno;
    throw EInOutError(ErrnoToInOutCode(Errno, Errno == ENOENT && FolderExists(Name)));
  }
  // Standard input is the caller's: the handle lends it and gives it back.
  struct TLent {
    TFileHandle& File;
    bool Lent;
    ~TLent() {
      if (Lent) File.Release();
    }
  } Lent{File, Standard};

  constexpr qsizetype Chunk = 64 * 1024;
  QByteArray Bytes;
  while (Bytes.size() <= InputLimit) {
    const qsizetype Before = Bytes.size();
    Bytes.resize(Before + Chunk);
    const TTransfer Done = ReadFully(File, Bytes.data() + Before, Chunk);
    Bytes.resize(Before + static_cast<qsizetype>(Done.Bytes));
    if (Done.Errno != 0) throw EInOutError(ErrnoToInOutCode(Done.Errno, true));
    if (static_cast<qsizetype>(Done.Bytes) < Chunk) break;
  }
  return Bytes;
}

bool EndsWith(const std::string& Name, QByteArrayView Suffix) {
  return Name.size() >= static_cast<std::size_t>(Suffix.size()) &&
         QByteArrayView(Name).last(Suffix.size()).compare(Suffix, Qt::CaseInsensitive) == 0;
}

TFormat FormatOf(const TCommandLine& Line) {
  if (Line.Format) return *Line.Format;
  if (EndsWith(Line.File(), ".json")) return TFormat::Json;
  if (EndsWith(Line.File(), ".xlsx")) return TFormat::Xlsx;
  return TFormat::Csv;
}

// The base the import would replace, read once and only here: through Held when the import
// holds the file, else only read. A missing file is an empty base: there is nothing to lose. On
// another failure it is reported, and nothing is returned.
std::optional<TItemTable> LoadReplacedBase(std::optional<THeldItemsFile>& Held,
                                           const std::string& File, const QString& Name) {
  TItemTable Table{};
  try {
    if (Held)
      Held->Load(Table);
    else
      ReadFromFileReadOnly(Table, File);
  } catch (const EInOutError& Error) {
    if (Error.ErrorCode == InOutCode::FileNotFound) return TItemTable{};
    ComplainAbout(Name, QString::fromStdString(Error.what()));
    return std::nullopt;
  } catch (const std::exception& Error) {
    ComplainAbout(Name, QString::fromStdString(Error.what()));
    return std::nullopt;
  }
  return Table;
}

TImport ImportInput(const TCommandLine& Line, TFormat Format, const QByteArray& Input,
                    const QString& InputName) {
  switch (Format) {
    case TFormat::Json:
      return ImportJson(Input, InputName);
    case TFormat::Xlsx:
      return ImportXlsx(Input, InputName, Line.Renumber);
    case TFormat::Csv:
      break;
  }
  return ImportCsv(Input, InputName, {Line.Encoding, Line.Separator, Line.Renumber});
}

// The changes slot by slot, as diff prints them, on standard output.
void PrintChanges(const std::vector<TSlotChange>& Changes) {
  QString Text;
  for (const TSlotChange& Change : Changes)
    for (const QString& Shown : ChangeLines(Change)) Text += Shown + u'\n';
  WriteOut(Text.toUtf8());
}

}  // namespace

int ImportCommand(const TCommandLine& Line) {
  const QString InputName = VisibleBytes(Line.File()), OutputName = VisibleBytes(Line.Output);
  const TFormat Format = FormatOf(Line);
  if (const auto Unfit = FormatOptionsProblem(Line, Format)) {
    Complain(QStringLiteral("%1: %2").arg(InputName, *Unfit));
    return ExitStatus::Failure;
  }
  // A workbook needs the xlsx module: when it is missing, that is the tool's trouble, not the
  // input's.
  if (QString Unloaded; Format == TFormat::Xlsx && !XlsxLibrary(Unloaded)) {
    Complain(Unloaded);
    return ExitStatus::Failure;
  }
  QByteArray Input;
  try {
    Input = ReadInput(Line.File());
  } catch (const std::exception& Error) {
    ComplainAbout(InputName, QString::fromStdString(Error.what()));
    return ExitStatus::Failure;
  }
  if (Input.size() > InputLimit) {
    Complain(QStringLiteral("%1: more than %2 MiB, far too much for a base of 1001 items")
                 .arg(InputName)
                 .arg(InputLimit / (1024 * 1024)));
    return ExitStatus::Refused;
  }

  TImport Import = ImportInput(Line, Format, Input, InputName);
  for (const QString& Problem : Import.Errors.Shown()) Complain(Problem);
  if (!Import.Accepted()) {
    const qsizetype Count = Import.Errors.Count();
    Complain(QStringLiteral("%1 not saved: the input has %2 error%3")
                 .arg(OutputName)
                 .arg(Count)
                 .arg(Count == 1 ? "" : "s"));
    return ExitStatus::Refused;
  }

  // A real import holds its output alone from before it reads the old base until the new one
  // is in place, so that no other save lands between the two; a dry run only reads.
  std::optional<THeldItemsFile> Output;
  if (!Line.DryRun) {
    try {
      Output.emplace(Line.Output);
    } catch (const std::exception& Error) {
      ComplainAbout(OutputName, QString::fromStdString(Error.what()));
      return ExitStatus::Failure;
    }
  }
  const std::optional<TItemTable> Old = LoadReplacedBase(Output, Line.Output, OutputName);
  if (!Old) return ExitStatus::Failure;
  std::bitset<SlotCount> Named;
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
    Named[Slot] = !Import.Sources[Slot].isEmpty();
  const TImportPlan Plan = PlanImport(*Old, Import.Table, Named,
                                      {Line.Mode, Format == TFormat::Json, OutputName, InputName});
  const std::vector<TSlotChange> Changes = BaseDiff(*Old, Plan.Base);
  if (Line.DryRun) PrintChanges(Changes);
  for (const QString& Reason : Plan.Refusal) Complain(Reason);
  if (!Plan.Refusal.isEmpty()) return Finish(ExitStatus::Refused);
  // An update's input alone may lie behind empty slots that the base fills: the warning is of
  // the base saved.
  if (Line.Mode == TImportMode::Update) {
    Import.Table = Plan.Base;
    Import.Warnings.clear();
    Import.WarnOfUnlistedItems();
  }
  for (const QString& Warning : Import.Warnings) Complain(Warning);
  const QString Count = ChangesLine(OutputName, CountChanges(*Old, Changes));
  if (!Output) {
    Complain(Count + QStringLiteral(" (a dry run: nothing written)"));
    return Finish(ExitStatus::Success);
  }

  try {
    Output->Save(Plan.Base);
  } catch (const std::exception& Error) {
    ComplainAbout(OutputName, QString::fromStdString(Error.what()));
    return ExitStatus::Failure;
  }
  Complain(Count);
  return Finish(ExitStatus::Success);
}
