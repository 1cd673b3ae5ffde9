#pragma once

#include <fmt/core.h>

#include <chrono>
#include <string>

namespace zorvi::bench {

// Prints figures, and remembers whether all were within their limits.
class Report {
 public:
  // The figure as text, with a mark if it is over its limit.
  std::string judged(double value, double limit, int decimals) {
    allWithin_ = allWithin_ && value <= limit;
    return fmt::format("{:.{}f}{}", value, decimals, value <= limit ? "" : " OVER");
  }
  void line(std::string_view what, double value, double limit, std::string_view unit, int decimals = 0) {
    fmt::print("{}: {} {} (at most {})\n", what, judged(value, limit, decimals), unit, limit);
  }
  bool allWithin() const { return allWithin_; }

 private:
  bool allWithin_ = true;
};

template <class Work>
double millisecondsOf(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace zorvi::bench
