/*
 * Compares two item tables slot by slot and turns each difference into text. SlotChange first
 * compares whole records, then each field as ItemFields writes it, and separately the bytes no
 * field shows. BaseDiff gathers the changes in slot order, and ChangeLines and ChangesText render
 * them as a fixed "slot N: " followed by translated words. ItemFieldsText is shared with the
 * merge's conflict lines.
 */
#include "item_changes/base_diff.h"

#include <QCoreApplication>

#include <cstring>

#include "item_formats/item_fields.h"
#include "item_text/shown_text.h"

namespace {

struct TBaseDiffTexts {
  Q_DECLARE_TR_FUNCTIONS(BaseDiff)
};

// The item with every byte that a field shows made zero: what is left are the unused bytes.
TItem UnusedBytes(const TItem& Item) {
  TItem Left = Item;
  // Only as many name bytes as NameOf yields are cleared, so bytes behind the shown name stay and
  // count as unused.
  const std::size_t Shown = NameOf(Item).size();
  std::memset(Left.Name.Chars.data(), 0, Shown);
  // A length up to 30 is the name's; one above it reads as 30 and is shown nowhere.
  if (Left.Name.Length <= NameCapacity) Left.Name.Length = 0;
  // These hold the shown fields; zeroing them on both sides leaves the comparison to see only the
  // bytes no field shows.
  Left.ItemClass = Left.Grade = Left.Trade = 0;
  Left.Cry = 0;
  Left.Price = 0;
  return Left;
}

}  // namespace

std::optional<TSlotChange> SlotChange(std::uint16_t Slot, const TItem& Old, const TItem& New) {
  if (SameRecord(Old, New)) return std::nullopt;
  // Starts as Changed with no fields; the cases below fill it in.
  TSlotChange Change{TSlotChange::Changed, Slot, {}, false};
  // Exactly one side is empty: every field of the used side is listed, and UnusedBytesDiffer stays
  // false.
  if (IsUsed(Old) != IsUsed(New)) {
    Change.Kind = IsUsed(New) ? TSlotChange::Added : TSlotChange::Removed;
    const TItem& Item = IsUsed(New) ? New : Old;
    for (std::size_t At = FirstItemField; At < ItemFields.size(); ++At) {
      QByteArray Value = ItemFields[At].Write(Slot, Item).Utf8;
      Change.Fields.push_back(IsUsed(New) ? TFieldChange{At, {}, std::move(Value)}
                                          : TFieldChange{At, std::move(Value), {}});
    }
    return Change;
  }
  // Both sides empty: no field is listed, and because the records differ, only unused bytes can
  // differ.
  if (IsUsed(Old))
    for (std::size_t At = FirstItemField; At < ItemFields.size(); ++At) {
      QByteArray Before = ItemFields[At].Write(Slot, Old).Utf8,
                 After = ItemFields[At].Write(Slot, New).Utf8;
      if (Before != After) Change.Fields.push_back({At, std::move(Before), std::move(After)});
    }
  // Example: if only the price differs, both UnusedBytes results have price 0 and match, giving
  // false. Two empty slots reach this line only when some byte differs, so they always give true.
  Change.UnusedBytesDiffer = IsUsed(Old) ? !SameRecord(UnusedBytes(Old), UnusedBytes(New)) : true;
  return Change;
}

std::vector<TSlotChange> BaseDiff(const TItemTable& Old, const TItemTable& New) {
  std::vector<TSlotChange> Changes;
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
    if (auto Change = SlotChange(static_cast<std::uint16_t>(Slot), Old[Slot], New[Slot]))
      Changes.push_back(std::move(*Change));
  return Changes;
}

QString ShownValue(std::size_t Field, const QByteArray& Utf8) {
  const QString Text = Utf8Text(Utf8);
  // The name field is recognised by its reader member, and only its value is quoted.
  return ItemFields[Field].Read == &TItemFieldsReader::Name ? Quoted(Text) : Text;
}

QString ItemFieldsText(const TSlotChange& Change) {
  const bool Added = Change.Kind == TSlotChange::Added;
  QStringList Fields;
  for (const TFieldChange& Field : Change.Fields)
    Fields << QStringLiteral("%1 %2").arg(QLatin1StringView(ItemFields[Field.Field].Name),
                                          ShownValue(Field.Field, Added ? Field.New : Field.Old));
  return Fields.join(QStringLiteral(", "));
}

QStringList ChangeLines(const TSlotChange& Change) {
  // "slot N: " in every language, for scripts; the words after it are for people.
  const QString Slot = QStringLiteral("slot %1: ").arg(Change.Slot);
  QStringList Lines;
  if (Change.Kind != TSlotChange::Changed) {
    const bool Added = Change.Kind == TSlotChange::Added;
    Lines << Slot + (Added ? TBaseDiffTexts::tr("added %1") : TBaseDiffTexts::tr("removed %1"))
                        .arg(ItemFieldsText(Change));
    return Lines;
  }
  for (const TFieldChange& Field : Change.Fields)
    Lines << Slot + QStringLiteral("%1 %2 -> %3")
                        .arg(QLatin1StringView(ItemFields[Field.Field].Name),
                             ShownValue(Field.Field, Field.Old),
                             ShownValue(Field.Field, Field.New));
  // Comes after the field lines, so a slot can print both.
  if (Change.UnusedBytesDiffer) Lines << Slot + TBaseDiffTexts::tr("unused bytes differ");
  return Lines;
}

QString ChangesText(const std::vector<TSlotChange>& Changes) {
  QString Text;
  for (const TSlotChange& Change : Changes)
    for (const QString& Line : ChangeLines(Change)) Text += Line + u'\n';
  return Text;
}
