/*
 * Builds trains out of separate pieces and runs the ones that do more than roll. Nothing joins the
 * pieces of a train: they stay together because each moves left by the same speed in
 * TrainPiece::update(), so an override has to call that as well. The lids also carry a luggage
 * colour and a short opening animation.
 */
#include "games/station/trains.h"

#include "games/station/scenery.h"

namespace zorvi::station {
namespace {

constexpr double kWhistleReach = 500;
constexpr double kWheelTurn = 5;
constexpr int kLidFrames = 26;

// Positions are relative to the origin given to buildTrain(). The lids lie at 1000, 1400 and 2000,
// and the five windows run from 1470 to 2070 in steps of 150.
const PieceRow kTrain[] = {
    {{"obj3_base1", 500, 190, 2}},           {{"obj3_base2", 500, 187.5, 2}},
    {{"obj3_ruedachica", 195, 393, 1}},      {{"obj3_rueda", 380, 370, 3}, 3, 125},
    {{"obj3_vagonmedio", 850, 220, 2}},      {{"obj3_uniontren", 825, 300, 2, 1.5}, 2, 445},
    {{"obj3_carritotapa", 1000, 220, 2}},    {{"obj3_carritotapa", 1400, 210, 2}, 2, 600},
    {{"obj3_vagon1", 1470, 210, 1}},         {{"obj3_vagon2", 1470, 210, 1}, 5, 150},
    {{"obj3_uniontren", 2250, 300, 2, 1.5}}, {{"obj3_vagonmedio", 2270, 210, 1}},
    {{"obj3_soporte1", 1470, 355, 1}},       {{"obj3_soporte2", 1770, 350, 1}},
};

// The engine. It whistles once, when it comes near the rider.
class obj3_base1 : public TrainPiece {
 public:
  void update() override {
    TrainPiece::update();
    // The flag is tested first, so the rider is looked up only until the whistle has blown; up to
    // then there must be a rider in the world.
    if (tocarsonidotren_ || x > all("obj3_monitoprincipal").first()->x + kWhistleReach) return;
    audio().play("sound_j3_trenpito");
    tocarsonidotren_ = true;
  }

 private:
  bool tocarsonidotren_ = false;
};

// A wheel of the engine, which turns the way it rolls.
class Wheel : public TrainPiece {
 public:
  void update() override {
    TrainPiece::update();
    angle += kWheelTurn;
  }
};

// A carriage window with one of its passengers.
class obj3_vagon2 : public TrainPiece {
 public:
  void create() override { holdFrame(random().integer(0, frameCount() - 1)); }
};

}  // namespace

// Sets the colour that micolor() dereferences, so that may be called only after creation.
void obj3_carritotapa::create() {
  micolor_ = &random().pick(kLuggageColours);
  skeleton().setAttachment("tapa", micolor_->lid);
  holdFrame(0);
}

// A bounce shows frames 0, 2 and so on up to 24 in 13 updates; then 26 wraps to 0, which ends it.
// Holding C plays the same animation without marking the lid as used.
void obj3_carritotapa::update() {
  if (input().key(letterKey('C')).held) bouncing_ = true;
  if (bouncing_) {
    holdFrame(peliculatapa_);
    peliculatapa_ = (peliculatapa_ + 2) % kLidFrames;
    bouncing_ = peliculatapa_ != 0;
  }
  TrainPiece::update();
}

void buildTrain(World& world, double origin, Headlight headlight) {
  lay(world, kTrain, origin);
  if (headlight == Headlight::on) world.spawn("obj3_luztren", origin + 200, 270, 2);
}

void addTrains(Content& content) {
  const Behaviour rolls = behaviour<TrainPiece>();
  content.addKinds({
      {"obj3_base1", kWorldPieces, "spr_j3_base1", behaviour<obj3_base1>()},
      {"obj3_base2", kWorldPieces, "spr_j3_base2", rolls},
      {"obj3_ruedachica", kWorldPieces, "spr_j3_ruedachica", behaviour<Wheel>()},
      {"obj3_rueda", kWorldPieces, "spr_j3_rueda", behaviour<Wheel>()},
      {"obj3_vagonmedio", kWorldPieces, "spr_j3_vagonmedio", rolls},
      {"obj3_uniontren", kWorldPieces, "spr_j3_uniontren", rolls},
      {"obj3_carritotapa", kWorldPieces, "spr_j3_carritotapa", behaviour<obj3_carritotapa>()},
      {"obj3_vagon1", kWorldPieces, "spr_j3_vagon1", rolls},
      {"obj3_vagon2", kWorldPieces, "spr_j3_vagon2", behaviour<obj3_vagon2>()},
      {"obj3_soporte1", kWorldPieces, "spr_j3_soporte1", rolls},
      {"obj3_soporte2", kWorldPieces, "spr_j3_soporte2", rolls},
      {"obj3_luztren", kWorldPieces, "spr_j3_luztren", behaviour<TrainPiece>(kWhite)},
  });
}

}  // namespace zorvi::station
