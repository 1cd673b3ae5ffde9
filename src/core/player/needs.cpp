/*
 * Keeps each need as a value with a date and works out its decay from the time elapsed, with no
 * ticking. Values are read from the file, brought up to date, clamped and written back, while
 * levels_ mirrors them for the getters. Loading must come before the other non-static calls, since
 * they reach the file and clock through game_.
 */
#include "core/player/needs.h"

#include <algorithm>
#include <cmath>

#include "platform/game.h"

namespace zorvi {
namespace {

struct NeedRow {
  Need need;
  std::string_view section;
  double minutesToEmpty, newGame;
};
// The rows follow the order of Need, because rowOf uses the enum's value as an index. A need
// drains evenly: hambre, at 480 minutes, loses 0.5 in four hours.
constexpr std::array<NeedRow, 5> kNeeds{{
    {Need::vida, "vida", 2880, 1},
    {Need::energia, "energia", 1080, 1},
    {Need::hambre, "hambre", 480, 0.3},
    {Need::diversion, "diversion", 480, 1},
    {Need::limpieza, "limpieza", 180, 1},
}};
constexpr double kMinutesToRest = 480;
constexpr double kMinutesBetweenPayingBaths = 60;
// A new pet's last bath lies so far back that its first one pays.
constexpr double kNewGameBathMinutesAgo = 70;
constexpr double kGameToll = 0.1;
// Dates are fractions of days, so a span of whole minutes can come out short by this much.
constexpr double kMinuteTolerance = 1e-6;

const NeedRow& rowOf(Need need) { return kNeeds.at(std::size_t(need)); }

// Clamps to 0..1; a value that decimal steps have brought next to a bound takes the bound.
double unit(double value) { return atMost(value, 0) ? 0 : atLeast(value, 1) ? 1 : value; }

double readUnit(const SaveFile& file, std::string_view section, std::string_view key) {
  return unit(file.number(section, key, 0));
}

constexpr std::string_view kFile = "estados.dat";

}  // namespace

void Needs::markFile(Content& content) {
  for (const NeedRow& row : kNeeds)
    content.addSaveMark({std::string(kFile), std::string(row.section), "cantidad"});
}

bool Needs::exist(Game& game) { return game.storage().file(kFile).exists(); }

SaveFile& Needs::file() const { return game_->storage().file(kFile); }

double Needs::now() const { return game_->clock().now(); }

Needs::Level Needs::read(Need need) const {
  const SaveFile& from = file();
  return {readUnit(from, rowOf(need).section, "cantidad"), from.number(rowOf(need).section, "tiempo", 0)};
}

// The result is not clamped and can leave 0 to 1. Sleep turns the drain of energy into a gain, so
// two hours asleep add 120 / 480 = 0.25.
double Needs::decayed(Need need, Level level) const {
  const double minutes = minutesBetween(level.tiempo, now());
  if (need == Need::energia && !despierto_) return level.cantidad + minutes / kMinutesToRest;
  return level.cantidad - minutes / rowOf(need).minutesToEmpty;
}

void Needs::write(Need need, double value) {
  file().set(rowOf(need).section, "cantidad", unit(value));
  // Cleanliness keeps its date here, so whoever needs a new one must set it separately.
  if (need != Need::limpieza) file().set(rowOf(need).section, "tiempo", now());
  levels_.at(std::size_t(need)) = read(need);
}

void Needs::load(Game& game) {
  game_ = &game;
  for (const NeedRow& row : kNeeds) levels_.at(std::size_t(row.need)) = read(row.need);
  despierto_ = file().integer("energia", "despierto", 1, 0, 1) == 1;
  cuerpo_ = readUnit(file(), "cuerpo", "cuerpo");
  limpiezaT_ = read(Need::limpieza).tiempo;
}

void Needs::reset() {
  const double wholeMinute = std::floor(now() * kMinutesPerDay + kMinuteTolerance);
  // Set by hand because write leaves this date alone. The 70 minutes already count as decay, so a
  // new pet shows about 1 - 70 / 180 = 0.61 cleanliness.
  file().set("limpieza", "tiempo", (wholeMinute - kNewGameBathMinutesAgo) / kMinutesPerDay);
  file().set("energia", "despierto", 1);
  file().set("cuerpo", "cuerpo", 1);
  for (const NeedRow& row : kNeeds) write(row.need, row.newGame);
  load(*game_);
}

void Needs::resetHunger() { write(Need::hambre, rowOf(Need::hambre).newGame); }

void Needs::catchUp() {
  for (const NeedRow& row : kNeeds) change(row.need, 0);
}

double Needs::current(Need need) const { return unit(decayed(need, levels_.at(std::size_t(need)))); }

double Needs::change(Need need, double gain) {
  // Clamps before adding, so time spent at empty is not held against the gain: a need that has
  // decayed to -0.4 and gains 0.3 ends at 0.3.
  write(need, unit(decayed(need, read(need))) + gain);
  return stored(need);
}

void Needs::setDespierto(bool awake) {
  // Must come before the flag changes, because decayed uses the flag to choose between draining
  // and filling.
  change(Need::energia, 0);
  despierto_ = awake;
  file().set("energia", "despierto", awake ? 1.0 : 0.0);
}

void Needs::changeCuerpo(double gain) {
  cuerpo_ = unit(readUnit(file(), "cuerpo", "cuerpo") + gain);
  file().set("cuerpo", "cuerpo", cuerpo_);
}

void Needs::soil(double loss) { write(Need::limpieza, read(Need::limpieza).cantidad - loss); }

bool Needs::wash(double gain) {
  double& cleanliness = levels_.at(std::size_t(Need::limpieza)).cantidad;
  // The file is untouched until finishBath, so rereading this need before then drops the washing
  // done so far.
  cleanliness = unit(cleanliness + gain);
  return cleanliness == 1;
}

bool Needs::finishBath() {
  const bool pays = minutesBetween(limpiezaT_, now()) + kMinuteTolerance >= kMinutesBetweenPayingBaths;
  // An unpaid bath does not restart the hour. With baths 40 minutes apart and no game or load
  // between them, the second does not pay but the third, at 80 minutes, does.
  if (pays) limpiezaT_ = now();
  // Goes before write, which reads the level back and so picks up this date.
  file().set("limpieza", "tiempo", now());
  write(Need::limpieza, 1);
  return pays;
}

void Needs::playedGame() {
  const Level cleanliness = read(Need::limpieza);
  write(Need::limpieza, decayed(Need::limpieza, cleanliness) - kGameToll);
  write(Need::diversion, decayed(Need::diversion, read(Need::diversion)) + kGameToll);
  limpiezaT_ = cleanliness.tiempo;
}

}  // namespace zorvi
