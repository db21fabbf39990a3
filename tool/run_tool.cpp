/*
 * Sends the parsed command line to its command and turns the outcome into the exit status, which
 * CheckedOutput gets last.
 */
#include "item_text/shown_text.h"
#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"
#include "tool/file_failure.h"

namespace {

int RunCommand(const TCommandLine& Line) {
  switch (Line.Command) {
    case TCommand::List:
      return ListCommand(Line);
    case TCommand::Check:
      return CheckCommand(Line);
    case TCommand::Export:
      return ExportCommand(Line);
    case TCommand::Import:
      return ImportCommand(Line);
    case TCommand::Diff:
      return DiffCommand(Line);
    case TCommand::Merge:
      return MergeCommand(Line);
  }
  // This is reached only for a Command value outside the listed cases.
  return ExitStatus::Failure;
}

int Run(const TParsedCommandLine& Parsed) {
  // Without a command line, parsing already produced the answer to give, with its own output and
  // status.
  if (!Parsed.Line) {
    WriteOut(Parsed.Answer.Out.toUtf8());
    WriteErr(Parsed.Answer.Err);
    return Parsed.Answer.Status;
  }
  try {
    return RunCommand(*Parsed.Line);
  } catch (const EFileFailure& Failure) {
    ComplainAbout(VisibleBytes(Failure.File), Failure.Message);
    return ExitStatus::Failure;
  }
}

}  // namespace

// As git's run_builtin: whichever command ran, standard output is checked once, at the end.
int RunTool(const std::vector<std::string>& Arguments) {
  return CheckedOutput(Run(ParseCommandLine(Arguments)));
}
