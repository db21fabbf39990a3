/*
 * Parses the tool's arguments into a TCommandLine. It is driven by two static tables, Commands and
 * Options, which also produce the help text. ParseCommandLine first scans all words, separating
 * option and value pairs from plain words. --help and --version then end parsing. Otherwise the
 * first plain word must name a command, and the number of files must fit that command's row. Each
 * given option is then checked against the command that takes it and stored through its row's
 * Store function. The commands themselves call FormatOptionsProblem once they know the format,
 * because import may choose the format from its input's name.
 */
#include "tool/command_line.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>

#include "item_text/list_entries.h"
#include "item_text/shown_text.h"
#include "tool/exit_status.h"

namespace {

// The help and the usage errors; the tables' texts are marked for the same context.
struct TCommandLineTexts {
  // Q_DECLARE_TR_FUNCTIONS gives the struct a tr() in the "CommandLine" context, the same context
  // the tables mark with QT_TRANSLATE_NOOP, so lupdate puts every text of this file into one
  // context.
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// QT_TRANSLATE_NOOP only marks a table text; this call looks up its translation when the help is
// built.
QString Translated(const char* Text) { return QCoreApplication::translate("CommandLine", Text); }

// One command: Least and Most bound the number of file words after it. For example, diff needs
// exactly 2, and list takes 0 or 1.
struct TCommandRow {
  const char* Name;
  TCommand Command;
  // The files it takes after its options, as the help shows them (translated), and how many.
  const char* Files;
  std::size_t Least, Most;
  const char* Help;
};

// The order of these rows is the order of the commands in the help.
const std::array<TCommandRow, 6> Commands = {{
    {"list", TCommand::List, QT_TRANSLATE_NOOP("CommandLine", "[FILE]"), 0, 1,
     QT_TRANSLATE_NOOP("CommandLine", "print the listed items as the window shows them")},
    {"check", TCommand::Check, QT_TRANSLATE_NOOP("CommandLine", "[FILE]"), 0, 1,
     QT_TRANSLATE_NOOP("CommandLine", "report every problem of the file; exit 1 if there is any")},
    {"export", TCommand::Export, QT_TRANSLATE_NOOP("CommandLine", "[FILE]"), 0, 1,
     QT_TRANSLATE_NOOP("CommandLine",
                       "write every used slot to standard output (or --output) as CSV (the "
                       "default), as an xlsx workbook for a spreadsheet, or as JSON that keeps "
                       "every byte of the file")},
    {"import", TCommand::Import, QT_TRANSLATE_NOOP("CommandLine", "[INPUT]"), 0, 1,
     QT_TRANSLATE_NOOP("CommandLine",
                       "build a base from the rows of INPUT (standard input when it is left out "
                       "or -) and save it over FILE only if every row is valid and no item of "
                       "FILE would be lost or hidden")},
    {"diff", TCommand::Diff, QT_TRANSLATE_NOOP("CommandLine", "A B"), 2, 2,
     QT_TRANSLATE_NOOP("CommandLine",
                       "show the slots in which two items files differ, field by field; exit 1 "
                       "if they differ")},
    {"merge", TCommand::Merge, QT_TRANSLATE_NOOP("CommandLine", "BASE OURS THEIRS"), 3, 3,
     QT_TRANSLATE_NOOP("CommandLine",
                       "merge the changes from BASE to THEIRS into OURS, slot by slot, as a git "
                       "merge driver; exit 1 on a conflict")},
}};

// A usage error: the message and the hint, status 2.
struct TUsageError {
  // Only the message; UsageError adds the "vdmitems-tool: " prefix and the --help hint.
  QString Message;
};

// One option. A Short of 0 means the option has no short form, and Takers lists the only commands
// that accept it.
struct TOptionRow {
  const char* Long;
  char Short;
  // The value's name in the help (translated); nullptr for an option without a value.
  const char* Value;
  std::initializer_list<TCommand> Takers;
  const char* Help;
  // Stores a value given to a command that takes the option; a refused value is an error.
  std::optional<TUsageError> (*Store)(TCommandLine& Line, const std::string& Value);
  // The value may be left out, and is then empty; it is given only as --name=value.
  bool ValueOptional = false;
};

// Only these exact lower-case words are accepted, so "CSV" is refused as an unknown format.
std::optional<TUsageError> StoreFormat(TCommandLine& Line, const std::string& Value) {
  if (Value == "csv")
    Line.Format = TFormat::Csv;
  else if (Value == "json")
    Line.Format = TFormat::Json;
  else if (Value == "xlsx")
    Line.Format = TFormat::Xlsx;
  else
    return TUsageError{TCommandLineTexts::tr("unknown format '%1': use csv, json or xlsx")
                           .arg(VisibleBytes(Value))};
  return std::nullopt;
}

std::optional<TUsageError> StoreSeparator(TCommandLine& Line, const std::string& Value) {
  // SeparatorNamed gives an empty optional for an unknown name. The error returned then stops the
  // whole parse, so the empty field is never used.
  Line.Csv.Separator = SeparatorNamed(QString::fromUtf8(Value));
  if (Line.Csv.Separator) return std::nullopt;
  return TUsageError{TCommandLineTexts::tr("unknown separator '%1': use ',', ';' or tab")
                         .arg(VisibleBytes(Value))};
}

std::optional<TUsageError> StoreEncoding(TCommandLine& Line, const std::string& Value) {
  Line.Csv.Encoding = EncodingNamed(QString::fromUtf8(Value));
  if (Line.Csv.Encoding) return std::nullopt;
  return TUsageError{
      TCommandLineTexts::tr("unknown encoding '%1': use utf-8, utf-16 or windows-1251")
          .arg(VisibleBytes(Value))};
}

// One function for both --replace and --update. Plain is the value before either is given.
// Duplicates are refused before Store is called, so a conflict can only come from the other mode.
// Because replace comes before update in Options, the error is reported while storing --update.
template <TImportMode Mode>
std::optional<TUsageError> StoreMode(TCommandLine& Line, const std::string&) {
  if (Line.Mode != TImportMode::Plain && Line.Mode != Mode)
    return TUsageError{TCommandLineTexts::tr("--replace and --update exclude each other")};
  Line.Mode = Mode;
  return std::nullopt;
}

std::optional<TUsageError> StoreRenumber(TCommandLine& Line, const std::string&) {
  Line.Csv.Renumber = true;
  return std::nullopt;
}

std::optional<TUsageError> StoreDryRun(TCommandLine& Line, const std::string&) {
  Line.DryRun = true;
  return std::nullopt;
}

std::optional<TUsageError> StoreOutput(TCommandLine& Line, const std::string& Value) {
  // Catches "--output=" and "-o ''", which would otherwise give an empty file name.
  if (Value.empty()) return TUsageError{TCommandLineTexts::tr("the --output file name is empty")};
  Line.Output = Value;
  return std::nullopt;
}

// A backup kind that cp would refuse, worded as cp words it: the word, where it came from
// (Context, translated), and the words it takes.
QString BackupKindProblem(const TBackupKindMatch& Match, const std::string& Word,
                          const QString& Context) {
  // For example, if BackupKindWords held none and off beside each other with the same kind, the
  // list would show them on one line as "  - 'none', 'off'".
  QString Text = (Match.Ambiguous ? TCommandLineTexts::tr("ambiguous argument '%1' for '%2'")
                                  : TCommandLineTexts::tr("invalid argument '%1' for '%2'"))
                     .arg(VisibleBytes(Word), Context) +
                 u'\n' + TCommandLineTexts::tr("Valid arguments are:");
  for (std::size_t At = 0; At < BackupKindWords.size(); ++At) {
    // Synonyms are found only between neighbours in BackupKindWords, so words of one kind must sit
    // next to each other; the At > 0 test keeps the first entry from being compared with an index
    // before it.
    const bool Synonym = At > 0 && BackupKindWords[At - 1].second == BackupKindWords[At].second;
    Text += (Synonym ? QStringLiteral(", '%1'") : QStringLiteral("\n  - '%1'"))
                .arg(QLatin1StringView(BackupKindWords[At].first));
  }
  return Text;
}

// As cp: CONTROL, else VERSION_CONTROL, else existing.
std::optional<TUsageError> StoreBackup(TCommandLine& Line, const std::string& Value) {
  // An empty value means --backup or -b was given without a word, because the parser allows a
  // value only as --backup=word. The kind then comes from the environment, with Existing as the
  // fallback.
  const bool Given = !Value.empty();
  const TBackupKindMatch Match =
      Given ? BackupKindNamed(Value) : EnvironmentBackupKind(TBackupKind::Existing);
  // The error quotes whichever source gave the bad word: the option's own value, or
  // $VERSION_CONTROL.
  if (!Match.Kind)
    return TUsageError{Given ? BackupKindProblem(Match, Value, TCommandLineTexts::tr("backup type"))
                             : BackupKindProblem(Match, std::getenv("VERSION_CONTROL"),
                                                 QStringLiteral("$VERSION_CONTROL"))};
  Line.Backup = {*Match.Kind, SimpleBackupSuffix()};
  return std::nullopt;
}

// Which command takes which option: the parser refuses by it, and the help lists it.
const std::array<TOptionRow, 9> Options = {{
    {"format",
     'f',
     QT_TRANSLATE_NOOP("CommandLine", "format"),
     {TCommand::Export, TCommand::Import},
     QT_TRANSLATE_NOOP("CommandLine",
                       "The format of export's output and of import's input: csv, json or "
                       "xlsx. Export writes CSV when it is left out; import then goes by "
                       "INPUT's name (.csv, .json, .xlsx), else CSV."),
     &StoreFormat},
    {"output",
     'o',
     QT_TRANSLATE_NOOP("CommandLine", "file"),
     {TCommand::Export, TCommand::Import},
     QT_TRANSLATE_NOOP("CommandLine",
                       "The items file that import writes (default data/vdmitems.dat); the "
                       "file export writes instead of standard output."),
     &StoreOutput},
    {"separator",
     's',
     QT_TRANSLATE_NOOP("CommandLine", "char"),
     {TCommand::Export, TCommand::Import},
     QT_TRANSLATE_NOOP("CommandLine",
                       "CSV only: the field separator, ',', ';' or tab. Export writes ','; "
                       "import finds it in the header line."),
     &StoreSeparator},
    {"encoding",
     'e',
     QT_TRANSLATE_NOOP("CommandLine", "name"),
     {TCommand::Export, TCommand::Import},
     QT_TRANSLATE_NOOP("CommandLine",
                       "CSV only: utf-8, utf-16 or windows-1251. Export writes UTF-8 with a "
                       "byte order mark; import finds it from the bytes."),
     &StoreEncoding},
    {"replace",
     0,
     nullptr,
     {TCommand::Import},
     QT_TRANSLATE_NOOP("CommandLine",
                       "Make the base exactly the input: items the input lacks are removed."),
     &StoreMode<TImportMode::Replace>},
    {"update",
     0,
     nullptr,
     {TCommand::Import},
     QT_TRANSLATE_NOOP("CommandLine",
                       "Change and add only the slots the input names; every other slot keeps "
                       "its item."),
     &StoreMode<TImportMode::Update>},
    {"renumber",
     0,
     nullptr,
     {TCommand::Import},
     QT_TRANSLATE_NOOP("CommandLine",
                       "Take the rows as slots 0, 1, 2, ... in their order, whatever their "
                       "slot column says (CSV and xlsx)."),
     &StoreRenumber},
    {"dry-run",
     'n',
     nullptr,
     {TCommand::Import},
     QT_TRANSLATE_NOOP("CommandLine",
                       "Write nothing; print what the import would change, slot by slot."),
     &StoreDryRun},
    {"backup",
     'b',
     QT_TRANSLATE_NOOP("CommandLine", "control"),
     {TCommand::Import},
     QT_TRANSLATE_NOOP("CommandLine",
                       "Keep the items file as it was as a backup beside it before replacing "
                       "it, as cp does. CONTROL: none or off, no backup; numbered or t, "
                       "NAME.~N~, one above the highest there, the newest 10 kept; existing or "
                       "nil, numbered if numbered backups are there, else simple; simple or "
                       "never, NAME~ (or NAME and $SIMPLE_BACKUP_SUFFIX). Without CONTROL: "
                       "$VERSION_CONTROL, else existing. -b takes no CONTROL."),
     &StoreBackup,
     true},
}};

const char Description[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Lists, checks, exports, imports, compares and merges the items file of the Items Base "
    "editor.");

const char Epilogue[] = QT_TRANSLATE_NOOP(
    "CommandLine",
    "FILE and import's --output default to data/vdmitems.dat in the current folder.\n"
    "For a spreadsheet use xlsx: a spreadsheet opening CSV turns names such as 007, 3/4 or\n"
    "=SUM(A1) into numbers, dates and formulas. CSV is for scripts.\n"
    "\n"
    "Import saves nothing that would remove an item of the base or hide one behind an empty\n"
    "slot: it says so and exits 1; --replace, --update and --renumber say what is meant.\n"
    "\n"
    "Examples:\n"
    "  vdmitems-tool list\n"
    "  vdmitems-tool check backup/vdmitems.dat\n"
    "  vdmitems-tool export --format xlsx --output items.xlsx\n"
    "  vdmitems-tool import --dry-run items.xlsx\n"
    "  vdmitems-tool import --replace --renumber items.xlsx\n"
    "  vdmitems-tool export --separator ';' --encoding windows-1251 > excel.csv\n"
    "  vdmitems-tool export > items.csv\n"
    "  vdmitems-tool export --format json > items.json\n"
    "  vdmitems-tool import --output data/vdmitems.dat items.csv\n"
    "  vdmitems-tool export | sed 's/,2215248,/,2300000,/' | vdmitems-tool import\n"
    "  vdmitems-tool import --update swords.csv   # only the slots it names\n"
    "  vdmitems-tool import --backup=numbered items.csv   # keeps data/vdmitems.dat.~1~, ...\n"
    "  vdmitems-tool diff backup/vdmitems.dat data/vdmitems.dat\n"
    "\n"
    "Exit status: 0 success; 1 check found problems, import refused its input, diff found\n"
    "differences or merge a conflict; 2 a usage error, or a file that could not be read or\n"
    "written.\n");

// Tells whether Command appears in Option.Takers; this is the test for both refusing an option and
// listing it in the help.
bool Takes(const TOptionRow& Option, TCommand Command) {
  return std::find(Option.Takers.begin(), Option.Takers.end(), Command) != Option.Takers.end();
}

// Text wrapped to the width, every line after the first indented.
QString Wrapped(const QString& Text, qsizetype Indent, qsizetype Width = 79) {
  // Greedy wrapping: Width counts the indent, so with Indent 20 and the default 79 each line holds
  // at most 59 characters of text. A single word longer than that is not broken and overflows its
  // line.
  QString Out, Line;
  for (const QString& Word : Text.split(u' ')) {
    // The !Line.isEmpty() test keeps an over-long first word from producing an empty line before
    // it.
    if (!Line.isEmpty() && Indent + Line.size() + 1 + Word.size() > Width) {
      Out += Line + u'\n' + QString(Indent, u' ');
      Line.clear();
    }
    Line += (Line.isEmpty() ? QString() : QStringLiteral(" ")) + Word;
  }
  return Out + Line;
}

// A usage line for each command with the options it takes, then each option with the commands
// that take it: both from the two tables.
QString HelpText() {
  // The help is built in order: usage, description, commands, options, epilogue, and finally the
  // lists of entries.
  QString Text = TCommandLineTexts::tr("Usage: vdmitems-tool [options] command [file...]") + u'\n' +
                 Translated(Description) + QStringLiteral("\n\n") +
                 TCommandLineTexts::tr("Commands:") + u'\n';
  for (const TCommandRow& Command : Commands) {
    QString Usage = QStringLiteral("  %1").arg(QLatin1StringView(Command.Name));
    // Each option appears in one of four shapes: a flag as [--name]; an optional value as
    // [--name[=VALUE]]; format with its three choices spelled out; and any other option as [--name
    // VALUE].
    for (const TOptionRow& Option : Options)
      if (Takes(Option, Command.Command))
        Usage += Option.Value == nullptr
                     ? QStringLiteral(" [--%1]").arg(QLatin1StringView(Option.Long))
                 : Option.ValueOptional
                     ? QStringLiteral(" [--%1[=%2]]")
                           .arg(QLatin1StringView(Option.Long), Translated(Option.Value).toUpper())
                 : Option.Long == std::string_view("format")
                     ? QStringLiteral(" [--format csv|json|xlsx]")
                     : QStringLiteral(" [--%1 %2]")
                           .arg(QLatin1StringView(Option.Long), Translated(Option.Value).toUpper());
    Usage += u' ' + Translated(Command.Files);
    // The two leading spaces are removed before wrapping and added back afterwards, and
    // continuation lines are indented by 6 so they sit under the command's options.
    Usage = QStringLiteral("  ") + Wrapped(Usage.mid(2), 6);
    // A usage line under 20 characters, such as "  list [FILE]" (13), is padded so the help starts
    // at column 20. A longer one puts the help on the next line, indented 20 spaces.
    Text += (Usage.size() < 20 ? Usage.leftJustified(20) : Usage + u'\n' + QString(20, u' ')) +
            Wrapped(Translated(Command.Help), 20) + u'\n';
  }
  Text += u'\n' + TCommandLineTexts::tr("Options:") + u'\n';
  // Prints one option row in the same way, with the help column at 26.
  const auto Row = [&](const QString& Names, const QString& Help) {
    const QString Front = QStringLiteral("  %1").arg(Names);
    Text += (Front.size() < 26 ? Front.leftJustified(26) : Front + u'\n' + QString(26, u' ')) +
            Wrapped(Help, 26) + u'\n';
  };
  Row(QStringLiteral("-h, --help"), TCommandLineTexts::tr("Displays help on commandline options."));
  Row(QStringLiteral("-v, --version"), TCommandLineTexts::tr("Displays version information."));
  for (const TOptionRow& Option : Options) {
    QStringList Takers;
    for (const TCommandRow& Command : Commands)
      if (Takes(Option, Command.Command)) Takers << QLatin1StringView(Command.Name);
    // Options without a short form get four spaces in its place, so every long name lines up. For
    // example, "-f, --format <format>" and "    --replace", or "-b, --backup[=<control>]" for the
    // optional value.
    Row(QStringLiteral("%1--%2%3")
            .arg(Option.Short ? QStringLiteral("-%1, ").arg(QLatin1Char(Option.Short))
                              : QStringLiteral("    "))
            .arg(QLatin1StringView(Option.Long))
            .arg(!Option.Value          ? QString()
                 : Option.ValueOptional ? QStringLiteral("[=<%1>]").arg(Translated(Option.Value))
                                        : QStringLiteral(" <%1>").arg(Translated(Option.Value))),
        Translated(Option.Help) + u' ' +
            TCommandLineTexts::tr("Only %1.").arg(Takers.join(QStringLiteral(", "))));
  }
  return Text + u'\n' + Translated(Epilogue) + u'\n' +
         TCommandLineTexts::tr("The lists (an entry in any case, or its number from 0 to 255):") +
         u'\n' + ListEntriesText();
}

TParsedCommandLine UsageError(const QString& Message) {
  // No command line is returned, only Failure, an empty output text and the message with the
  // --help hint as the error text.
  return {std::nullopt,
          {ExitStatus::Failure, QString(),
           QStringLiteral("vdmitems-tool: %1\n").arg(Message) +
               TCommandLineTexts::tr("Try 'vdmitems-tool --help' for more information.") + u'\n'}};
}

// An empty Long means a short option is being looked up, so Short is compared instead of the long
// names.
const TOptionRow* OptionNamed(std::string_view Long, char Short) {
  for (const TOptionRow& Option : Options)
    if (Long.empty() ? Option.Short == Short : Long == Option.Long) return &Option;
  return nullptr;
}

}  // namespace

// Called by a command once its format is known. --separator and --encoding are allowed with CSV
// only, and --renumber is allowed with CSV or xlsx.
std::optional<QString> FormatOptionsProblem(const TCommandLine& Line, TFormat Format) {
  if ((Line.Csv.Separator || Line.Csv.Encoding) && Format != TFormat::Csv)
    return TCommandLineTexts::tr("--separator and --encoding are for CSV only");
  if (Line.Csv.Renumber && Format == TFormat::Json)
    return TCommandLineTexts::tr(
        "--renumber takes the rows of CSV or xlsx; JSON restores its slots as they are");
  return std::nullopt;
}

TParsedCommandLine ParseCommandLine(const std::vector<std::string>& Arguments) {
  // Options and files may come in any order, as with git; "--" ends the options.
  std::vector<std::pair<const TOptionRow*, std::string>> Given;
  std::vector<std::string> Words;
  bool Help = false, Version = false;
  // The scan starts at 1 because Arguments[0] is the program's own name.
  for (std::size_t At = 1; At < Arguments.size(); ++At) {
    const std::string& Word = Arguments[At];
    // Every word after "--" is a plain word, even one beginning with '-'.
    if (Word == "--") {
      Words.insert(Words.end(), Arguments.begin() + static_cast<std::ptrdiff_t>(At) + 1,
                   Arguments.end());
      break;
    }
    // A lone "-" stays a plain word, which import reads as standard input.
    if (Word.size() < 2 || Word[0] != '-') {
      Words.push_back(Word);
      continue;
    }
    const bool IsLong = Word[1] == '-';
    const std::size_t Equals = IsLong ? Word.find('=') : std::string::npos;
    // Example: with "--format=xlsx", Equals is 8 and Name is "format". Without '=', Equals is
    // npos, and substr takes the rest of the word. A short option's name is always the single
    // character after '-'.
    const std::string Name = IsLong ? Word.substr(2, Equals - 2) : Word.substr(1, 1);
    // --help and --version are checked before the table and only recorded, so they are accepted
    // anywhere among the arguments. A bad option still ends the scan first.
    if (IsLong ? Name == "help" : Name == "h") {
      Help = true;
      continue;
    }
    if (IsLong ? Name == "version" : Name == "v") {
      Version = true;
      continue;
    }
    const TOptionRow* Option = IsLong ? OptionNamed(Name, 0) : OptionNamed({}, Name[0]);
    // The message shows a long option up to its '=' and a short one as its first two characters,
    // so the value is left out.
    if (!Option)
      return UsageError(
          TCommandLineTexts::tr("unknown option '%1'")
              .arg(VisibleBytes(IsLong ? Word.substr(0, Equals) : Word.substr(0, 2))));
    std::string Value;
    // An optional value can only be given as --name=value. Both "-bnumbered" and "-b=x" are
    // refused, and in "--backup numbered" the word numbered becomes a file.
    if (Option->ValueOptional) {
      if (!IsLong && Word.size() > 2)
        return UsageError(
            TCommandLineTexts::tr("option '%1' takes no value").arg(VisibleBytes(Word)));
      if (Equals != std::string::npos) Value = Word.substr(Equals + 1);
    } else if (!Option->Value) {
      if (Equals != std::string::npos || (!IsLong && Word.size() > 2))
        return UsageError(
            TCommandLineTexts::tr("option '%1' takes no value").arg(VisibleBytes(Word)));
    } else if (IsLong && Equals != std::string::npos)
      Value = Word.substr(Equals + 1);
    else if (!IsLong && Word.size() > 2)
      Value = Word.substr(2);
    else if (At + 1 < Arguments.size())
      Value = Arguments[++At];
    else
      return UsageError(TCommandLineTexts::tr("option '%1' needs a value").arg(VisibleBytes(Word)));
    // Every occurrence is kept, in the order given; duplicates are refused later, once per option.
    Given.emplace_back(Option, Value);
  }

  // Help takes precedence over version, and both take precedence over any check of the command or
  // files.
  if (Help) return {std::nullopt, {ExitStatus::Success, HelpText(), {}}};
  if (Version)
    return {std::nullopt,
            {ExitStatus::Success,
             QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                           QCoreApplication::applicationVersion()),
             {}}};

