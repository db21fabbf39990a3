/*
 * Ends non-empty messages with a period: "Disk full" gets one, "Done!" not.
 */
#include "item_text/final_period.h"

QString WithFinalPeriod(const QString& Message) {
  if (!Message.isEmpty() && Message.back() > u'.') return Message + u'.';
  return Message;
}
