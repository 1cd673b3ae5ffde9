#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/player/levels.h"
#include "platform/storage/data_map.h"

namespace zorvi {

class Game;
struct Content;

// The five maps of save.dat, named by their keys.
enum class SaveMap : std::uint8_t {
  save,      // the player's record: "nivel", "experiencia", "nombre", "monedas"
  closet,    // closet key -> serialised item record
  refri,     // food picture -> count
  pociones,  // potion picture -> count
  jabones,   // soap picture -> 1, and "JabonActual" -> the soap in use
};

// The pet's name until it is given one.
inline constexpr std::string_view kUnnamed = " ";

// The player's record and stock. Every writer reads its map afresh from the file, changes it and writes it
// back. What is read is sound: the record has all its keys, and a stock holds only goods of its own sort with
// whole counts above 0. Closet records are left for the closet to check.
class SaveMaps {
 public:
  // Declares that a save.dat without the player's record holds nothing of its own.
  static void markFile(Content& content);
  static bool exist(Game& game);
  // Whether the file is damaged and has no good copy.
  static bool lost(Game& game);
  void load(Game& game);
  // Writes a new game's contents in place of one map, or of all.
  void reset(SaveMap which);
  void resetAll();

  // As last read or written. The reference stays good for the whole run.
  const DataMap& map(SaveMap which) const { return maps_.at(std::size_t(which)); }
  const DataMap& reread(SaveMap which);
  // The save-map update.
  void update(SaveMap which, const std::function<void(DataMap&)>& change);

  // The record as last read or written: what the screens show.
  int monedas() const;
  Standing standing() const;
  int nivel() const { return standing().nivel; }
  std::string nombre() const;

  void addCoins(int coins);
  // Pays if the stored coins and level suffice, and says whether it did.
  [[nodiscard]] bool spend(int price, int requiredLevel = 0);
  // Says whether the level rose.
  bool addExperience(int points);
  void setNombre(std::string_view name);

  int count(SaveMap stock, std::string_view key) const;
  // Adds to a count, or takes from it; a key whose count reaches 0 is removed.
  void addToStock(SaveMap stock, std::string_view key, int change);
  // The picture of the soap in use.
  std::string JabonActual() const;
  void setJabonActual(std::string_view soap);

 private:
  void write(SaveMap which, DataMap contents);

  Game* game_ = nullptr;
  std::array<DataMap, 5> maps_;
};

}  // namespace zorvi
