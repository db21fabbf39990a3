// The error of a text that is not a whole number.
#pragma once

#include <stdexcept>
#include <string>

class EConvertError : public std::runtime_error {
 public:
  // Text is the text as typed, in UTF-8.
  explicit EConvertError(const std::string& Text)
      : std::runtime_error("'" + Text + "' is not a valid integer value") {}
};
