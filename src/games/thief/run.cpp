/*
 * Runs a round from the first passer-by to the coin screen. create() sets up the meter, the record
 * and the street; update() then culls behind the camera, lays street ahead and sends in walkers.
 * Once the thief's muerte() is true it stays true, so end() is called on every further update.
 */
#include "games/thief/run.h"

#include "core/text.h"
#include "games/frame/pieces.h"
#include "games/frame/run_camera.h"
#include "games/thief/jump_meter.h"
#include "games/thief/street_thief.h"

namespace zorvi::thief {
namespace {

constexpr int kPasserByEvery = 120;
constexpr double kPasserByLead = 1200, kKeptAheadOfCamera = 2000;
constexpr std::array kPassersBy{"obj8_victimahombre", "obj8_policia", "obj8_mujer", "obj8_victimahombre",
                                "obj8_mujer"};

}  // namespace

void obj8_creadorobjetos::create() {
  // The button is given the meter, and the meter's rate comes from the thief's backpack, so the
  // thief must be there first.
  auto& meter = spawn<obj8_termometro>(40, 347, -10, first<obj8_monitoladron>()->backpack().meterRate);
  spawn<obj8_botonsalto>(40, 400, -11, meter);
  random().reseed();
  mejor_record2 = dsMisionquendal.emplace(game(), runRecordForm()).best();
  spawn("obj8_victimahombre", kPasserByLead, kStreetLine, kStreetDepth);
  street_.emplace(game());
  spawn("obj8_marquito", 427, 30, -15);
}

void obj8_creadorobjetos::update() {
  const auto& thief = *first<obj8_monitoladron>();
  if (thief.muerte()) end(thief);
  const double cameraX = first<RunCamera>()->x;
  cullBehind(world(), "obj8_padreobjetos", cameraX);
  street_->extend(cameraX);
  sendPassersBy(cameraX);
}

void obj8_creadorobjetos::drawOverlay(Canvas& canvas) {
  const ScorePlate plate{
      .colour = kWhite, .picture = nullptr, .bestColour = all("obj8_busted").any() ? kLightYellow : kBlack};
  plate.draw(canvas, mejor_record2, first<obj8_monitoladron>()->pasos2);
}

// The best score is saved as the map comes up, and the run's other bests with the coin screen.
void obj8_creadorobjetos::end(const obj8_monitoladron& thief) {
  dsMisionquendal->raiseBest(thief.pasos2);
  // The banner and the tallies wait until step() returns true. mejor_record2 still holds the best
  // from before this run.
  if (!ending_.step(world(), mejor_record2, thief.pasos2)) return;
  spawn("obj8_busted", 427, 85, -10);
  for (std::size_t tally = 0; tally < kTallyKeys.size(); ++tally) {
    dsMisionquendal->raise(std::string(kTallyKeys[tally]) + "2", thief.tallies[tally]);
  }
}

// They keep coming when the camera has stopped, and then walk away to the right.
void obj8_creadorobjetos::sendPassersBy(double cameraX) {
  for (PasserBy& walker : all<PasserBy>()) {
    // With the camera at rest, a policeman walking 2 an update covers the 800 from 1200 to 2000 in
    // 400 updates and is then removed.
    if (walker.x > cameraX + kKeptAheadOfCamera) walker.destroy();
  }
  // The counter starts at 45, so the first walker comes on the 75th update and the next ones every
  // 120.
  if (++conteo_civiles < kPasserByEvery) return;
  conteo_civiles = 0;
  spawn(random().pick(kPassersBy), cameraX + kPasserByLead, kStreetLine, kStreetDepth);
}

}  // namespace zorvi::thief
