// Games that start from a prepared save, and what their files hold afterwards.
#pragma once

#include <map>

#include "core/inicial.h"
#include "support/test_game.h"

namespace zorvi {

// A player who has finished the tutorial. What is left out is as in a new game.
struct PreparedSave {
  int monedas = 1500, nivel = 1, experiencia = 0;
  // The needs, all dated kTestNow but cleanliness.
  double vida = 1, energia = 1, hambre = 0.3, diversion = 1, limpieza = 1, cuerpo = 1;
  double minutesSinceBath = 0;  // start-up takes these off cleanliness; from 60 on, a bath pays
  bool despierto = true;
  std::map<std::string, int> refri = {{"sprite169", 3}}, pociones;
  Outfit outfit;
  std::string idioma = "en";
};

// Writes the four files into a folder.
void writeSave(const std::string& folder, const PreparedSave& save = {});
void writeSave(const TempFolder& folder, const PreparedSave& save = {});

// What a folder's files hold now.
DataMap savedMap(const std::string& folder, SaveMap which);
DataMap savedMap(const TempFolder& folder, SaveMap which);
int savedCoins(const std::string& folder);
int savedCoins(const TempFolder& folder);
// As written, with no decay.
double savedNeed(const TempFolder& folder, Need need);
double savedNumber(const TempFolder& folder, std::string_view file, std::string_view section,
                   std::string_view key);
Outfit savedOutfit(const TempFolder& folder);

// A driver with a saves folder of its own: `SavedGame game("room_cocina", {.monedas = 40});`
class SavedGame : private TempFolder, public Driver {
 public:
  using Adjust = std::function<void(DriveOptions&)>;

  // `adjust` may change the seed, device or content, and write further files into `options.game.saves`.
  explicit SavedGame(std::string_view room, const PreparedSave& save = {}, const Adjust& adjust = {});

  const TempFolder& folder() const { return *this; }
  obj_Inicial& player() { return inicial(game()); }
  int coins() const { return savedCoins(*this); }
  double need(Need need) const { return savedNeed(*this, need); }
  DataMap map(SaveMap which) const { return savedMap(*this, which); }
};

}  // namespace zorvi
