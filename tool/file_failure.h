// A file the tool could not read or write. A command throws it; RunTool alone reports it, as
// "vdmitems-tool: <file>: <message>." with the failure status, the window's error box's text
// in the user's language.
#pragma once

#include <QString>

#include <exception>
#include <stdexcept>
#include <string>

#include "item_text/file_error_text.h"

class EFileFailure : public std::runtime_error {
 public:
  EFileFailure(const std::string& FileName, const std::exception& Cause)
      : std::runtime_error(Cause.what()), File(FileName), Message(FileErrorText(Cause)) {}
  std::string File;  // as given, bytes
  QString Message;   // the cause, worded
};

// Runs Step, which reads or writes File, and returns what it returns; any failure it throws
// becomes EFileFailure naming File.
template <typename Step>
decltype(auto) OnFile(const std::string& File, Step&& Run) {
  try {
    return Run();
  } catch (const std::exception& Error) {
    throw EFileFailure(File, Error);
  }
}
