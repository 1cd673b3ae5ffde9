#pragma once

#include <fstream>
#include <map>
#include <string>
#include <variant>

#include "support/test_game.h"

namespace zorvi {

// Where a run game keeps its record. Tests spell it out, since players' files rely on these names.
struct RecordFile {
  using Keys = std::map<std::string, std::variant<int, double, std::string>>;

  std::string_view file, section, key;

  // With no keys there is no file.
  void write(const std::string& folder, const Keys& keys) const {
    if (keys.empty()) return;
    DataMap record;
    for (const auto& entry : keys)
      std::visit([&](const auto& value) { record.set(entry.first, value); }, entry.second);
    std::ofstream(folder + "/" + std::string(file)) << "[" << section << "]\n"
                                                    << key << "=" << record.serialise() << "\n";
  }
  DataMap read(const TempFolder& folder) const { return Storage(folder.path()).file(file).map(section, key); }
};

}  // namespace zorvi
