// What an import makes of its input: a table, or the messages that refuse it.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>

#include "item_base/item_table.h"
#include "tool/item_fields.h"

struct TImport {
  // Starts with every byte zero: the base holds only what the input gives.
  TItemTable Table{};
  // Each "<place>: <message>"; any error refuses the whole input.
  QStringList Errors;
  QStringList Warnings;
  // Where each stored item came from: its line, or its place in a list.
  std::map<std::uint16_t, int> Sources;

  bool Accepted() const { return Errors.isEmpty(); }
};

// Stores an item whose fields were all read without a problem into its slot.
void StoreRead(TItemTable& Table, const TItemFieldsReader& Fields);

// Warns of the stored items that lie behind an empty slot, which the window neither lists nor
// reaches. PlaceOf names a source as the messages do.
void WarnOfUnlistedItems(TImport& Import, const std::function<QString(int)>& PlaceOf);
