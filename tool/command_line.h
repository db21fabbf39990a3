// The tool's command line: a command, its file and its options, or what to answer instead.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

enum class TCommand { List, Check, Export, Import };
enum class TFormat { Csv, Json };

// The items file every command takes by default, as the window's.
inline const QString DefaultItemsFile = QStringLiteral("data/vdmitems.dat");
// Standard input, for import's INPUT.
inline const QString StandardInput = QStringLiteral("-");

struct TCommandLine {
  TCommand Command = TCommand::List;
  // The items file, or import's INPUT.
  QString File;
  // Only export and import; import leaves it unset when INPUT's name is to tell.
  std::optional<TFormat> Format;
  // Only import.
  QString Output;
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

// Arguments as main receives them, the program's name first.
TParsedCommandLine ParseCommandLine(const QStringList& Arguments);
