/*
 * Keeps the player's record, closet and stocks as maps in save.dat, with a repaired copy of each
 * in memory. Getters read the copies. Changes go through update, which rereads the map from the
 * file, applies the change, repairs the result and writes the map whole. Loading must come first,
 * because it stores the game pointer and fills the copies.
 */
#include "core/player/save_maps.h"

#include <algorithm>
#include <charconv>

#include "platform/game.h"

namespace zorvi {
namespace {

constexpr std::string_view kFile = "save.dat", kSection = "Guardados";
// keyOf picks a key by the value of SaveMap, so the order here must match that enum.
constexpr std::array<std::string_view, 5> kKeys{"save", "closet", "refri", "pociones", "jabones"};
constexpr std::array kAllMaps{SaveMap::save, SaveMap::closet, SaveMap::refri, SaveMap::pociones,
                              SaveMap::jabones};

constexpr int kStartingCoins = 1500, kStarterFoods = 3;
constexpr std::string_view kStarterFood = "sprite169", kStarterSoap = "sprite309";
// No stored amount exceeds this, so the sum of two fits an int.
constexpr int kMostAmount = 999'999'999;

// The goods of a stock: the pictures "sprite" + first to "sprite" + last.
struct Goods {
  int first, last;

  // The number has to print back as the same text, so sprite0169 and sprite169x are both refused.
  // Missing digits or a number too large for an int leave 0, which is outside all three ranges.
  bool hold(std::string_view key) const {
    constexpr std::string_view kPrefix = "sprite";
    if (!key.starts_with(kPrefix)) return false;
    int number = 0;
    std::from_chars(key.data() + kPrefix.size(), key.data() + key.size(), number);
    return number >= first && number <= last && key.substr(kPrefix.size()) == std::to_string(number);
  }
};
constexpr Goods kFoods{129, 217}, kPotions{327, 331}, kSoaps{305, 313};

std::string_view keyOf(SaveMap which) { return kKeys.at(std::size_t(which)); }

int amount(const DataMap& map, std::string_view key, int fallback = 0) {
  return map.integer(key, fallback, 0, kMostAmount);
}

// A closet entry is a map stored as text, so the body and eyes are serialised before they go in.
DataMap startingCloset() {
  DataMap body, eyes, closet;
  body.set("tipo", "cuerpo");
  body.set("sprite1", "Capa 26");
  body.set("var1", 0.0);
  eyes.set("tipo", "ojos");
  eyes.set("color1", 4);
  eyes.set("varOjos[0]", 0.0);
  eyes.set("varOjos[1]", 0.0);
  closet.set("Capa 260", body.serialise());
  closet.set("ojos44", eyes.serialise());
  return closet;
}

// Works on a copy of the whole record and resets just these four entries, so the games' stars and
// scores pass through.
DataMap soundRecord(DataMap record) {
  record.set("nivel", record.integer("nivel", 1, 1, kLastLevel));
  record.set("experiencia", amount(record, "experiencia"));
  record.set("nombre", record.text("nombre", kUnnamed));
  record.set("monedas", amount(record, "monedas", kStartingCoins));
  return record;
}

// Copies the good entries into a new map, so unknown keys and goods with nothing left disappear
// from the stock.
DataMap soundStock(const DataMap& stored, Goods goods) {
  DataMap stock;
  for (const auto& [key, value] : stored.entries()) {
    if (goods.hold(key) && amount(stored, key) > 0) stock.set(key, amount(stored, key));
  }
  return stock;
}

DataMap soundSoaps(const DataMap& stored) {
  DataMap soaps = soundStock(stored, kSoaps);
  // Tested before JabonActual is added, as the map would not be empty after that. A player whose
  // last soap is used up therefore gets one starter soap.
  if (soaps.entries().empty()) soaps.set(kStarterSoap, 1);
  const std::string inUse = stored.text("JabonActual");
  // soundStock drops this entry because its key is not a picture of a soap, so it is taken from
  // the stored map. The name must be a soap's, but it need not be in stock.
  soaps.set("JabonActual", kSoaps.hold(inUse) ? std::string_view(inUse) : kStarterSoap);
  return soaps;
}

// A map with what is missing or out of range put right.
DataMap sound(SaveMap which, const DataMap& stored) {
  switch (which) {
    case SaveMap::save:
      return soundRecord(stored);
    case SaveMap::closet:
      return stored.entries().empty() ? startingCloset() : stored;
    case SaveMap::refri:
      return soundStock(stored, kFoods);
    case SaveMap::pociones:
      return soundStock(stored, kPotions);
    case SaveMap::jabones:
      return soundSoaps(stored);
  }
  return stored;
}

DataMap newGame(SaveMap which) {
  DataMap contents;
  if (which == SaveMap::refri) contents.set(kStarterFood, kStarterFoods);
  // Repairing an empty map fills in the defaults: the record, for instance, gets level 1 and 1500
  // coins.
  return sound(which, contents);
}

}  // namespace

void SaveMaps::markFile(Content& content) {
  // The games' stars and scores are maps under the same key.
  for (const char* entry : {"nivel", "experiencia", "nombre", "monedas"}) {
    content.addSaveMark(
        {std::string(kFile), std::string(kSection), std::string(keyOf(SaveMap::save)), entry});
  }
}

bool SaveMaps::exist(Game& game) { return game.storage().file(kFile).exists(); }

bool SaveMaps::lost(Game& game) { return !exist(game) && game.storage().file(kFile).damaged(); }

void SaveMaps::load(Game& game) {
  game_ = &game;
  for (const SaveMap which : kAllMaps) reread(which);
}

void SaveMaps::reset(SaveMap which) { write(which, newGame(which)); }

void SaveMaps::resetAll() {
  for (const SaveMap which : kAllMaps) reset(which);
}

// A map that is not in the file becomes a new game's map in memory, and nothing is written until a
// change is. The reference points into maps_, so its contents change with the next reread or write
// of that map.
const DataMap& SaveMaps::reread(SaveMap which) {
  const SaveFile& file = game_->storage().file(kFile);
  const bool stored = file.has(kSection, keyOf(which));
  return maps_.at(std::size_t(which)) =
             stored ? sound(which, file.map(kSection, keyOf(which))) : newGame(which);
}

void SaveMaps::write(SaveMap which, DataMap contents) {
  // Has to come before the move below, which leaves contents without a dependable value.
  game_->storage().file(kFile).set(kSection, keyOf(which), contents);
  maps_.at(std::size_t(which)) = std::move(contents);
}

void SaveMaps::update(SaveMap which, const std::function<void(DataMap&)>& change) {
  DataMap contents = reread(which);
  change(contents);
  // Repairing after the change means a caller can leave a bad value or an empty stock entry and
  // neither reaches the file.
  write(which, sound(which, contents));
}

int SaveMaps::monedas() const { return amount(map(SaveMap::save), "monedas"); }

Standing SaveMaps::standing() const {
  return {amount(map(SaveMap::save), "nivel"), amount(map(SaveMap::save), "experiencia")};
}

std::string SaveMaps::nombre() const { return map(SaveMap::save).text("nombre"); }

void SaveMaps::addCoins(int coins) {
  update(SaveMap::save, [&](DataMap& record) {
    // Adds as a double and then clamps, so a large gain stops at kMostAmount, and taking 150 from
    // 100 coins would leave 0.
    record.set("monedas", std::clamp<double>(record.number("monedas") + coins, 0, kMostAmount));
  });
}

bool SaveMaps::spend(int price, int requiredLevel) {
  // Refreshes the copy that monedas and nivel read, so the checks use what the file holds now. A
  // price equal to the coins held is accepted.
  reread(SaveMap::save);
  if (monedas() < price || nivel() < requiredLevel) return false;
  addCoins(-price);
  return true;
}

bool SaveMaps::addExperience(int points) {
  reread(SaveMap::save);
  const int levelBefore = nivel();
  Standing raised = standing();
  // One call can climb several levels: 50 points at level 1 with no experience use 20 for level 2
  // and 30 for level 3, leaving 0. The result is still a single true.
  raised.gain(points);
  update(SaveMap::save, [&](DataMap& record) {
    record.set("nivel", raised.nivel);
    record.set("experiencia", raised.experiencia);
  });
  return raised.nivel > levelBefore;
}

void SaveMaps::setNombre(std::string_view name) {
  update(SaveMap::save, [&](DataMap& record) { record.set("nombre", name); });
}

int SaveMaps::count(SaveMap stock, std::string_view key) const { return amount(map(stock), key); }

void SaveMaps::addToStock(SaveMap stock, std::string_view key, int change) {
  // Both amounts are at most kMostAmount, so the sum fits an int. A negative change takes goods
  // away, and soundStock then drops an entry that has reached 0.
  update(stock, [&](DataMap& goods) { goods.set(key, std::min(amount(goods, key) + change, kMostAmount)); });
}

std::string SaveMaps::JabonActual() const { return map(SaveMap::jabones).text("JabonActual"); }

void SaveMaps::setJabonActual(std::string_view soap) {
  // A name that is not a soap's is replaced by the starter soap when update repairs the map.
  update(SaveMap::jabones, [&](DataMap& soaps) { soaps.set("JabonActual", soap); });
}

}  // namespace zorvi
