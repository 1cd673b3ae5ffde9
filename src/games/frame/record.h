// A run game's record: its best score, missions and gear, as one serialised map in a file of its own.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/data_map.h"

namespace zorvi {

class Game;
struct Content;

inline constexpr int kMissionSlots = 4;
inline constexpr int kGearCount = 8;

// Whether a mission counts over all runs (under its counter's key) or in the best one (that key and "2").
enum class Counted : std::uint8_t { total, bestRun };

struct Mission {
  std::string icon, counter;
  Counted counted = Counted::total;
  int target = 0;
  int step = 0;  // what each level of the mission's kind adds to the target
};

struct KindRange {
  int first = 0, last = 0;
};

struct RecordForm {
  std::string file, section, key;
  std::string bestKey = "Mejorrecord";
  std::string selectedKey;            // empty for a game without gear
  std::vector<std::string> gearKeys;  // the owned-item keys, in the shop's order
  std::vector<Mission> missions;      // by kind; empty for a game without missions
  std::array<KindRange, kMissionSlots> slotKinds{};
  bool countsClaims = false;           // a claim raises its kind's level
  std::vector<std::string> spareKeys;  // written as 0, and read by nothing
};

// Declares that the record's file without its map holds nothing of its own.
void markRecordFile(Content& content, const RecordForm& form);

// Reads the record, creating it if need be. A key that is missing or out of range takes its default. Every
// writer reads the file afresh, changes its own keys and writes the whole map back.
class Record {
 public:
  // The form must outlive the record.
  Record(Game& game, const RecordForm& form);

  int number(std::string_view key) const;
  int best() const { return number(form_->bestKey); }
  std::optional<int> selectedGear() const;
  bool owns(int gear) const { return number(form_->gearKeys.at(gear)) == 1; }

  int missionKind(int slot) const;
  const Mission& mission(int slot) const { return form_->missions.at(missionKind(slot)); }
  int target(int slot) const;
  int progress(int slot) const;
  bool claimed(int slot) const;
  int claimedCount() const;
  // Whether the prize waits to be taken.
  bool prizeDue() const;

  void update(const std::function<void(DataMap&)>& change);
  void add(std::string_view key, int count);
  // Keeps the greater of what is stored and `value`.
  void raise(std::string_view key, int value);
  void raiseBest(int score) { raise(form_->bestKey, score); }
  // Marks the gear as owned, and selects it.
  void takeGear(int gear);
  void claim(int slot);
  // Clears counters, claims and the best score, and draws four new missions.
  void startNewMissions();

 private:
  // The keys that the prize puts back to 0.
  std::vector<std::string> progressKeys() const;
  void drawMission(int slot);
  void fillDefaults();

  Game* game_;
  const RecordForm* form_;
  DataMap map_;
};

}  // namespace zorvi
