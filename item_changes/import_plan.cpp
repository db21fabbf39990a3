#include "item_changes/import_plan.h"

namespace {

constexpr std::size_t SlotsNamed = 5;

// The used slots behind the first empty one, which the window neither lists nor reaches.
std::bitset<SlotCount> Hidden(const TItemTable& Table) {
  std::bitset<SlotCount> Slots;
  for (std::size_t Slot = FirstEmptySlot(Table) + 1; Slot < SlotCount; ++Slot)
    Slots[Slot] = IsUsed(Table[Slot]);
  return Slots;
}

std::vector<std::size_t> SlotsOf(const std::bitset<SlotCount>& Set) {
  std::vector<std::size_t> Slots;
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
    if (Set[Slot]) Slots.push_back(Slot);
  return Slots;
}

QString Items(std::size_t Count) {
  return Count == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(Count);
}

}  // namespace

QString SlotList(const std::vector<std::size_t>& Slots) {
  QStringList Named;
  for (std::size_t At = 0; At < Slots.size() && At < SlotsNamed; ++At)
    Named << QString::number(Slots[At]);
  QString Text = Named.join(QStringLiteral(", "));
  if (Slots.size() > SlotsNamed)
    Text += QStringLiteral(" and %1 more").arg(Slots.size() - SlotsNamed);
  return (Slots.size() == 1 ? QStringLiteral("slot ") : QStringLiteral("slots ")) + Text;
}

TImportPlan PlanImport(const TItemTable& Old, const TItemTable& Input,
                       const std::bitset<SlotCount>& Named, const TImportRules& Rules) {
  TImportPlan Plan;
  if (Rules.Mode == TImportMode::Update) {
    Plan.Base = Old;
    for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
      if (Named[Slot]) Plan.Base[Slot] = Input[Slot];
  } else {
    Plan.Base = Input;
  }

  if (Rules.Mode == TImportMode::Plain) {
    std::bitset<SlotCount> Lost;
    for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
      Lost[Slot] = IsUsed(Old[Slot]) && !IsUsed(Plan.Base[Slot]);
    if (Lost.any()) {
      std::size_t Held = 0;
      for (const TItem& Item : Old) Held += IsUsed(Item);
      Plan.Refusal << QStringLiteral(
                          "%1 not saved: it would lose %2 of its %3 items, which the "
                          "input lacks (%4)")
                          .arg(Rules.OutputName)
                          .arg(Lost.count())
                          .arg(Held)
                          .arg(SlotList(SlotsOf(Lost)));
      Plan.Refusal << QStringLiteral(
          "to remove them, import with --replace; to change and add only the input's slots "
          "and keep every other item, import with --update");
    }
  }

  if (!Rules.GapsAllowed) {
    // A gap the old base already had is its own business; the import may add none.
    const std::bitset<SlotCount> NewlyHidden = Hidden(Plan.Base) & ~Hidden(Old);
    if (NewlyHidden.any()) {
      const std::vector<std::size_t> Slots = SlotsOf(NewlyHidden);
      Plan.Refusal << QStringLiteral(
                          "%1: slot %2 would be empty, and the window lists no item behind an "
                          "empty slot: %3 would be hidden (%4)")
                          .arg(Rules.InputName)
                          .arg(FirstEmptySlot(Plan.Base))
                          .arg(Items(Slots.size()), SlotList(Slots));
      Plan.Refusal << QStringLiteral(
          "to number the rows 0, 1, 2, ... in their order and leave no gap, import with "
          "--renumber (with --replace to drop the rows you deleted)");
    }
  }
  return Plan;
}

TChangeCount CountChanges(const TItemTable& Old, const std::vector<TSlotChange>& Changes) {
  TChangeCount Count;
  for (const TSlotChange& Change : Changes) {
    if (Change.Kind == TSlotChange::Added)
      ++Count.Added;
    else if (Change.Kind == TSlotChange::Removed)
      ++Count.Removed;
    else if (IsUsed(Old[Change.Slot]))
      ++Count.Changed;
  }
  return Count;
}

QString ChangesLine(const QString& Name, const TChangeCount& Count) {
  return QStringLiteral("%1: %2 changed, %3 added, %4 removed")
      .arg(Name)
      .arg(Count.Changed)
      .arg(Count.Added)
      .arg(Count.Removed);
}
