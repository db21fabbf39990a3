// The tool's command line: a command, its files and its options, or what to answer instead.
// Arguments stay bytes, as the system gives them, so that a file name is used exactly as typed.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "item_formats/csv_text.h"
#include "item_changes/import_plan.h"

enum class TCommand { List, Check, Export, Import, Diff, Merge };
enum class TFormat { Csv, Json, Xlsx };

// The items file every command takes by default, as the window's.
inline const std::string DefaultItemsFile = "data/vdmitems.dat";
// Standard input, for import's INPUT.
inline const std::string StandardInput = "-";

struct TCommandLine {
  TCommand Command = TCommand::List;
  // The files named, in order, or the command's default: list, check and export one items
  // file, import its INPUT, diff two items files, merge BASE, OURS and THEIRS.
  std::vector<std::string> Files;
  // Only export and import; import leaves it unset when INPUT's name is to tell.
  std::optional<TFormat> Format;
  // Import's items file; export's output file, empty for standard output.
  std::string Output;
  // Only export and import, and only for CSV; import finds them when they are left unset.
  std::optional<char> Separator;
  std::optional<TTextEncoding> Encoding;
  // Only import.
  TImportMode Mode = TImportMode::Plain;
  bool Renumber = false;
  bool DryRun = false;

  // The one file of list, check, export and import.
  const std::string& File() const { return Files.front(); }
};

// An answer that ends the run before any command: the help text, the version, a usage error.
struct TEarlyAnswer {
  int Status;
  QString Out;
  QString Err;
};

struct TParsedCommandLine {
  std::optional<TCommandLine> Line;
  TEarlyAnswer Answer{};
};

// Why options given do not fit the format that export writes or import reads; nothing when
// they do.
std::optional<QString> FormatOptionsProblem(const TCommandLine& Line, TFormat Format);

// Arguments as main receives them, the program's name first.
TParsedCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);
