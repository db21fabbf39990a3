/*
 * Helpers an importer calls while reading. ClaimSlot records the first place that names each slot
 * and refuses any later one. RefuseFields turns a reader's problems into errors that carry their
 * place. WarnOfUnlistedItems, run on the filled table, adds a single warning for the items that
 * lie past the first empty slot.
 */
#include "item_formats/import_result.h"

#include <QCoreApplication>

namespace {
struct TImportResultTexts {
  Q_DECLARE_TR_FUNCTIONS(ImportResult)
};
}  // namespace

QString RepeatedSlotProblem(std::uint16_t Slot, const QString& First) {
  return TImportResultTexts::tr("slot %1 is repeated (first at %2)")
      .arg(QString::number(Slot), First);
}

void TImport::ClaimSlot(TItemFieldsReader& Fields, qint64 Source) {
  const auto Slot = Fields.SlotNumber();
  // Without a slot number there is nothing to claim.
  if (!Slot) return;
  qint64& First = Sources[*Slot];
  if (First == NoSource)
    First = Source;
  else
    Fields.Refuse(RepeatedSlotProblem(*Slot, PlaceOf(First)));
}

void TImport::RefuseFields(const TItemFieldsReader& Fields, const QString& Place) {
  for (const QString& Problem : Fields.Problems())
    Errors.Add(Place + QStringLiteral(": ") + Problem);
  // Problems() may hold fewer than ProblemCount(); the difference is passed to Skip, so that the
  // error count stays whole.
  Errors.Skip(Fields.ProblemCount() - Fields.Problems().size());
}

void TImport::WarnOfUnlistedItems() {
  const std::uint16_t FirstEmpty = FirstEmptySlot(Table);
  qsizetype Behind = 0;
  std::size_t First = 0;
  // Behind counts the used, named slots past FirstEmpty, and First keeps the lowest of them for
  // the place. Example: with slot 5 empty and items in 8 and 12, the message names slot 8 "and 1
  // more".
  for (std::size_t Slot = FirstEmpty + 1; Slot < SlotCount; ++Slot)
    if (IsUsed(Table[Slot]) && Names(Slot) && Behind++ == 0) First = Slot;
  if (Behind == 0) return;
  // One line, however many: a base restored with its gaps would otherwise bury the rest.
  Warnings << (Behind == 1 ? TImportResultTexts::tr(
                                 "%1: warning: slot %2 lies behind the empty slot %3: saved, but "
                                 "the window neither lists nor reaches it")
                                 .arg(PlaceOf(Sources[First]), QString::number(First),
                                      QString::number(FirstEmpty))
                           : TImportResultTexts::tr(
                                 "%1: warning: slot %2 and %n more lie behind the empty slot %3: "
                                 "saved, but the window neither lists nor reaches them",
                                 nullptr, int(Behind - 1))
                                 .arg(PlaceOf(Sources[First]), QString::number(First),
                                      QString::number(FirstEmpty)));
}
