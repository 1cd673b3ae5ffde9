/*
 * Flies the pet through whole runs and checks speed, life, shield, rivals, the broom shop and what
 * is saved. Each test starts in the menu, so takeOff has to come before anything that needs the
 * flyer or the run. Tests put rings, balls and coins right on the pet and step a frame, while
 * cruise keeps it in the air and clears other objects away. Once a run is over the coin screen
 * follows, and there the score and coins are stored.
 */
#include <gmock/gmock.h>

#include "games/flight/flyer.h"
#include "games/flight/run.h"
#include "support/saves.h"

namespace zorvi::flight {
namespace {

constexpr Vec2 kSky{427, 300};

// A flight, entered from its menu.
class Flight : public SavedGame {
 public:
  explicit Flight(std::uint64_t seed = 1, int wallet = 0)
      : SavedGame("roomj9_menu", {.monedas = wallet},
                  [=](DriveOptions& options) { options.game.seed = seed; }) {
    step(60);
  }

  void takeOff() {
    tap("obj9_botonplay");
    ASSERT_EQ(room(), "roomj9_juego");
  }
  obj9_monitoprincipal& flyer() { return *world().first<obj9_monitoprincipal>(); }
  obj9_creadorobjetos& run() { return *world().first<obj9_creadorobjetos>(); }
  double life() { return one("obj9_barravida2").xscale; }

