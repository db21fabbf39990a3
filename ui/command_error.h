// The error of a command that cannot run in the window's present state.
#pragma once

#include <stdexcept>

class ECommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
