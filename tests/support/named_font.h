// A check of a font by the family a widget asks for and the family the machine then shows,
// whatever its fontconfig prefers for the generic families.
#pragma once

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QString>

#include "tests/support/qstring_printer.h"

namespace test_support {

// The font Family at Points points, bold or not, and shown in that family; fixed pitch or not,
// as the shown font reports it.
inline void ExpectNamedFont(const QFont& Font, const QString& Family, int Points, bool Bold,
                            bool FixedPitch) {
  EXPECT_EQ(Font.family(), Family) << "asked for";
  EXPECT_EQ(Font.pointSize(), Points);
  EXPECT_EQ(Font.bold(), Bold);
  const QFontInfo Shown(Font);
  EXPECT_EQ(Shown.family(), Family) << "shown";
  EXPECT_EQ(Shown.bold(), Bold) << "shown";
  EXPECT_EQ(Shown.fixedPitch(), FixedPitch) << "shown";
}

}  // namespace test_support
