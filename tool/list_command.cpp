#include "item_text/listing.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/load_items.h"

namespace {

// Each control character of a name as "\xHH" (its byte): a terminal would obey it, and a line
// break would forge a listing line. U+0098 stands for the byte 0x98, a control as well.
QString TerminalName(const QString& Name) {
  QString Shown;
  for (const QChar Char : Name) {
    const char16_t Code = Char.unicode();
    if (Code < 0x20 || (Code >= 0x7F && Code < 0xA0))
      Shown +=
          QStringLiteral("\\x%1").arg(QString::number(Code, 16).toUpper().rightJustified(2, u'0'));
    else
      Shown += Char;
  }
  return Shown;
}

}  // namespace

int ListCommand(const TCommandLine& Line) {
  TItemTable Table{};
  LoadItems(Line.Input(), Table);
  WriteOut(ListingText(Table, &TerminalName).toUtf8());
  return ExitStatus::Success;
}
