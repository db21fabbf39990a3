/*
 * Renders the listed slots (those before the first empty slot) as text lines and as selector
 * entries. Both stop at FirstEmptySlot, so lines and entries line up one to one.
 */
#include "item_text/listing.h"

#include "item_text/code_page.h"
#include "item_text/item_lists.h"

namespace {

void AppendLine(QString& Text, std::uint16_t Slot, const TItem& Item, TNameShown ShowName) {
  const QChar Blank = u' ';
  Text += QString::number(Slot);
  Text += Blank;
  Text += EntryAt(ClassList, Item.ItemClass);
  Text += Blank;
  // The name is decoded from Windows-1251 before ShowName sees it, so a caller's escaping works on
  // characters, not bytes.
  Text += ShowName ? ShowName(DecodeName(NameOf(Item))) : DecodeName(NameOf(Item));
  Text += Blank;
  Text += EntryAt(GradeList, Item.Grade);
  Text += Blank;
  Text += QString::number(Item.Cry);
  Text += Blank;
  Text += QString::number(Item.Price);
  Text += Blank;
  Text += EntryAt(TradeList, Item.Trade);
}

}  // namespace

QString ListingText(const TItemTable& Table, TNameShown ShowName) {
  const std::uint16_t Count = FirstEmptySlot(Table);
  QString Text;
  Text.reserve(Count * 80);  // a line is rarely longer
  for (std::uint16_t Slot = 0; Slot < Count; ++Slot) {
    AppendLine(Text, Slot, Table[Slot], ShowName);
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
