// The tool's commands. Each returns the exit status; output goes to standard output,
// complaints to standard error.
#pragma once

#include "tool/command_line.h"

// The window's listing of the file: one line per listed item.
int ListCommand(const TCommandLine& Line);

// Every problem of the file, one line each; the failure status when there is any.
int CheckCommand(const TCommandLine& Line);

// Every used slot as CSV or JSON.
int ExportCommand(const TCommandLine& Line);

// A new base from CSV or JSON, saved over the output only when the whole input is valid.
int ImportCommand(const TCommandLine& Line);

// The slots in which two items files differ, field by field; the refused status when any do.
int DiffCommand(const TCommandLine& Line);

// A three-way merge of items files, slot by slot, written over OURS as git's merge driver
// expects; the refused status on a conflict.
int MergeCommand(const TCommandLine& Line);

// Runs the command line (the arguments as main receives them): the parsed command, or the
// parser's answer.
int RunTool(const std::vector<std::string>& Arguments);