  // Keeps to the middle of the band, with nothing in the way, for as long as the condition holds.
  int cruiseWhile(const std::function<bool()>& condition) {
    // Gives the number of frames flown while the condition held; the cap of 3000 ends the loop if
    // it never fails. Objects are removed before each step, so something a test has put down must
    // get its own step first, or it is gone before it can touch anything.
    int frames = 0;
    for (; frames < 3000 && condition(); ++frames) {
      for (const char* kind : {"obj9_argollaatras", "obj9_padrebolas", "obj9_moneda"})
        world().all(kind).destroy();
      // y grows downwards, so the finger is down while the pet is below 240, which makes it climb,
      // and up again once it is above.
      hand().hold(flyer().y > 240, kSky);
      step();
    }
    return frames;
  }
  void cruise(int frames) {
    // The lambda counts its own copy of the argument down, so cruise(3) runs three frames and a
    // fourth check ends it.
    cruiseWhile([&] { return frames-- > 0; });
  }
  Instance& put(std::string_view kind, double ahead = 0) {
    return world().spawn(kind, flyer().x + ahead, flyer().y - 12, 0);
  }
  // One frame in a ring.
  void touchRing() {
    // The ring is taken away after its frame, so that a later frame cannot count the same one
    // again.
    const Handle<> ring = put("obj9_argollaatras");
    step();
    ring.destroy();
  }
  bool reachCoinScreen() {
    return stepUntil([&] { return count("obj9_botonmoneda1") > 0; }, 2000);
  }
  int stored(std::string_view key) {
    // The storage is opened anew on the save folder, so this gives what was written to disk, not
    // what the running game holds.
    return Storage(folder().path())
        .file("juegovelmora.txt")
        .map("cantidadrecord", "ds_maprecords")
        .integer(key, -1, -11, 1000);
  }
};

TEST(Flight, TheAutomaticPlayerPassesThirtyHoopsOnMostSeedsWithFewInstancesAlive) {
  int good = 0;
  for (int seed = 1; seed <= 6; ++seed) {
    Flight game(seed);
    game.takeOff();
    // Gives each seed up to 12 * 300 = 3600 frames and checks the counts between stretches, for as
    // long as the run goes on.
    for (int stretch = 0; stretch < 12 && !game.autoPlay(300); ++stretch) {
      EXPECT_LT(game.world().all().count(), 160);
      EXPECT_THAT(game.count("obj9_voladorbot"), testing::AllOf(testing::Ge(4), testing::Le(7)));
    }
    good += game.run().pasos2 >= 30 ? 1 : 0;
  }
  EXPECT_GE(good, 5);
}

TEST(Flight, SpeedsTurnQuicklyAndReachTheirCapsInTheCountedFrames) {
  for (const auto& [climbing, frames, cap] : {std::tuple{true, 36, -8.0}, {false, 26, 6.0}}) {
    Glide glide;
    // All frames before the last must stay clear of the cap, so the cap is reached in exactly the
    // listed frame, the 36th when climbing and the 26th when sinking.
    for (int frame = 1; frame < frames; ++frame)
      EXPECT_LT(std::abs(glide.steer(climbing)), std::abs(cap) - 0.1);
    EXPECT_NEAR(glide.steer(climbing), cap, 1e-9);
    EXPECT_NEAR(glide.steer(climbing), cap, 1e-9);
    // Turning round takes one unit off the speed in the first frame: -8 becomes -7, and 6 becomes
    // 5.
    EXPECT_NEAR(glide.steer(!climbing), cap - sign(cap), 1e-9);
  }
}

TEST(Flight, ABallTheEmptyBarAndEitherEdgeEachEndTheRun) {
  const std::vector<std::pair<const char*, std::function<void(Flight&)>>> endings{
      {"ball",
       [](Flight& game) {
         game.put("obj9_bola");
         // The finger stays down, which would normally make the pet climb, so ending low shows
         // that the hit took control away.
         game.hand().down(kSky);
         game.step(90);
         EXPECT_GE(game.flyer().y, 550);
         EXPECT_EQ(game.heard("sound_j9_golpe"), 1);
       }},
      {"bar",
       [](Flight& game) { EXPECT_NEAR(game.cruiseWhile([&] { return !game.run().murio; }), 1490, 3); }},
      {"floor", [](Flight& game) { game.step(95); }},
      {"ceiling",
       [](Flight& game) {
         game.hand().down(kSky);
         game.step(80);
         EXPECT_LE(game.flyer().y, -300);
       }},
  };
  for (const auto& [name, end] : endings) {
    SCOPED_TRACE(name);
    Flight game;
    game.takeOff();
    end(game);
    ASSERT_TRUE(game.run().murio);
    const double x = game.flyer().x;
    game.step();
    EXPECT_EQ(game.count("obj9_gif"), 26);
    ASSERT_TRUE(game.reachCoinScreen());
    EXPECT_EQ(game.count("obj9_gif"), 0);
    // The pet must not drift forward between the end of the run and the coin screen.
    EXPECT_EQ(game.flyer().x, x);
  }
}

TEST(Flight, AHoopScoresAndRefillsOnceForEachBoost) {
  Flight game;
  game.takeOff();
  game.touchRing();
  game.cruise(30);
  EXPECT_EQ(game.run().pasos2, 1);
  EXPECT_LT(game.life(), 1) << "a bar that is nearly full takes nothing";

  game.cruiseWhile([&] { return game.life() > 0.7; });
  game.touchRing();
  game.cruise(3);
  // This ring comes four frames after the last, within the same boost, so it gives a sound but
  // neither a point nor life.
  game.touchRing();
  game.cruise(2);
  EXPECT_EQ(game.run().pasos2, 2);
  // One refill lifts the bar from about 0.7 to 0.8; a second of the same size would have brought
  // it near 0.9.
  EXPECT_NEAR(game.life(), 0.8, 0.01);
  EXPECT_EQ(game.heard("sound_j9_argolla"), 3);
}

TEST(Flight, TheShieldBurstsBallsAndGuardsThePetUntilItFades) {
  Flight game;
  game.takeOff();
  game.touchRing();
  const Handle<> ahead = game.put("obj9_bola2", 80), behind = game.put("obj9_bola2", -15);
  game.step();
  EXPECT_FALSE(ahead);
  EXPECT_TRUE(behind);
  // The plain broom shields for 20 frames. With the ring's own frame and the step above, 22 have
  // passed after this, so the next ball must hurt. The cruise also removes the ball left behind.
  game.cruise(20);
  EXPECT_EQ(game.heard("sound_j9_golpe"), 0);
  game.put("obj9_bola2");
  game.step(2);
  EXPECT_EQ(game.heard("sound_j9_golpe"), 1);
}

TEST(Flight, ABallKnocksARivalOutOfTheSky) {
  Flight game;
  game.takeOff();
  const Handle<> rival = game.one("obj9_voladorbot");
  game.world().spawn("obj9_bola", rival->x, rival->y - 15, 0);
  game.step(2);
  EXPECT_TRUE(rival->skeleton().playing("chocando"));
  // Cruising keeps the pet alive meanwhile, and the handle turns false once the rival has been
  // removed.
  EXPECT_LE(game.cruiseWhile([&] { return bool(rival); }), 101);
  game.step();
  EXPECT_GE(game.count("obj9_voladorbot"), 6);
}

TEST(Flight, ABoughtBroomBoostsHarderAndShieldsLonger) {
  struct Case {
    int wallet;
    const char *flown, *trail;
    double peak;
    int shieldFrames, coinsLeft;
  };
  // The broom costs 1500, so a wallet of 1499 buys nothing and keeps its coins, and one of 1500
  // ends at 0. The checks below use that 0 as the sign of a purchase.
  for (const Case& bought : {Case{1499, "spr_j3_escoba", "spr_j3_estela0", 10.5, 20, 1499},
                             {1500, "spr_j3_escobacafe", "spr_j3_estela2", 13.35, 27, 0}}) {
    Flight game(1, bought.wallet);
    game.tap("obj9_botonescoba");
    game.tap(Vec2{653, 368});
    EXPECT_EQ(game.coins(), bought.coinsLeft);
    EXPECT_EQ(game.stored("escobaseleccionada"), bought.coinsLeft == 0 ? 2 : -11);
    game.tap("obj9_x4");
    game.takeOff();
    EXPECT_EQ(game.one("obj9_escoba").sprite()->name, bought.flown);
    game.step();
    EXPECT_EQ(game.world().all("obj9_burbujasroja").first()->sprite()->name, bought.trail);

    game.touchRing();
    double peak = 0;
    const int frames = game.cruiseWhile([&] {
      // The condition runs once before each frame, which makes it the place to sample the boost.
      peak = std::max(peak, game.flyer().glide().impulsox);
      return game.flyer().shielded();
    });
    EXPECT_NEAR(peak, bought.peak, 0.06);
    // The frame spent in touchRing is shielded too, so 19 cruised frames make 20 and 26 make 27.
    EXPECT_EQ(1 + frames, bought.shieldFrames);
  }
}

TEST(Flight, TheCoinScreenPaysKeepsTheBestScoreAndOffersAnotherRun) {
  Flight game;
  game.takeOff();
  game.put("obj9_moneda");
  game.put("obj9_moneda");
  game.step();
  game.touchRing();
  game.cruise(20);
  // Without the finger the pet sinks to the floor, which ends the run.
  game.hand().up();
  ASSERT_TRUE(game.stepUntil([&] { return game.run().murio; }, 200));
  const int score = game.run().pasos2;
  ASSERT_GE(score, 1);

  // A coin and a ring after the end must change nothing: the wallet gets 2 coins and not 3, and
  // the score stays as it was read above.
  game.put("obj9_moneda");
  game.touchRing();
  EXPECT_EQ(game.stored("Mejorrecord"), 0);
  ASSERT_TRUE(game.reachCoinScreen());
  EXPECT_EQ(game.stored("Mejorrecord"), score) << "nothing counts once the run is over";
  EXPECT_EQ(game.coins(), 2);

  // A long wait shows that the number of instances does not keep growing while the coin screen
  // stands.
  game.step(5000);
  EXPECT_LT(game.world().all().count(), 130);
  game.tap("obj9_botonmoneda2");
  EXPECT_FALSE(game.run().murio);
  EXPECT_THAT(game.texts(), testing::ElementsAre(std::to_string(score), "0"));
  // Nobody steers the second run, so it ends soon and its score must not replace the better one on
  // disk.
  ASSERT_TRUE(game.reachCoinScreen());
  EXPECT_EQ(game.stored("Mejorrecord"), score) << "a worse run leaves the best";
}

TEST(Flight, LeavingInMidFlightKeepsNothing) {
  Flight game;
  game.takeOff();
  game.put("obj9_moneda");
  game.touchRing();
  // The back key leaves before the coin screen, the place where score and coins are stored, so
  // both the ring and the coin are lost.
  game.key(Key::back);
  EXPECT_EQ(game.room(), "roomj9_menu");
  EXPECT_EQ(game.stored("Mejorrecord"), 0);
  EXPECT_EQ(game.coins(), 0);
  game.step(60);
  game.tap("obj9_botonhouse");
  EXPECT_EQ(game.room(), "room_juegos");
}

}  // namespace
}  // namespace zorvi::flight
