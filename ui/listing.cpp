/*
 * Builds the listing's text and its slot numbers, one line and one number per slot in the same
 * order.
 */
#include "listing.h"

#include "code_page.h"
#include "item_lists.h"

QString ListingLine(std::uint16_t Slot, const TItem& Item) {
  const QChar Blank = u' ';
  return QString::number(Slot) + Blank + EntryAt(ClassList, Item.ItemClass) + Blank +
         DecodeName(NameOf(Item)) + Blank + EntryAt(GradeList, Item.Grade) + Blank +
         QString::number(Item.Cry) + Blank + QString::number(Item.Price) + Blank +
         EntryAt(TradeList, Item.Trade);
}

QString ListingText(const TItemTable& Table) {
  QString Text;
  // Only slots before the first empty one are listed, so both functions give the same count.
  const std::uint16_t Count = FirstEmptySlot(Table);
  for (std::uint16_t Slot = 0; Slot < Count; ++Slot) {
    Text += ListingLine(Slot, Table[Slot]);
    Text += u'\n';
  }
  return Text;
}

QStringList ListedSlotNumbers(const TItemTable& Table) {
  QStringList Numbers;
  const std::uint16_t Count = FirstEmptySlot(Table);
  Numbers.reserve(Count);
  for (std::uint16_t Slot = 0; Slot < Count; ++Slot) Numbers << QString::number(Slot);
  return Numbers;
}
