/*
 * Converts between JSON text and a flat map of numbers and strings. Reading is lenient: unusable
 * text gives no map, and unusable values give the caller's fallback.
 */
#include "platform/storage/data_map.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace zorvi {

std::optional<DataMap> DataMap::parse(std::string_view text) {
  // With exceptions off, malformed text gives a discarded value, which the object check also turns
  // away.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  DataMap map;
  for (const auto& [key, value] : json.items()) {
    // Booleans, nulls, arrays and nested objects are dropped, so they don't survive a round trip.
    if (value.is_number()) map.set(key, value.get<double>());
    if (value.is_string()) map.set(key, value.get<std::string>());
  }
  return map;
}

std::string DataMap::serialise() const {
  auto json = nlohmann::json::object();
  for (const auto& [key, value] : entries_) {
    if (const double* number = std::get_if<double>(&value)) {
      // 3.0 is written as 3. The limit keeps the cast within range, and infinities and NaN fail
      // it; those are dumped as null, which parse skips.
      const bool whole = std::abs(*number) < 1e15 && *number == std::floor(*number);
      json[key] = whole ? nlohmann::json(std::int64_t(*number)) : nlohmann::json(*number);
    } else {
      json[key] = std::get<std::string>(value);
    }
  }
  // Invalid UTF-8 is replaced, where the default would throw.
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

double DataMap::number(std::string_view key, double fallback) const {
  const auto found = entries_.find(key);
  const double* value = found == entries_.end() ? nullptr : std::get_if<double>(&found->second);
  return value ? *value : fallback;
}

int DataMap::integer(std::string_view key, int fallback, int low, int high) const {
  // With fallback 1 and range 1 to 9, both 2.5 and 12 give 1. The fallback itself is not held to
  // the range.
  return wholeInRange(number(key, fallback), fallback, low, high);
}

std::string DataMap::text(std::string_view key, std::string_view fallback) const {
  const auto found = entries_.find(key);
  const std::string* value = found == entries_.end() ? nullptr : std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

}  // namespace zorvi
