#include "item_text/file_problems.h"

#include "item_text/code_page.h"
#include "item_text/item_lists.h"

namespace {

// A list position the list has no entry for: "<what> 20 is outside the <list> list (0 to 14)".
void CheckListed(QStringList& Problems, const QString& Slot, const char* What, const char* List,
                 const QStringList& Entries, std::uint8_t Position) {
  if (Position < Entries.size()) return;
  Problems << QStringLiteral("%1: %2 %3 is outside the %4 list (0 to %5)")
                  .arg(Slot, QLatin1StringView(What))
                  .arg(Position)
                  .arg(QLatin1StringView(List))
                  .arg(Entries.size() - 1);
}

void CheckSlot(QStringList& Problems, const TItemTable& Table, std::uint16_t FirstEmpty,
               std::size_t Number) {
  const TItem& Item = Table[Number];
  // The bytes of an empty slot mean nothing.
  if (!IsUsed(Item)) return;
  const QString Slot = QStringLiteral("slot ") + QString::number(Number);
  if (Number > FirstEmpty)
    Problems << QStringLiteral(
                    "%1: used, but behind the empty slot %2: it is stored and saved, but the "
                    "window neither lists nor reaches it")
                    .arg(Slot)
                    .arg(FirstEmpty);
  if (Item.Name.Length > NameCapacity)
    Problems << QStringLiteral("%1: name length %2 is above 30; only 30 name bytes are read")
                    .arg(Slot)
                    .arg(Item.Name.Length);
  CheckListed(Problems, Slot, "class", "class", ClassList, Item.ItemClass);
  CheckListed(Problems, Slot, "grade", "grade", GradeList, Item.Grade);
  CheckListed(Problems, Slot, "sale status", "sale status", TradeList, Item.Trade);

  QStringList Undefined, Controls;
  const std::string_view Name = NameOf(Item);
  for (std::size_t At = 0; At < Name.size(); ++At) {
    const auto Byte = static_cast<unsigned char>(Name[At]);
    const bool IsUndefined = !IsDefinedInCodePage(Byte), IsControl = Byte < 0x20 || Byte == 0x7F;
    // Told only for the few bytes that are problems: a full base has some 25000 name bytes.
    if (!IsUndefined && !IsControl) continue;
    const QString Where =
        QStringLiteral("0x%1 at position %2").arg(Byte, 2, 16, QChar(u'0')).arg(At + 1);
    if (IsUndefined) Undefined << Where;
    if (IsControl) Controls << Where;
  }
  const auto Report = [&](const QStringList& Bytes, const char* One, const char* Many) {
    if (Bytes.isEmpty()) return;
    Problems << QStringLiteral("%1: name byte%2 %3 %4")
                    .arg(Slot, Bytes.size() == 1 ? QString() : QStringLiteral("s"),
                         Bytes.join(QStringLiteral(", ")),
                         QLatin1StringView(Bytes.size() == 1 ? One : Many));
  };
  Report(Undefined, "has no character in Windows-1251", "have no character in Windows-1251");
  // A terminal obeys them: a listing of the name could move the cursor or forge a line.
  Report(Controls, "is a control character", "are control characters");
}

}  // namespace

QStringList FileProblems(const TItemTable& Table, std::uint64_t FileSize) {
  QStringList Problems;
  const std::uint16_t FirstEmpty = FirstEmptySlot(Table);
  for (std::size_t Number = 0; Number < Table.size(); ++Number)
    CheckSlot(Problems, Table, FirstEmpty, Number);

  const std::uint64_t Records = FileSize / RecordSize;
  if (Records > SlotCount)
    Problems << QStringLiteral("%1 records, but the table has %2 slots: the last %3 are ignored")
                    .arg(Records)
                    .arg(SlotCount)
                    .arg(Records - SlotCount);
  if (const std::uint64_t Fragment = FileSize % RecordSize; Fragment != 0)
    Problems << QStringLiteral(
                    "%1 bytes are not a whole number of 44-byte records: the trailing %2 "
                    "byte%3 ignored")
                    .arg(FileSize)
                    .arg(Fragment)
                    .arg(Fragment == 1 ? QStringLiteral(" is") : QStringLiteral("s are"));
  return Problems;
}
