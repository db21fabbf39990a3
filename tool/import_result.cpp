/*
 * Turns fields that were read without a problem into a table record, and warns when stored items
 * lie behind the first empty slot. WarnOfUnlistedItems compares the table with Import.Sources,
 * which only holds entries for the slots the input stored.
 */
#include "tool/import_result.h"

#include <algorithm>

void StoreRead(TItemTable& Table, const TItemFieldsReader& Fields) {
  // Every optional is dereferenced unchecked, so the caller must first see that Fields.Problems()
  // is empty.
  StoreItem(Table, *Fields.SlotNumber, *Fields.ItemClassValue, *Fields.NameBytes,
            *Fields.GradeValue, *Fields.CryValue, *Fields.PriceValue, *Fields.TradeValue);
}

void WarnOfUnlistedItems(TImport& Import, const std::function<QString(int)>& PlaceOf) {
  const std::uint16_t FirstEmpty = FirstEmptySlot(Import.Table);
  // A value of SlotCount or more means the table has no empty slot, so nothing can lie behind one.
  if (FirstEmpty >= SlotCount) return;
  const auto Stored = [](int Source) { return Source != TImport::NoSource; };
  // The scan starts just past the empty slot. With FirstEmpty 4 and sources at slots 6 and 9,
  // First is slot 6 and Behind is 2, giving "slot 6 and 1 more lie behind the empty slot 4".
  const auto Rest = Import.Sources.begin() + FirstEmpty + 1;
  const auto First = std::find_if(Rest, Import.Sources.end(), Stored);
  const auto Behind = std::count_if(Rest, Import.Sources.end(), Stored);
  if (Behind == 0) return;
  const auto Slot = First - Import.Sources.begin();
  // One line, however many: a base restored with its gaps would otherwise bury the rest.
  const QString Which = Behind == 1
                            ? QStringLiteral("slot %1 lies").arg(Slot)
                            : QStringLiteral("slot %1 and %2 more lie").arg(Slot).arg(Behind - 1);
  Import.Warnings << QStringLiteral(
                         "%1: warning: %2 behind the empty slot %3: saved, but the window "
                         "neither lists nor reaches %4")
                         .arg(PlaceOf(*First), Which)
                         .arg(FirstEmpty)
                         .arg(Behind == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}
