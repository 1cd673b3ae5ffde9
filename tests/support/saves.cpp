/*
 * Writes a prepared player into a saves folder and reads single values back from such a folder.
 * SavedGame fills its own folder first, starts its Driver on it and then enters the room asked
 * for. The readers open a new Storage at each call, so they show what has reached the files and
 * not what a running game still holds in memory.
 */
#include "support/saves.h"

#include <array>
#include <cmath>

namespace zorvi {
namespace {

// Indexed by SaveMap, so the order must follow that enumeration.
constexpr std::array<std::string_view, 5> kMapKeys{"save", "closet", "refri", "pociones", "jabones"};
// Indexed by Need, and in step with `values` in writeSave().
constexpr std::array<std::string_view, 5> kNeedSections{"vida", "energia", "hambre", "diversion", "limpieza"};

DataMap stockOf(const std::map<std::string, int>& counts) {
  DataMap stock;
  for (const auto& [key, count] : counts) stock.set(key, count);
  return stock;
}

DriveOptions prepare(const TempFolder& folder, const PreparedSave& save, const SavedGame::Adjust& adjust) {
  // The save is written before `adjust` runs, so that `adjust` can replace files and has the last
  // word on the options.
  writeSave(folder, save);
  DriveOptions options = optionsFor(folder);
  if (adjust) adjust(options);
  return options;
}

}  // namespace

void writeSave(const std::string& folder, const PreparedSave& save) {
  Storage storage(folder);
  SaveFile& config = storage.file("config.dat");
  config.set("configs", "idioma", save.idioma);
  config.set("configs", "NuevaRopa", 0.0);
  config.set("configs", "PreguntarComentario", 1);

  DataMap record;
  record.set("nivel", save.nivel);
  record.set("experiencia", save.experiencia);
  record.set("nombre", kUnnamed);
  record.set("monedas", save.monedas);
  SaveFile& maps = storage.file("save.dat");
  maps.set("Guardados", "save", record);
  maps.set("Guardados", "refri", stockOf(save.refri));
  maps.set("Guardados", "pociones", stockOf(save.pociones));

  SaveFile& needs = storage.file("estados.dat");
  const std::array values{save.vida, save.energia, save.hambre, save.diversion, save.limpieza};
  for (std::size_t i = 0; i < values.size(); ++i) {
    needs.set(kNeedSections.at(i), "cantidad", values.at(i));
    needs.set(kNeedSections.at(i), "tiempo", kTestNow);
  }
  // Must follow the loop, which has just dated cleanliness kTestNow. Dates count in days, so 90
  // minutes take off 0.0625.
  needs.set("limpieza", "tiempo", kTestNow - save.minutesSinceBath / kMinutesPerDay);
  needs.set("energia", "despierto", save.despierto ? 1.0 : 0.0);
  needs.set("cuerpo", "cuerpo", save.cuerpo);

  scrRopasGuardar(storage, save.outfit);
}

void writeSave(const TempFolder& folder, const PreparedSave& save) { writeSave(folder.path(), save); }

DataMap savedMap(const std::string& folder, SaveMap which) {
  return Storage(folder).file("save.dat").map("Guardados", kMapKeys.at(std::size_t(which)));
}

DataMap savedMap(const TempFolder& folder, SaveMap which) { return savedMap(folder.path(), which); }

int savedCoins(const std::string& folder) {
  // -1 tells a missing key from a player with no coins.
  return int(savedMap(folder, SaveMap::save).number("monedas", -1));
}

int savedCoins(const TempFolder& folder) { return savedCoins(folder.path()); }

double savedNeed(const TempFolder& folder, Need need) {
  return savedNumber(folder, "estados.dat", kNeedSections.at(std::size_t(need)), "cantidad");
}

double savedNumber(const TempFolder& folder, std::string_view file, std::string_view section,
                   std::string_view key) {
  // A missing key gives NaN, which equals nothing, so a comparison with it fails instead of
  // passing by chance.
  return Storage(folder.path()).file(file).number(section, key, NAN);
}

Outfit savedOutfit(const TempFolder& folder) {
  Storage storage(folder.path());
  return scrVarRopas(storage);
}

// The folder is the first base and so exists before Driver is built from it; the order of the
// bases must stay.
SavedGame::SavedGame(std::string_view room, const PreparedSave& save, const Adjust& adjust)
    : Driver(prepare(*this, save, adjust)) {
  enter(room);
}

}  // namespace zorvi
