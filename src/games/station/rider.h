#pragma once

#include <map>
#include <string>

#include "games/frame/coin_sounds.h"
#include "games/frame/record.h"
#include "games/station/rider_motion.h"
#include "platform/game.h"

namespace zorvi::station {

// The player: the pet on its broom. It bounces, picks up coins, and keeps the record up to date.
class obj3_monitoprincipal : public Instance {
 public:
  void create() override;
  void update() override;

  const RiderMotion& motion() const { return motion_; }
  int pasos2() const { return pasos2_; }
  int ganomonedas() const { return ganomonedas_; }
  int bestBeforeRun() const { return bestBeforeRun_; }

 private:
  // Plays a sound in the first frame of each contact.
  struct ContactSound {
    const char* sound;
    bool touching = false;

    void hear(Audio& audio, bool touchingNow);
  };

  void meetSuitcases();
  void meetCartSides();
  void meetLids();
  void meetCoins();
  void count(const char* counter);
  void saveBests();

  RiderMotion motion_;
  std::optional<Record> record_;
  std::map<std::string, int> counted_;  // this run's bounces, by the record's counter
  int pasos2_ = 0, ganomonedas_ = 0, bestBeforeRun_ = 0;
  int conteo_queja_ = 0;  // frames until the pet complains of its crash
  ContactSound floorSound_{"sound_j3_golpepiso"}, suitcaseSound_{"sound_j3_maleta"},
      lidSound_{"sound_j3_tapa"};
  CoinSounds coinSounds_;
};

void addRider(Content& content);

}  // namespace zorvi::station
