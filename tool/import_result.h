// What an import makes of its input: a table, or the messages that refuse it.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

#include "item_base/item_table.h"
#include "tool/item_fields.h"

struct TImport {
  // Starts with every byte zero: the base holds only what the input gives.
  TItemTable Table{};
  // Each "<place>: <message>"; any error refuses the whole input.
  QStringList Errors;
  QStringList Warnings;
  // Where the item in each slot came from (its line, or its place in a list); NoSource for
  // a slot the input left alone.
  static constexpr int NoSource = -1;
  std::array<int, SlotCount> Sources = MakeNoSources();

  bool Accepted() const { return Errors.isEmpty(); }

 private:
  static std::array<int, SlotCount> MakeNoSources() {
    std::array<int, SlotCount> None;
    None.fill(NoSource);
    return None;
  }
};

// Stores an item whose fields were all read without a problem into its slot.
void StoreRead(TItemTable& Table, const TItemFieldsReader& Fields);

// Warns of the stored items that lie behind an empty slot, which the window neither lists nor
// reaches. PlaceOf names a source as the messages do.
void WarnOfUnlistedItems(TImport& Import, const std::function<QString(int)>& PlaceOf);
