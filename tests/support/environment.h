// Environment variables set or unset for as long as a test needs them, whatever the test
// process was started with.
#pragma once

#include <stdlib.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace test_support {

class TEnvironment {
 public:
  TEnvironment() = default;
  TEnvironment(const TEnvironment&) = delete;
  TEnvironment& operator=(const TEnvironment&) = delete;
  // Puts back every variable as it was before the first Set of it.
  ~TEnvironment() {
    for (auto It = Saved_.rbegin(); It != Saved_.rend(); ++It) Put(It->first, It->second);
  }

  // Sets Name to Value, or unsets it when Value is empty.
  void Set(const std::string& Name, const std::optional<std::string>& Value) {
    const char* const Was = ::getenv(Name.c_str());
    Saved_.emplace_back(Name, Was ? std::optional<std::string>(Was) : std::nullopt);
    Put(Name, Value);
  }

 private:
  static void Put(const std::string& Name, const std::optional<std::string>& Value) {
    if (Value)
      ::setenv(Name.c_str(), Value->c_str(), 1);
    else
      ::unsetenv(Name.c_str());
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> Saved_;
};

}  // namespace test_support
