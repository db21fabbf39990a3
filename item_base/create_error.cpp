/*
 * Builds the error for an items file that cannot be created, adding the path and the system's
 * reason, minus trailing punctuation, to its message.
 */
#include "item_base/create_error.h"

namespace {

std::string WithoutTrailingPunctuation(std::string Text) {
  const auto End = Text.find_last_not_of(" \t\r\n.");
  // A reason made only of blanks and periods, such as " .", is emptied entirely.
  Text.erase(End == std::string::npos ? 0 : End + 1);
  return Text;
}

}  // namespace

EFCreateError::EFCreateError(const std::string& FullPath, const std::string& Reason)
    : std::runtime_error("Cannot create file \"" + FullPath + "\". " +
                         WithoutTrailingPunctuation(Reason)),
      Path(FullPath),
      Because(WithoutTrailingPunctuation(Reason)) {}
