#include <QCoreApplication>

#include <bitset>

#include "item_base/held_items_file.h"
#include "item_base/in_out_error.h"
#include "item_base/items_file.h"
#include "item_changes/base_diff.h"
#include "item_changes/import_plan.h"
#include "item_formats/file_format.h"
#include "item_formats/import_by_format.h"
#include "item_formats/input_file.h"
#include "item_text/shown_text.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/file_failure.h"

namespace {

struct TImportTexts {
  Q_DECLARE_TR_FUNCTIONS(ImportCommand)
};

// The base the import would replace, read once and only here: through Held when the import
// holds the file, else only read. A missing file is an empty base: there is nothing to lose.
TItemTable LoadReplacedBase(std::optional<THeldItemsFile>& Held, const std::string& File) {
  return OnFile(File, [&] {
    TItemTable Table{};
    try {
      if (Held)
        Held->Load(Table);
      else
        ReadFromFileReadOnly(Table, File);
    } catch (const EInOutError& Error) {
      if (Error.ErrorCode != InOutCode::FileNotFound) throw;
      return TItemTable{};
    }
    return Table;
  });
}

// Why the plan may not be saved, with the options that would say what is meant.
QStringList Refusal(const TImportPlan& Plan, const QString& OutputName, const QString& InputName) {
  QStringList Lines;
  if (!Plan.Lost.empty()) {
    Lines << TImportTexts::tr(
                 "%1 not saved: it would lose %2 of its %n items, which the input lacks (%3)",
                 nullptr, int(Plan.OldItems))
                 .arg(OutputName, QString::number(Plan.Lost.size()), SlotList(Plan.Lost));
    Lines << TImportTexts::tr(
        "to remove them, import with --replace; to change and add only the input's slots and "
        "keep every other item, import with --update");
  }
  if (!Plan.Hidden.empty()) {
    Lines << TImportTexts::tr(
                 "%1: slot %2 would be empty, and the window lists no item behind an "
                 "empty slot: %n items would be hidden (%3)",
                 nullptr, int(Plan.Hidden.size()))
                 .arg(InputName, QString::number(Plan.FirstEmpty), SlotList(Plan.Hidden));
    Lines << TImportTexts::tr(
        "to number the rows 0, 1, 2, ... in their order and leave no gap, import with "
        "--renumber (with --replace to drop the rows you deleted)");
  }
  return Lines;
}

}  // namespace

int ImportCommand(const TCommandLine& Line) {
  const std::string& InputFile = Line.Input();
  const QString InputName = VisibleBytes(InputFile), OutputName = VisibleBytes(Line.Output);
  const TFormat Format = Line.Format.value_or(FormatOfName(InputFile));
  if (const auto Unfit = FormatOptionsProblem(Line, Format)) {
    Complain(QStringLiteral("%1: %2").arg(InputName, *Unfit));
    return ExitStatus::Failure;
  }
  // A workbook needs the xlsx module: when it is missing, that is the tool's trouble, not the
  // input's.
  if (const auto Unavailable = FormatUnavailable(Format)) {
    Complain(*Unavailable);
    return ExitStatus::Failure;
  }
  const QByteArray Input = OnFile(InputFile, [&] {
    return InputFile == StandardInput ? ReadStandardInput() : ReadInputFile(InputFile);
  });
  if (IsPastInputLimit(Input)) {
    Complain(InputName + QStringLiteral(": ") + PastInputLimitProblem());
    return ExitStatus::Refused;
  }

  TImport Import = ImportByFormat(Input, InputName, Format, Line.Csv);
  for (const QString& Problem : Import.Errors.Shown()) Complain(Problem);
  if (!Import.Accepted()) {
    const qsizetype Count = Import.Errors.Count();
    Complain(TImportTexts::tr("%1 not saved: the input has %n errors", nullptr, int(Count))
                 .arg(OutputName));
    return ExitStatus::Refused;
  }

  // A real import holds its output alone from before it reads the old base until the new one
  // is in place, so that no other save lands between the two; a dry run only reads.
  std::optional<THeldItemsFile> Output;
  if (!Line.DryRun) OnFile(Line.Output, [&] { Output.emplace(Line.Output); });
  const TItemTable Old = LoadReplacedBase(Output, Line.Output);
  std::bitset<SlotCount> Named;
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot) Named[Slot] = Import.Names(Slot);
  const TImportPlan Plan =
      PlanImport(Old, Import.Table, Named, {Line.Mode, Format == TFormat::Json});
  if (Line.DryRun) WriteOut(ChangesText(BaseDiff(Old, Plan.Base)).toUtf8());
  if (!Plan.MaySave()) {
    for (const QString& Reason : Refusal(Plan, OutputName, InputName)) Complain(Reason);
    return ExitStatus::Refused;
  }
  // An update's input alone may lie behind empty slots that the base fills: the warning is of
  // the base saved.
  if (Line.Mode == TImportMode::Update) {
    Import.Table = Plan.Base;
    Import.Warnings.clear();
    Import.WarnOfUnlistedItems();
  }
  for (const QString& Warning : Import.Warnings) Tell(Warning);
  const QString Count = ChangesLine(OutputName, CountChanges(Old, Plan.Base));
  if (!Output) {
    Tell(TImportTexts::tr("%1 (a dry run: nothing written)").arg(Count));
    return ExitStatus::Success;
  }
  OnFile(Line.Output, [&] { Output->Save(Plan.Base, Line.Backup); });
  Tell(Count);
  return ExitStatus::Success;
}
