// The error of an items file that cannot be created or replaced.
#pragma once

#include <stdexcept>
#include <string>

class EFCreateError : public std::runtime_error {
 public:
  // FullPath is the absolute path; Reason the system's text for the failure, which loses
  // its trailing blanks, line breaks and periods.
  EFCreateError(const std::string& FullPath, const std::string& Reason);
  std::string Path;     // FullPath
  std::string Because;  // Reason as it is told, its trailing blanks and periods gone
};
