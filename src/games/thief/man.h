#pragma once

#include "games/thief/passer_by.h"

namespace zorvi::thief {

// A man with a wallet. His sign goes down for a while in every turn of his timer, and comes back
// suspicious and watchful by turns.
class obj8_victimahombre : public PasserBy {
 public:
  enum class Guard : std::uint8_t {
    down,        // he can be robbed freely
    watchful,    // he catches the thief
    suspicious,  // he can be robbed, but gives chase
  };
  // The frames of his timer in which his sign is hidden.
  static constexpr double kHiddenFrom = 10, kHiddenTo = 40;

  void create() override;
  void update() override;

  Guard sepuederobar() const { return guard_; }
  bool perseguir() const { return state_ == State::chasing; }
  // Whether he has already answered the thief.
  bool ocupado() const { return state_ != State::walking; }

  // His answers: he walks on none the wiser, he stumbles and then chases, or he catches the thief.
  void trip();
  void notice();
  void grab();

  Headwear random_sombrero;
  bool robarunavez = false;  // the thief has had his try at this wallet

 private:
  enum class State : std::uint8_t { walking, robbed, chasing, catching, stopped };

  void dress();
  void walk();
  void stumble();
  void chase();
  void pounce();
  void stop();
  void handOver();
  void makeSigns();
  void showSign();

  State state_ = State::walking;
  Guard guard_ = Guard::watchful;
  Guard showing_ = Guard::suspicious;  // what the sign's picture means
  bool nextPictureDue_ = true;         // the picture changes once each time the sign is hidden
  int frames_ = 0;                     // in this state
  int conteo_random_telefono = 0;
  std::optional<int> gesture_, tropezon_, handOver_;  // the frames of each, while it runs
};

}  // namespace zorvi::thief
