// vdmitems-table's command line: [--per-user] [FILE], --help and --version as the tool has them.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The items file a start opens when none is named.
inline constexpr char DefaultTableFile[] = "data/vdmitems.dat";

struct TTableCommandLine {
  std::string FileName = DefaultTableFile;  // as the system spells it
  bool PerUser = false;
  // Set when the program is to end at once, with this on standard output or error.
  std::optional<int> ExitStatus;
  std::string Output, Errors;
};

// The answer to --help or --version, looked for before any display is opened, since Qt's own
// options are known only to the application that takes them out of the arguments.
std::optional<TTableCommandLine> AnswerAtOnce(const std::vector<std::string>& Arguments);

// The arguments left once Qt took its own; Arguments[0] is the program.
TTableCommandLine ParseTableCommandLine(const std::vector<std::string>& Arguments);
