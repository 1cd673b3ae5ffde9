#pragma once

#include "games/thief/passer_by.h"

namespace zorvi::thief {

// A woman with a purse. She catches a thief who touches her while her sign is up.
class obj8_mujer : public PasserBy {
 public:
  // The frames of her timer in which she is alert.
  static constexpr double kAlertFrom = 20, kAlertTo = 52;

  void create() override;
  void update() override;

  bool sepuederobarmujer2() const { return free_; }
  bool robar1vez() const { return robbed_; }

  // Her answers: she loses her purse and walks on, or she catches the thief.
  void trip();
  void grab();

  Headwear random_pelo;

 private:
  enum class State : std::uint8_t { walking, stumbling, catching, holding };

  void showSign();

  State acto = State::walking;
  double pelicula_ = 0;  // the frame of her stumble or catch
  bool free_ = true, robbed_ = false;
};

}  // namespace zorvi::thief
