// The search by typing of a list: keys typed less than half a second apart are taken together
// as the beginning of an entry.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class TTypeAhead {
 public:
  using TClock = std::function<std::chrono::milliseconds()>;

  // Keys typed less than this apart are one search.
  static constexpr std::chrono::milliseconds Interval{500};

  // The clock is the system's steady clock unless another is given.
  explicit TTypeAhead(TClock Clock = {});

  // Adds keys typed now and returns the text of the search they belong to.
  const QString& Add(const QString& Keys);

 private:
  TClock Clock_;
  QString Typed_;
  std::optional<std::chrono::milliseconds> LastKey_;
};
