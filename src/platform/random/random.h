#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

namespace zorvi {

// The game's one source of chance. A seed gives the same draws on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // From `low` up to (not including) `high`.
  double real(double low, double high) { return low + (high - low) * (double(next() >> 11) * 0x1p-53); }
  // From `low` to `high`, both included.
  int integer(int low, int high) { return low + int(next() % std::uint64_t(high - low + 1)); }

  template <class T>
  T choose(std::initializer_list<T> choices) {
    return pick(choices);
  }
  template <class List>
  const auto& pick(const List& list) {
    return *std::next(std::begin(list), integer(0, int(std::size(list)) - 1));
  }

  // Starts afresh, from a seed drawn from this same source.
  void reseed() { state_ = next(); }

 private:
  std::uint64_t next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
  }

  std::uint64_t state_;
};

}  // namespace zorvi
