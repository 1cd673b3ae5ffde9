#include "games/station/run.h"

#include "games/frame/coin_patterns.h"
#include "games/frame/ending.h"
#include "games/frame/pieces.h"
#include "games/frame/run_camera.h"
#include "games/station/carts.h"
#include "games/station/rider.h"
#include "games/station/scenery.h"
#include "games/station/trains.h"

namespace zorvi::station {
namespace {

// Each of the first walkers stands at one of two distances from the camera.
constexpr std::array<std::array<double, 2>, 6> kFirstWalkers{
    {{500, 600}, {800, 900}, {1500, 1600}, {2400, 2600}, {2800, 3000}, {3700, 4000}}};
constexpr double kFirstTrainX = 2000, kTrainAhead = 3000, kWalkerAhead = 1000;

constexpr double kScoreDepth = -6;  // in front of the coin screen's darkness
constexpr ScorePlate kScorePlate{.colour = kWhite, .picture = "spr_j3_marquito"};
// The rider's highest bounces take it behind the plate, which fades to let it show.
constexpr double kBehindPlateY = 85, kPlateFadeReach = 140, kFaintestPlate = 0.15;
constexpr double kHighestEye = 210, kLowestEye = 270;
constexpr double kPullBackPerSpeed = 40, kFastestPullingBack = 25, kClosingSpeed = 10, kClosestAtEnd = -420;

const EndingForm& endingForm() {
  static const EndingForm form{
      .mapPrefix = "obj3_",
      .mapPicture = "spr_j3_mapa",
      .framesAfterMap = 120,
      .dark = "obj3_fondonegro",
      .panel = "obj3_fondomoneda",
      .retry = "obj3_botonmoneda2",
      .reward = "obj3_botonmoneda",
      .pile = "obj3_montonmoneda1",
      .shine = "obj3_brillo",
      .pileY = 0,
      .shineSpeed = 2,
      .retryClick = Click::onAction,
      .rewardForm = {.amount =
                         [](Game& game) { return game.world().first<obj3_monitoprincipal>()->ganomonedas(); },
                     .tap = {.click = Click::onAction}},
  };
  return form;
}

// Keeps the rider in the middle, pulls back as it speeds up, and closes in again after its death.
class obj3_camara : public RunCamera {
 public:
  obj3_camara()
      : RunCamera({.follows = "obj3_monitoprincipal",
                   .lead = 0,
                   .shakeStep = 40,
                   .firstShakePhase = 180,
                   .keyStep = 10}) {}

 private:
  void steer() override {
    // Each shake that a lid cuts short leaves an offset, and a long run's would carry the view off the
    // scenery.
    if (!game().developer()) y = std::clamp(y, kHighestEye, kLowestEye);
    const RiderMotion& rider = first<obj3_monitoprincipal>()->motion();
    const double subirz = -kPullBackPerSpeed * rider.impulsox();
    if (rider.murio()) {
      if (z <= kClosestAtEnd) z += kClosingSpeed;
    } else if (below(rider.impulsox(), kFastestPullingBack) && above(z, subirz)) {
      z -= 1;
    }
  }
};

// The run's controller: it builds the station ahead of the camera, shows the score, and ends the run.
class obj3_creadorobjetos : public Instance {
 public:
  void create() override {
    const Person person = anybody();
    for (const auto& places : kFirstWalkers) sendWalker(world(), person, cameraX() + random().pick(places));
    layFirstStretch(world());
    buildTrain(world(), kFirstTrainX, Headlight::off);
  }

  void update() override {
    const double camera = cameraX();
    cullBehind(world(), kWorldPieces, camera);
    if (rider().motion().stopped()) ending_.step(world(), rider().bestBeforeRun(), rider().pasos2());

    if (floor_.extend(world(), camera)) {
      const Person person = anybody();
      sendWalker(world(), person, camera + kWalkerAhead + random().real(0, 1000));
    }
    for (SceneryBand& band : bands_) band.extend(world(), camera);
    if (trains_.due(camera)) buildTrain(world(), camera + kTrainAhead, Headlight::on);
    if (coins_.due(camera)) layCoins(camera);
  }

  void drawOverlay(Canvas& canvas) override {
    const double apart = std::abs(world().onScreen(rider(), rider().position()).y - kBehindPlateY);
    kScorePlate.draw(canvas, rider().bestBeforeRun(), rider().pasos2(),
                     std::clamp(apart / kPlateFadeReach, kFaintestPlate, 1.0));
  }

 private:
  const obj3_monitoprincipal& rider() const { return *first<obj3_monitoprincipal>(); }
  double cameraX() const { return first<obj3_camara>()->x; }
  Person anybody() const { return random().choose({Person::man, Person::woman}); }

  void layCoins(double camera) const {
    const CoinPattern& pattern = anyCoinPattern(random());
    hangCoins(world(), "obj3_moneda", 0.5, pattern, camera, anyCoinLift(random()));
  }

  SceneryBand floor_ = SceneryBand::floor();
  std::array<SceneryBand, 3> bands_{SceneryBand::arches(), SceneryBand::backWall(), SceneryBand::nearPipes()};
  Spawner trains_{5000, 3}, coins_{1200, 3};
  RunEnding ending_{endingForm()};
};

}  // namespace

void addRun(Content& content) {
  addScenery(content);
  addTrains(content);
  addWalkers(content);
  addCarts(content);
  addRider(content);
  addRunEnding(content, endingForm());
  content.addKinds({
      {"obj3_moneda", kWorldPieces, "spr_j3_moneda"},
      {"obj3_camara", "", "", behaviour<obj3_camara>()},
      {"obj3_creadorobjetos", "", "", behaviour<obj3_creadorobjetos>()},
  });
  content.addRoom({"roomj3_juego",
                   {{"audio_juegos"},
                    {"obj3_monitoprincipal", 427, 430, -5},
                    {"obj3_camara"},
                    {"obj3_creadorobjetos", 0, 0, kScoreDepth}}});
}

}  // namespace zorvi::station
