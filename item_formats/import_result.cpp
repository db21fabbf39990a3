#include "item_formats/import_result.h"

void TImport::ClaimSlot(TItemFieldsReader& Fields, qint64 Source) {
  const auto Slot = Fields.SlotNumber();
  if (!Slot) return;
  qint64& First = Sources[*Slot];
  if (First == NoSource)
    First = Source;
  else
    Fields.Refuse(
        QStringLiteral("slot %1 is repeated (first at %2)").arg(*Slot).arg(PlaceOf(First)));
}

void TImport::RefuseFields(const TItemFieldsReader& Fields, const QString& Place) {
  for (const QString& Problem : Fields.Problems())
    Errors.Add(Place + QStringLiteral(": ") + Problem);
  Errors.Skip(Fields.ProblemCount() - Fields.Problems().size());
}

void TImport::WarnOfUnlistedItems() {
  const std::uint16_t FirstEmpty = FirstEmptySlot(Table);
  qsizetype Behind = 0;
  std::size_t First = 0;
  for (std::size_t Slot = FirstEmpty + 1; Slot < SlotCount; ++Slot)
    if (IsUsed(Table[Slot]) && Names(Slot) && Behind++ == 0) First = Slot;
  if (Behind == 0) return;
  // One line, however many: a base restored with its gaps would otherwise bury the rest.
  const QString Which = Behind == 1
                            ? QStringLiteral("slot %1 lies").arg(First)
                            : QStringLiteral("slot %1 and %2 more lie").arg(First).arg(Behind - 1);
  Warnings << QStringLiteral(
                  "%1: warning: %2 behind the empty slot %3: saved, but the window neither lists "
                  "nor reaches %4")
                  .arg(PlaceOf(Sources[First]), Which)
                  .arg(FirstEmpty)
                  .arg(Behind == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}
