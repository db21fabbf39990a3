#include <cstdio>

#include "tool/commands.h"
#include "tool/console.h"
#include "tool/exit_status.h"

int RunTool(const std::vector<std::string>& Arguments) {
  const TParsedCommandLine Parsed = ParseCommandLine(Arguments);
  if (!Parsed.Line) {
    WriteOut(Parsed.Answer.Out.toUtf8());
    std::fputs(Parsed.Answer.Err.toUtf8().constData(), stderr);
    return Finish(Parsed.Answer.Status);
  }
  switch (Parsed.Line->Command) {
    case TCommand::List:
      return ListCommand(*Parsed.Line);
    case TCommand::Check:
      return CheckCommand(*Parsed.Line);
    case TCommand::Export:
      return ExportCommand(*Parsed.Line);
    case TCommand::Import:
      return ImportCommand(*Parsed.Line);
    case TCommand::Diff:
      return DiffCommand(*Parsed.Line);
    case TCommand::Merge:
      return MergeCommand(*Parsed.Line);
  }
  return ExitStatus::Failure;
}
