// A file the tool could not read or write. A command throws it; RunTool alone reports it, as
// "vdmitems-tool: <file>: <message>." with the failure status, the window's error box's text.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>

class EFileFailure : public std::runtime_error {
 public:
  EFileFailure(const std::string& FileName, const std::exception& Cause)
      : std::runtime_error(Cause.what()), File(FileName) {}
  std::string File;  // as given, bytes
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
