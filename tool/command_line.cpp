#include "tool/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "tool/exit_status.h"

namespace {

const char Description[] =
    "Lists, checks, exports and imports the items file of the Items Base editor.\n"
    "\n"
    "Commands:\n"
    "  list [FILE]       print the listed items as the window shows them\n"
    "  check [FILE]      report every problem of the file; exit 1 if there is any\n"
    "  export [--format csv|json] [FILE]\n"
    "                    write every used slot to standard output as CSV (the default)\n"
    "                    or as JSON that keeps every byte of the file\n"
    "  import [--format csv|json] [--output FILE] [INPUT]\n"
    "                    build a base from the rows of INPUT (standard input when it is\n"
    "                    left out or -) and save it over FILE only if every row is valid\n"
    "\n"
    "FILE and --output default to data/vdmitems.dat in the current folder.";

const char Epilogue[] =
    "\n"
    "Examples:\n"
    "  vdmitems-tool list\n"
    "  vdmitems-tool check backup/vdmitems.dat\n"
    "  vdmitems-tool export > items.csv\n"
    "  vdmitems-tool export --format json > items.json\n"
    "  vdmitems-tool import --output data/vdmitems.dat items.csv\n"
    "  vdmitems-tool export | sed 's/,2215248,/,2300000,/' | vdmitems-tool import\n"
    "\n"
    "Exit status: 0 success; 1 check found problems or import refused its input;\n"
    "2 a usage error, or a file that could not be read or written.\n";

TParsedCommandLine UsageError(const QString& Message) {
  return {std::nullopt,
          {ExitStatus::Failure, QString(),
           QStringLiteral("vdmitems-tool: %1\nTry 'vdmitems-tool --help' for more information.\n")
               .arg(Message)}};
}

std::optional<TCommand> CommandNamed(const QString& Name) {
  if (Name == u"list") return TCommand::List;
  if (Name == u"check") return TCommand::Check;
  if (Name == u"export") return TCommand::Export;
  if (Name == u"import") return TCommand::Import;
  return std::nullopt;
}

}  // namespace

TParsedCommandLine ParseCommandLine(const QStringList& Arguments) {
  QCoreApplication::setApplicationName(QStringLiteral("vdmitems-tool"));
  QCoreApplication::setApplicationVersion(QStringLiteral(VDMITEMS_VERSION));

  QCommandLineParser Parser;
  Parser.setApplicationDescription(QString::fromUtf8(Description));
  const QCommandLineOption Help = Parser.addHelpOption();
  const QCommandLineOption Version = Parser.addVersionOption();
  const QCommandLineOption Format(
      {"f", "format"},
      "The format of export's output and of import's input: csv or json. Export writes CSV "
      "when it is left out; import then goes by INPUT's name (.csv, .json), else CSV.",
      "format");
  const QCommandLineOption Output({"o", "output"},
                                  "The items file that import writes (default "
                                  "data/vdmitems.dat).",
                                  "file");
  Parser.addOption(Format);
  Parser.addOption(Output);
  Parser.addPositionalArgument("command", "list, check, export or import.");
  Parser.addPositionalArgument(
      "file", "The items file (default data/vdmitems.dat), or import's INPUT (default -).",
      "[file]");

  // The parser's own answers exit 1; a usage error exits 2 here.
  if (!Parser.parse(Arguments)) return UsageError(Parser.errorText());
  if (Parser.isSet(Help) || Parser.isSet(QStringLiteral("help-all"))) {
    // The usage line names the program as it was started; the help names it as it is known.
    QString Text = Parser.helpText();
    const QString Started = QStringLiteral("Usage: ") + Arguments.value(0);
    if (Text.startsWith(Started))
      Text.replace(0, Started.size(), QStringLiteral("Usage: vdmitems-tool"));
    return {std::nullopt, {ExitStatus::Success, Text + QString::fromUtf8(Epilogue), {}}};
  }
  if (Parser.isSet(Version))
    return {std::nullopt,
            {ExitStatus::Success,
             QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                           QCoreApplication::applicationVersion()),
             {}}};

  const QStringList Positional = Parser.positionalArguments();
  if (Positional.isEmpty()) return UsageError(QStringLiteral("no command given"));
  const auto Command = CommandNamed(Positional[0]);
  if (!Command) return UsageError(QStringLiteral("unknown command '%1'").arg(Positional[0]));
  const QString& Name = Positional[0];
  if (Positional.size() > 2)
    return UsageError(
        QStringLiteral("%1 takes one file, not %2").arg(Name).arg(Positional.size() - 1));

  TCommandLine Line;
  Line.Command = *Command;
  const bool Imports = *Command == TCommand::Import;
  Line.File = Positional.size() == 2 ? Positional[1] : Imports ? StandardInput : DefaultItemsFile;
  if (Line.File.isEmpty()) return UsageError(QStringLiteral("the file name is empty"));

  const QStringList Formats = Parser.values(Format);
  if (!Formats.isEmpty()) {
    if (*Command != TCommand::Export && !Imports)
      return UsageError(QStringLiteral("%1 takes no --format").arg(Name));
    if (Formats.size() > 1) return UsageError(QStringLiteral("--format is given more than once"));
    if (Formats[0] == u"csv")
      Line.Format = TFormat::Csv;
    else if (Formats[0] == u"json")
      Line.Format = TFormat::Json;
    else
      return UsageError(QStringLiteral("unknown format '%1': use csv or json").arg(Formats[0]));
  }

  const QStringList Outputs = Parser.values(Output);
  if (!Outputs.isEmpty()) {
    if (!Imports) return UsageError(QStringLiteral("%1 takes no --output").arg(Name));
    if (Outputs.size() > 1) return UsageError(QStringLiteral("--output is given more than once"));
    if (Outputs[0].isEmpty()) return UsageError(QStringLiteral("the --output file name is empty"));
  }
  Line.Output = Imports ? (Outputs.isEmpty() ? DefaultItemsFile : Outputs[0]) : QString();
  return {Line, {}};
}
