/*
 * Keeps a run game's saved numbers in one map and makes every change go through update(). That
 * call reads the file again, repairs missing or out-of-range keys, applies the change and writes
 * only if the map now differs. The getters read the copy from the last update, so a change made
 * through another Record shows only after this one updates.
 */
#include "games/frame/record.h"

#include "platform/game.h"

namespace zorvi {
namespace {

// Lies outside the valid ranges of gear and mission kinds, so as a default it tells a missing or
// bad value from a real 0.
constexpr int kNone = -11;
constexpr int kLevels = 25;
constexpr int kMostCounted = 10'000'000;
constexpr std::string_view kAllDone = "completotodaslasmisiones";

std::string kindKey(int slot) { return "Mi_mision" + std::to_string(slot); }
std::string claimKey(int slot) { return "Misioncompleta" + std::to_string(slot); }
std::string levelKey(int kind) { return "cantfinal_" + std::to_string(kind); }

}  // namespace

void markRecordFile(Content& content, const RecordForm& form) {
  content.addSaveMark({form.file, form.section, form.key});
}

Record::Record(Game& game, const RecordForm& form) : game_(&game), form_(&form) {
  update([](DataMap&) {});
}

int Record::number(std::string_view key) const { return map_.integer(key, 0, 0, kMostCounted); }

std::optional<int> Record::selectedGear() const {
  const int gear = map_.integer(form_->selectedKey, kNone, 0, kGearCount - 1);
  return gear == kNone ? std::nullopt : std::optional(gear);
}

int Record::missionKind(int slot) const { return number(kindKey(slot)); }

// The level belongs to the mission's kind, not to the slot: a target of 20 with a step of 5 asks
// for 35 at level 3.
int Record::target(int slot) const {
  return mission(slot).target + mission(slot).step * number(levelKey(missionKind(slot)));
}

int Record::progress(int slot) const {
  const Mission& asked = mission(slot);
  return number(asked.counted == Counted::total ? asked.counter : asked.counter + "2");
}

bool Record::claimed(int slot) const { return number(claimKey(slot)) == 1; }

int Record::claimedCount() const {
  int count = 0;
  for (int slot = 0; slot < kMissionSlots; ++slot) count += claimed(slot) ? 1 : 0;
  return count;
}

bool Record::prizeDue() const { return claimedCount() == kMissionSlots; }

// Levels are among these keys, so a new set of missions starts again from its base targets. The
// kinds drawn for the slots are not, as drawMission() replaces them.
std::vector<std::string> Record::progressKeys() const {
  std::vector<std::string> keys{form_->bestKey};
  if (form_->missions.empty()) return keys;
  keys.insert(keys.end(), {"sumarecord", std::string(kAllDone)});
  for (const Mission& kind : form_->missions) keys.insert(keys.end(), {kind.counter, kind.counter + "2"});
  for (int slot = 0; slot <= kMissionSlots; ++slot) keys.push_back(claimKey(slot));
  for (int kind = 0; kind < kLevels; ++kind) keys.push_back(levelKey(kind));
  return keys;
}

void Record::drawMission(int slot) {
  map_.set(kindKey(slot), game_->random().integer(form_->slotKinds[slot].first, form_->slotKinds[slot].last));
}

void Record::fillDefaults() {
  for (const auto& keys : {progressKeys(), form_->gearKeys, form_->spareKeys}) {
    for (const std::string& key : keys) map_.set(key, number(key));
  }
  if (!form_->selectedKey.empty()) map_.set(form_->selectedKey, selectedGear().value_or(kNone));
  const int kinds = int(form_->missions.size());
  for (int slot = 0; kinds > 0 && slot < kMissionSlots; ++slot) {
    // A stored kind is kept while it is valid; drawing on every update would keep swapping the
    // player's missions.
    if (map_.integer(kindKey(slot), kNone, 0, kinds - 1) == kNone) drawMission(slot);
  }
}

void Record::update(const std::function<void(DataMap&)>& change) {
  SaveFile& file = game_->storage().file(form_->file);
  map_ = file.map(form_->section, form_->key);
  // Copied before the defaults go in, so that filling them counts as a change and gets saved.
  const DataMap stored = map_;
  fillDefaults();
  change(map_);
  if (map_ != stored) file.set(form_->section, form_->key, map_);
}

void Record::add(std::string_view key, int count) {
  // Capped because number() takes a larger stored value as out of range and reads it as 0.
  update([&](DataMap& map) { map.set(key, std::min(number(key) + count, kMostCounted)); });
}

void Record::raise(std::string_view key, int value) {
  if (value <= number(key)) return;
  // Compared again because the file has just been reread and may hold more than the copy tested
  // above.
  update([&](DataMap& map) { map.set(key, std::max(number(key), value)); });
}

void Record::takeGear(int gear) {
  update([&](DataMap& map) {
    map.set(form_->gearKeys.at(gear), 1);
    map.set(form_->selectedKey, gear);
  });
}

void Record::claim(int slot) {
  update([&](DataMap& map) {
    map.set(claimKey(slot), 1);
    const std::string level = levelKey(missionKind(slot));
    if (form_->countsClaims) map.set(level, number(level) + 1);
  });
}

void Record::startNewMissions() {
  update([&](DataMap& map) {
    for (const std::string& key : progressKeys()) map.set(key, 0);
    for (int slot = 0; slot < kMissionSlots; ++slot) drawMission(slot);
  });
}

}  // namespace zorvi
