// What an import makes of its input: a table, or the messages that refuse it.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "item_base/item_table.h"
#include "item_formats/item_fields.h"
#include "item_formats/problems.h"

// "slot <Slot> is repeated (first at <First>)".
QString RepeatedSlotProblem(std::uint16_t Slot, const QString& First);

struct TImport {
  // Starts with every byte zero: the base holds only what the input gives.
  TItemTable Table{};
  // Each "<place>: <message>"; any error refuses the whole input.
  TProblems Errors;
  QStringList Warnings;
  // Where each slot was named in the input, as messages name the place ("items.csv:7",
  // "base.json: items[3]"); empty for a slot the input left alone.
  std::array<QString, SlotCount> Sources;

  bool Accepted() const { return Errors.IsEmpty(); }

  // Takes the slot that Fields read for the input at the place that PlaceOf names, or refuses it
  // in Fields when an earlier place took it: the one message for a repeated slot.
  template <typename Place>
  void ClaimSlot(TItemFieldsReader& Fields, Place&& PlaceOf) {
    const auto Slot = Fields.SlotNumber();
    if (!Slot) return;
    QString& First = Sources[*Slot];
    if (First.isEmpty())
      First = PlaceOf();
    else
      Fields.Refuse(RepeatedSlotProblem(*Slot, First));
  }

  // Refuses the input with every problem of Fields, each as "<Place>: <problem>".
  void RefuseFields(const TItemFieldsReader& Fields, const QString& Place);

  // Warns of the stored items that lie behind an empty slot, which the window neither lists
  // nor reaches.
  void WarnOfUnlistedItems();
};
