// What an import makes of its input: a table, or the messages that refuse it.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <functional>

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
  // Where each slot was named in the input: a number of the input's own for the place (a line,
  // an element, a cell), which PlaceOf words as messages name it ("items.csv:7",
  // "base.json: items[3]"); NoSource for a slot the input left alone. Every slot's place is
  // kept, but only a message words one.
  static constexpr qint64 NoSource = -1;
  std::array<qint64, SlotCount> Sources = [] {
    std::array<qint64, SlotCount> None;
    None.fill(NoSource);
    return None;
  }();
  std::function<QString(qint64 Source)> PlaceOf;

  bool Accepted() const { return Errors.IsEmpty(); }
  // Whether the input names the slot.
  bool Names(std::size_t Slot) const { return Sources[Slot] != NoSource; }

  // Takes the slot that Fields read for the input at the place Source, or refuses it in Fields
  // when an earlier place took it: the one message for a repeated slot.
  void ClaimSlot(TItemFieldsReader& Fields, qint64 Source);

  // Refuses the input with every problem of Fields, each as "<Place>: <problem>".
  void RefuseFields(const TItemFieldsReader& Fields, const QString& Place);

  // Warns of the stored items that lie behind an empty slot, which the window neither lists
  // nor reaches.
  void WarnOfUnlistedItems();
};
