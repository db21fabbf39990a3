// The texts of the translation checker's test, for lupdate to find; never built.
#include <QCoreApplication>

void Sample(int Count) {
  QCoreApplication::translate("Sample", "Saved %1 as %2");
  QCoreApplication::translate("Sample", "Not translated yet");
  QCoreApplication::translate("Sample", "Cannot open %1");
  QCoreApplication::translate("Sample", "Wrote %1");
  QCoreApplication::translate("Sample", "%n item(s) changed", nullptr, Count);
  QCoreApplication::translate("Sample", "%n problem(s)", nullptr, Count);
  QCoreApplication::translate("Sample", "Added after the catalogue was written");
}
