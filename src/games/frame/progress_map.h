#pragma once

#include <string>
#include <vector>

#include "platform/game.h"

namespace zorvi {

// Adds the map's kinds under a game's prefix, such as "obj0_".
void addProgressMap(Content& content, const std::string& prefix, const std::string& tilePicture);

// The winding path that fills up to a run's score, with a flag there and another at the best before it.
class ProgressMap : public Instance {
 public:
  static constexpr int kSegments = 26;

  static ProgressMap& show(World& world, const std::string& prefix, int best, int score);

  ProgressMap(std::string prefix, int best, int score);
  void create() override;
  void update() override;
  void drawOverlay(Canvas& canvas) override;
  void destroyed() override;

  // The path has filled as far as it will.
  bool terminomapa() const { return terminomapa_; }

 private:
  Instance& piece(const char* kind, Vec2 at, double atDepth);
  Handle<> flag(const char* kind, int value);
  void scroll();
  void fill();

  std::string prefix_;
  int best_, score_;
  std::vector<Handle<>> tiles_, gif_, flags_;
  Handle<> frame_;
  double velocidadmapa_ = 1;
  int filling_ = 0;
  bool moving_ = false, terminomapa_ = false;
};

}  // namespace zorvi
