// One column of many items changed at once: set to one value, or Cry or price changed by a
// percentage or an amount, rounded half away from zero and kept within the column's range.
// Pure: the window makes the changes one undo step.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "item_base/item_table.h"
#include "table/cell_value.h"
#include "table/record_change.h"

enum class TBulkMode { Set, Percent, Amount };

struct TBulkChange {
  int Column = 0;
  TBulkMode Mode = TBulkMode::Set;
  TCellValue Value;  // Set
  // Percent: in ten-thousandths of a percent (+10% is 100000); Amount: the amount itself.
  std::int64_t By = 0;
};

struct TBulkOutcome {
  TRecordChanges Changes;
  // Values that now differ, changed as asked; values that the column's range limited.
  int Changed = 0;
  int Limited = 0;
};

// The changes to the used slots among Slots.
TBulkOutcome PlanBulkChange(const TItemTable& Table, const std::vector<std::uint16_t>& Slots,
                            const TBulkChange& Change);

// A percentage as a user writes it: "10", "+12.5", "-7,25", "−3%"; at most four whole digits
// and four decimals. Ten-thousandths of a percent.
std::optional<std::int64_t> ParsePercent(const QString& Text);
// A whole amount with an optional sign, at most 4294967295 either way.
std::optional<std::int64_t> ParseAmount(const QString& Text);
