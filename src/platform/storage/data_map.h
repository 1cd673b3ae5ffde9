#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zorvi {

// Named numbers and texts, stored as one line of JSON. A value that is missing, of the wrong type or out of
// range reads as the fallback. Maps nest as serialised texts.
class DataMap {
 public:
  using Value = std::variant<double, std::string>;
  using Entries = std::map<std::string, Value, std::less<>>;

  // None when the text is no map.
  static std::optional<DataMap> parse(std::string_view text);
  std::string serialise() const;

  bool has(std::string_view key) const { return entries_.contains(key); }
  double number(std::string_view key, double fallback = 0) const;
  // A whole number from `low` to `high`.
  int integer(std::string_view key, int fallback, int low, int high) const;
  std::string text(std::string_view key, std::string_view fallback = "") const;

  void set(std::string_view key, double value) { entries_[std::string(key)] = value; }
  void set(std::string_view key, std::string_view value) { entries_[std::string(key)] = std::string(value); }
  void erase(std::string_view key) { entries_.erase(std::string(key)); }

  // In the order of their keys.
  const Entries& entries() const { return entries_; }
  bool operator==(const DataMap&) const = default;

 private:
  Entries entries_;
};

// `value` if it is a whole number from `low` to `high`, else the fallback.
constexpr int wholeInRange(double value, int fallback, int low, int high) {
  return value >= low && value <= high && value == int(value) ? int(value) : fallback;
}

}  // namespace zorvi
