// tool/: vdmitems-tool, the command line. It may use item_base, item_text, item_formats and
// item_changes; nothing includes tool/. The command line (command_line.h), the console and the
// exit statuses, the file failure that RunTool alone reports, and one file per command, each a
// few lines over the libraries.
//
// This header: the commands, and RunTool, which runs the one the command line names. Each
// command returns its exit status (exit_status.h) and throws EFileFailure for a file it could
// not read or write; data goes to standard output, messages to standard error (console.h).
#pragma once

#include "tool/command_line.h"

// The window's listing of the file: one line per listed item.
int ListCommand(const TCommandLine& Line);

// Every problem of the file, one line each; the refused status when there is any.
int CheckCommand(const TCommandLine& Line);

// Every used slot as CSV, xlsx or JSON, on standard output or in the --output file.
int ExportCommand(const TCommandLine& Line);

// A new base from CSV, xlsx or JSON, saved over the output only when the whole input is valid
// and no item would be lost or hidden unless asked.
int ImportCommand(const TCommandLine& Line);

// The slots in which two items files differ, field by field; the refused status when any do.
int DiffCommand(const TCommandLine& Line);

// A three-way merge of items files, slot by slot, written over OURS as git's merge driver
// expects; the refused status on a conflict.
int MergeCommand(const TCommandLine& Line);

// Runs the command line (the arguments as main receives them): the parser's answer, or the
// command it names, whose file failure it reports; then checks standard output, once.
int RunTool(const std::vector<std::string>& Arguments);
