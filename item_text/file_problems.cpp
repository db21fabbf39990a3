#include "item_text/file_problems.h"

#include <QCoreApplication>

#include "item_text/code_page.h"
#include "item_text/item_lists.h"
#include "item_text/shown_text.h"

namespace {

struct TFileProblemsTexts {
  Q_DECLARE_TR_FUNCTIONS(FileProblems)
};

// A list position the list has no entry for: Problem is "%1: class %2 is outside the class list
// (0 to %3)" for the slot, the position and the last entry's.
void CheckListed(QStringList& Problems, const QString& Slot, const char* Problem,
                 const QStringList& Entries, std::uint8_t Position) {
  if (Position < Entries.size()) return;
  Problems << TFileProblemsTexts::tr(Problem).arg(Slot, QString::number(Position),
                                                  QString::number(Entries.size() - 1));
}

void CheckSlot(QStringList& Problems, const TItemTable& Table, std::uint16_t FirstEmpty,
               std::size_t Number) {
  const TItem& Item = Table[Number];
  // The bytes of an empty slot mean nothing.
  if (!IsUsed(Item)) return;
  // "slot N" in every language, as diff's lines start.
  const QString Slot = QStringLiteral("slot ") + QString::number(Number);
  if (Number > FirstEmpty)
    Problems << TFileProblemsTexts::tr(
                    "%1: used, but behind the empty slot %2: it is stored and saved, but the "
                    "window neither lists nor reaches it")
                    .arg(Slot, QString::number(FirstEmpty));
  if (Item.Name.Length > NameCapacity)
    Problems << TFileProblemsTexts::tr(
                    "%1: name length %2 is above 30; only 30 name bytes are read")
                    .arg(Slot, QString::number(Item.Name.Length));
  CheckListed(Problems, Slot,
              QT_TRANSLATE_NOOP("FileProblems", "%1: class %2 is outside the class list (0 to %3)"),
              ClassList, Item.ItemClass);
  CheckListed(Problems, Slot,
              QT_TRANSLATE_NOOP("FileProblems", "%1: grade %2 is outside the grade list (0 to %3)"),
              GradeList, Item.Grade);
  CheckListed(Problems, Slot,
              QT_TRANSLATE_NOOP("FileProblems",
                                "%1: sale status %2 is outside the sale status list (0 to %3)"),
              TradeList, Item.Trade);

  QStringList Undefined, Controls;
  const std::string_view Name = NameOf(Item);
  for (std::size_t At = 0; At < Name.size(); ++At) {
    const auto Byte = static_cast<unsigned char>(Name[At]);
    const bool NoCharacter = !IsDefinedInCodePage(Byte), Control = IsNameControl(Byte);
    // Told only for the few bytes that are problems: a full base has some 25000 name bytes.
    if (!NoCharacter && !Control) continue;
    // In lower case, as check has always shown them.
    const QString Where = TFileProblemsTexts::tr("0x%1 at position %2")
                              .arg(HexDigits(Byte, 2).toLower(), QString::number(At + 1));
    if (NoCharacter) Undefined << Where;
    if (Control) Controls << Where;
  }
  // One byte or a list of them: a list reads as many in every language, whatever its count.
  const auto Report = [&](const QStringList& Bytes, const char* One, const char* Many) {
    if (Bytes.isEmpty()) return;
    Problems << TFileProblemsTexts::tr(Bytes.size() == 1 ? One : Many)
                    .arg(Slot, Bytes.join(QStringLiteral(", ")));
  };
  Report(Undefined,
         QT_TRANSLATE_NOOP("FileProblems", "%1: name byte %2 has no character in Windows-1251"),
         QT_TRANSLATE_NOOP("FileProblems", "%1: name bytes %2 have no character in Windows-1251"));
  // A terminal obeys them: a listing of the name could move the cursor or forge a line.
  Report(Controls, QT_TRANSLATE_NOOP("FileProblems", "%1: name byte %2 is a control character"),
         QT_TRANSLATE_NOOP("FileProblems", "%1: name bytes %2 are control characters"));
}

}  // namespace

QStringList FileProblems(const TItemTable& Table, std::uint64_t FileSize) {
  QStringList Problems;
  const std::uint16_t FirstEmpty = FirstEmptySlot(Table);
  for (std::size_t Number = 0; Number < Table.size(); ++Number)
    CheckSlot(Problems, Table, FirstEmpty, Number);

  const std::uint64_t Records = FileSize / RecordSize;
  if (Records > SlotCount)
    Problems << TFileProblemsTexts::tr(
                    "%1 records, but the table has %2 slots: the last %3 are ignored")
                    .arg(QString::number(Records), QString::number(SlotCount),
                         QString::number(Records - SlotCount));
  if (const std::uint64_t Fragment = FileSize % RecordSize; Fragment != 0)
    Problems << TFileProblemsTexts::tr(
                    "%1 bytes are not a whole number of 44-byte records: the trailing %n bytes "
                    "are ignored",
                    nullptr, int(Fragment))
                    .arg(FileSize);
  return Problems;
}
