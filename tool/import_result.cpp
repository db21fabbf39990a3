#include "tool/import_result.h"

void StoreRead(TItemTable& Table, const TItemFieldsReader& Fields) {
  StoreItem(Table, *Fields.SlotNumber, *Fields.ItemClassValue, *Fields.NameBytes,
            *Fields.GradeValue, *Fields.CryValue, *Fields.PriceValue, *Fields.TradeValue);
}

void WarnOfUnlistedItems(TImport& Import) {
  const std::uint16_t FirstEmpty = FirstEmptySlot(Import.Table);
  for (const auto& [Slot, Place] : Import.Places)
    if (Slot > FirstEmpty && IsUsed(Import.Table[Slot]))
      Import.Warnings << QStringLiteral(
                             "%1: warning: slot %2 lies behind the empty slot %3: it is saved, "
                             "but the window neither lists nor reaches it")
                             .arg(Place)
                             .arg(Slot)
                             .arg(FirstEmpty);
}
