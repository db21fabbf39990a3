#include "tool/import_result.h"

#include <iterator>

void StoreRead(TItemTable& Table, const TItemFieldsReader& Fields) {
  StoreItem(Table, *Fields.SlotNumber, *Fields.ItemClassValue, *Fields.NameBytes,
            *Fields.GradeValue, *Fields.CryValue, *Fields.PriceValue, *Fields.TradeValue);
}

void WarnOfUnlistedItems(TImport& Import, const std::function<QString(int)>& PlaceOf) {
  const std::uint16_t FirstEmpty = FirstEmptySlot(Import.Table);
  const auto First = Import.Sources.upper_bound(FirstEmpty);
  const auto Behind = std::distance(First, Import.Sources.end());
  if (Behind == 0) return;
  // One line, however many: a base restored with its gaps would otherwise bury the rest.
  const QString Which =
      Behind == 1 ? QStringLiteral("slot %1 lies").arg(First->first)
                  : QStringLiteral("slot %1 and %2 more lie").arg(First->first).arg(Behind - 1);
  Import.Warnings << QStringLiteral(
                         "%1: warning: %2 behind the empty slot %3: saved, but the window "
                         "neither lists nor reaches %4")
                         .arg(PlaceOf(First->second), Which)
                         .arg(FirstEmpty)
                         .arg(Behind == 1 ? QStringLiteral("it") : QStringLiteral("them"));
}