  // The first plain word is the command, wherever it comes among the options.
  if (Words.empty()) return UsageError(TCommandLineTexts::tr("no command given"));
  const auto Row = std::find_if(Commands.begin(), Commands.end(),
                                [&](const TCommandRow& C) { return Words[0] == C.Name; });
  if (Row == Commands.end())
    return UsageError(TCommandLineTexts::tr("unknown command '%1'").arg(VisibleBytes(Words[0])));
  const QString Name = QLatin1StringView(Row->Name);
  const std::size_t Files = Words.size() - 1;
  // The message wording depends on the row. A fixed count, as for diff or merge, gives "takes 2
  // files, not 3"; a range of 0 to 1 gives "takes one file".
  if (Files > Row->Most || Files < Row->Least)
    return UsageError(
        Row->Least == Row->Most
            ? TCommandLineTexts::tr("%1 takes %2 files, not %3")
                  .arg(Name, QString::number(Row->Most), QString::number(Files))
            : TCommandLineTexts::tr("%1 takes one file, not %2").arg(Name, QString::number(Files)));

  TCommandLine Line;
  Line.Command = Row->Command;
  Line.Files.assign(Words.begin() + 1, Words.end());
  // Without a file, import reads standard input and every other command uses the default items
  // file.
  if (Line.Files.empty())
    Line.Files.push_back(Line.Command == TCommand::Import ? StandardInput : ItemsFileName());
  // An argument given as "" would otherwise be taken as a file name.
  if (std::any_of(Line.Files.begin(), Line.Files.end(),
                  [](const std::string& F) { return F.empty(); }))
    return UsageError(TCommandLineTexts::tr("the file name is empty"));

  // Going through the table rather than through Given means each option is counted once, and
  // errors come in table order.
  for (const TOptionRow& Option : Options) {
    const auto Count = std::count_if(Given.begin(), Given.end(),
                                     [&](const auto& G) { return G.first == &Option; });
    if (Count == 0) continue;
    if (!Takes(Option, Line.Command))
      return UsageError(
          TCommandLineTexts::tr("%1 takes no --%2").arg(Name, QLatin1StringView(Option.Long)));
    if (Count > 1)
      return UsageError(TCommandLineTexts::tr("--%1 is given more than once")
                            .arg(QLatin1StringView(Option.Long)));
    // Count is 1 here, so the first match is the only value given for this option.
    const auto Value =
        std::find_if(Given.begin(), Given.end(), [&](const auto& G) { return G.first == &Option; });
    if (auto Error = Option.Store(Line, Value->second)) return UsageError(Error->Message);
  }
  // Import always has a file to write: the default items file when --output is absent.
  if (Line.Command == TCommand::Import && Line.Output.empty()) Line.Output = ItemsFileName();

  return {Line, {}};
}
