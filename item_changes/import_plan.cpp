/*
 * Works out what an import would save and the facts that may stop it: used slots a plain import
 * would empty, and used slots it would newly hide behind the first empty one. It also counts
 * per-slot changes and words slot lists and count lines for messages.
 */
#include "item_changes/import_plan.h"

#include <QCoreApplication>

namespace {

struct TImportPlanTexts {
  Q_DECLARE_TR_FUNCTIONS(ImportPlan)
};

constexpr std::size_t SlotsNamed = 5;

// The used slots behind the first empty one, which the window neither lists nor reaches.
std::bitset<SlotCount> Hidden(const TItemTable& Table) {
  std::bitset<SlotCount> Slots;
  // Example: slots 0 and 1 used, 2 empty, 3 used: only slot 3 is marked.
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

}  // namespace

QString SlotList(const std::vector<std::size_t>& Slots) {
  QStringList Named;
  // At most the first five slots are written out.
  for (std::size_t At = 0; At < Slots.size() && At < SlotsNamed; ++At)
    Named << QString::number(Slots[At]);
  QString Text = Named.join(QStringLiteral(", "));
  if (Slots.size() > SlotsNamed)
    Text += TImportPlanTexts::tr(" and %1 more").arg(Slots.size() - SlotsNamed);
  // Example: seven slots give "slots 0, 1, 2, 3, 4 and 2 more"; one slot gives "slot 9".
  return (Slots.size() == 1 ? TImportPlanTexts::tr("slot %1") : TImportPlanTexts::tr("slots %1"))
      .arg(Text);
}

TImportPlan PlanImport(const TItemTable& Old, const TItemTable& Input,
                       const std::bitset<SlotCount>& Named, const TImportRules& Rules) {
  TImportPlan Plan;
  // Update starts from the old base and takes the input only in named slots; Plain and Replace
  // take the whole input.
  if (Rules.Mode == TImportMode::Update) {
    Plan.Base = Old;
    for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
      if (Named[Slot]) Plan.Base[Slot] = Input[Slot];
  } else {
    Plan.Base = Input;
  }

  // Only a plain import records losses; Replace saves whatever it loses.
  if (Rules.Mode == TImportMode::Plain) {
    std::bitset<SlotCount> Lost;
    for (std::size_t Slot = 0; Slot < SlotCount; ++Slot)
      Lost[Slot] = IsUsed(Old[Slot]) && !IsUsed(Plan.Base[Slot]);
    Plan.Lost = SlotsOf(Lost);
    // Each used item adds a bool worth one.
    for (const TItem& Item : Old) Plan.OldItems += IsUsed(Item);
  }

  Plan.FirstEmpty = FirstEmptySlot(Plan.Base);
  // A gap the old base already had is its own business; the import may add none.
  if (!Rules.GapsAllowed) Plan.Hidden = SlotsOf(Hidden(Plan.Base) & ~Hidden(Old));
  return Plan;
}

TChangeCount CountChanges(const TItemTable& Old, const TItemTable& New) {
  TChangeCount Count;
  for (std::size_t Slot = 0; Slot < SlotCount; ++Slot) {
    const bool Before = IsUsed(Old[Slot]), After = IsUsed(New[Slot]);
    // Empty to used counts as Added and used to empty as Removed; a slot empty on both sides is
    // never counted, whatever its bytes.
    if (Before != After)
      ++(After ? Count.Added : Count.Removed);
    else if (Before && !SameRecord(Old[Slot], New[Slot]))
      ++Count.Changed;
  }
  return Count;
}

QString ChangesLine(const QString& Name, const TChangeCount& Count) {
  return TImportPlanTexts::tr("%1: %2 changed, %3 added, %4 removed")
      .arg(Name, QString::number(Count.Changed), QString::number(Count.Added),
           QString::number(Count.Removed));
}
