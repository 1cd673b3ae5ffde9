#pragma once

#include "games/frame/record.h"
#include "games/thief/backpacks.h"
#include "games/thief/passer_by.h"

namespace zorvi::thief {

class obj8_mujer;
class obj8_senhal;
class obj8_victimahombre;

// The player's figure. He runs right by himself, slows to a walk while a finger is held, and robs whoever he
// runs into.
class obj8_monitoladron : public Instance {
 public:
  enum class State : std::uint8_t {
    running,
    jumping,
    caught,  // by a man or a woman
    held,    // by a policeman
  };
  // His speed moves between these in steps; policemen let him pass up to the quiet speed.
  static constexpr double kRunningSpeed = 7, kWalkingSpeed = 3.8, kSpeedStep = 0.4, kQuietSpeed = 5;
  // How far ahead of himself he reaches a man and a woman.
  static constexpr double kManReach = 30, kWomanReach = 20;

  void create() override;
  void update() override;
  void draw(Canvas& canvas) override;

  State acto() const { return state_; }
  double velocidad() const { return speed_; }
  const Backpack& backpack() const { return backpack_; }
  // Whether the countdown that follows his catch has run out.
  bool muerte() const;

  void jump();
  // A man completes his catch.
  void seize();

  bool encarcelado = false;  // somebody holds him
  int pasos2 = 0;            // the run's score
  int ganomonedas = 0;
  std::array<int, kTallyKeys.size()> tallies{};

 private:
  // What he takes, and the slot that holds it afterwards.
  struct Loot {
    std::string_view slot, attachment;
  };

  void run();
  void pace();
  void animateTheft();
  void fly();
  void fall();
  void surrender();
  void meet(obj8_victimahombre& man);
  void meet(obj8_senhal& sign);
  void meet(obj8_mujer& woman);
  void earn(int coins, Tally tally);
  void animate(std::string_view animation, double speed);

  State state_ = State::running;
  std::optional<Record> dsMisionquendal;
  Backpack backpack_ = kPlainSack;
  double speed_ = kRunningSpeed;
  double salto = 0;                      // the jump's vertical speed
  std::optional<int> tiempocorrer = 10;  // frames between footsteps; none while there are none
  int conteo_correr = 30;
  std::vector<Loot> stealing_;  // what the running steal animation takes
  int pelicularobar = 0, peliculasaltando = 0, peliculaatrapar2 = 0;
  int conteo_robar2 = 0;  // frames of this run spent touching watchful men
  double conteo_parado = 0;
  bool meatraparon = false;  // the end countdown runs
  int conteomuerte2 = 0;
};

}  // namespace zorvi::thief
