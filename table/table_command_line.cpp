/*
 * Reads the table program's arguments into a file name and a per-user flag, or into an answer that
 * ends the program at once with an exit status and its text. AnswerAtOnce finds --help and
 * --version anywhere before a lone --. ParseTableCommandLine calls it first, then walks the same
 * words for options and at most one file. It turns each misuse into a usage error with status 2,
 * on standard error.
 */
#include "table/table_command_line.h"

#include <QCoreApplication>

namespace {
// Gives tr the TableCommandLine context, the one that the QT_TRANSLATE_NOOP marks below name.
struct TTableCommandLineTexts {
  Q_DECLARE_TR_FUNCTIONS(TableCommandLine)
};

constexpr char Name[] = "vdmitems-table";

// In the user's language once the program installed its translations, else in English.
std::string Said(const char* Text) { return TTableCommandLineTexts::tr(Text).toStdString(); }

std::string HelpText() {
  return Said(QT_TRANSLATE_NOOP(
      "TableCommandLine",
      "Usage: vdmitems-table [options] [FILE]\n"
      "Find, sort and edit a base of game items in a table, with undo.\n"
      "FILE is the items file; data/vdmitems.dat in the current folder when it is left out.\n"
      "\n"
      "Options:\n"
      "  -h, --help                Displays help on commandline options.\n"
      "  -v, --version             Displays version information.\n"
      "      --per-user            Opens the base of your own in $XDG_DATA_HOME/vdmitems\n"
      "                            (~/.local/share/vdmitems), its folders made the first\n"
      "                            time, in place of FILE.\n"
      "\n"
      "See vdmitems-table(1) for more.\n"));
}

// Fills the fields that tell the caller to stop: the status, and the text for standard output and
// for standard error.
TTableCommandLine Ends(int Status, std::string Output, std::string Errors = {}) {
  TTableCommandLine Line;
  Line.ExitStatus = Status;
  Line.Output = std::move(Output);
  Line.Errors = std::move(Errors);
  return Line;
}

TTableCommandLine UsageError(const std::string& Message) {
  return Ends(2, {},
              std::string(Name) + ": " + Message + "\n" +
                  Said(QT_TRANSLATE_NOOP("TableCommandLine",
                                         "Try 'vdmitems-table --help' for more information.")) +
                  "\n");
}

}  // namespace

// The first of these words wins, so "-v -h" prints the version; a lone -- ends the search, since
// the words after it are file names.
std::optional<TTableCommandLine> AnswerAtOnce(const std::vector<std::string>& Arguments) {
  for (std::size_t At = 1; At < Arguments.size(); ++At) {
    const std::string& Word = Arguments[At];
    if (Word == "--") break;
    if (Word == "--help" || Word == "-h") return Ends(0, HelpText());
    if (Word == "--version" || Word == "-v")
      return Ends(0, std::string(Name) + " " VDMITEMS_VERSION "\n");
  }
  return std::nullopt;
}

TTableCommandLine ParseTableCommandLine(const std::vector<std::string>& Arguments) {
  if (auto Answer = AnswerAtOnce(Arguments)) return *Answer;
  TTableCommandLine Line;
  std::vector<std::string> Files;
  bool Options = true;
  for (std::size_t At = 1; At < Arguments.size(); ++At) {
    const std::string& Word = Arguments[At];
    // A lone - is no option and falls through to the file names; after --, every word does.
    if (Options && Word == "--") {
      Options = false;
    } else if (Options && Word == "--per-user") {
      Line.PerUser = true;
    } else if (Options && Word.size() > 1 && Word[0] == '-') {
      // tr is called directly here, not through Said, because the unknown word still has to fill
      // %1.
      return UsageError(TTableCommandLineTexts::tr("unknown option '%1'")
                            .arg(QString::fromStdString(Word))
                            .toStdString());
    } else {
      Files.push_back(Word);
    }
  }
  if (Files.size() > 1)
    return UsageError(Said(QT_TRANSLATE_NOOP("TableCommandLine", "one FILE at most")));
  if (Line.PerUser && !Files.empty())
    return UsageError(Said(QT_TRANSLATE_NOOP("TableCommandLine", "--per-user opens no FILE")));
  // With no FILE, the struct's default file name stays.
  if (!Files.empty()) {
    if (Files[0].empty())
      return UsageError(Said(QT_TRANSLATE_NOOP("TableCommandLine", "the FILE is empty")));
    Line.FileName = Files[0];
  }
  return Line;
}
