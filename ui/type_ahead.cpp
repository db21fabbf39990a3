/*
 * Keeps the search text typed so far, starting afresh on the first key and after any pause of at
 * least Interval.
 */
#include "ui/type_ahead.h"

namespace {

std::chrono::milliseconds SteadyNow() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
}

}  // namespace

TTypeAhead::TTypeAhead(TClock Clock) : Clock_(Clock ? std::move(Clock) : TClock(SteadyNow)) {}

const QString& TTypeAhead::Add(const QString& Keys) {
  const std::chrono::milliseconds Now = Clock_();
  // A gap of exactly 500 ms already starts a new search.
  if (!LastKey_ || Now - *LastKey_ >= Interval) Typed_.clear();
  LastKey_ = Now;
  Typed_ += Keys;
  return Typed_;
}
