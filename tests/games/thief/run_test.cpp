/*
 * Checks the thief's run: what each passer-by pays or punishes according to the sign above them,
 * how thefts reach the record, how the jump works and how a catch leads to the coin screen and a
 * retry. Most cases use meet(), which empties the street, places one passer-by and stops their
 * timer at a chosen frame, so the sign cannot change while the thief approaches. Longer cases
 * leave the street to the game and watch that instances do not pile up.
 */
#include <map>

#include "games/thief/jump_meter.h"
#include "thief_game.h"

namespace zorvi::thief {
namespace {

using State = obj8_monitoladron::State;

constexpr const char* kRun = "roomj8_juego";
constexpr const char* kMan = "obj8_victimahombre";
constexpr const char* kWoman = "obj8_mujer";
constexpr const char* kPoliceman = "obj8_policia";
// Frames of the timers.
constexpr double kManUnaware = 25, kManAware = 45, kWomanFree = 60, kWomanAlert = 30;

// A man's first sign after a hidden spell is the watchful one.
PasserBy& meetWatchfulMan(ThiefGame& game) {
  PasserBy& man = game.meet(kMan, kManUnaware);
  // One frame with the sign hidden has to pass first. A man held at the aware frame from the start
  // shows the suspicious sign instead, which pays a coin.
  game.step();
  man.loading->holdFrame(kManAware);
  return man;
}

TEST(ThiefRun, TheAutomaticPlayerScoresThirtyAndJumps) {
  for (const int seed : {1, 2, 3}) {
    ThiefGame game(kRun, {}, seed);
    EXPECT_FALSE(game.autoPlay(5000)) << seed;
    EXPECT_GE(game.thief().pasos2, 30) << seed;
    EXPECT_GT(game.heard("sound_j8_saltar"), 0) << seed;
    EXPECT_LT(game.world().all().count(), 320) << seed;
  }
}

// The thief comes before the run's controller, so a record that neither finds is written with his missions,
// which the menu keeps.
TEST(ThiefRun, ARecordFirstWrittenInThePlayRoomStartsWithTheThiefsMissions) {
  ThiefGame game(kRun);
  game.key(Key::back);
  ASSERT_EQ(game.room(), "roomj8_menu");
  // The thief's own missions are numbered from 7, so slot 0 holds 7, slot 1 holds 8 and so on.
  for (int slot = 0; slot < kMissionSlots; ++slot)
    EXPECT_EQ(game.recorded("Mi_mision" + std::to_string(slot)), 7 + slot);
}

TEST(ThiefRun, WhatAContactPaysDependsOnTheSign) {
  struct Case {
    const char* kind;
    double timer;
    int coins;
    State state;
  };
  // The cases sit on both sides of each bound: 40 still pays 2 for a man and 40.5 pays 1, while 20
  // and 52 both count as alert for a woman and get the thief caught.
  for (const Case& c : {Case{kMan, 10, 2, State::running}, Case{kMan, 40, 2, State::running},
                        Case{kMan, 40.5, 1, State::running}, Case{kWoman, 19.5, 3, State::running},
                        Case{kWoman, 20, 0, State::caught}, Case{kWoman, 52, 0, State::caught},
                        Case{kWoman, 52.5, 3, State::running}}) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.timer));
    ThiefGame game(kRun);
    game.meet(c.kind, c.timer);
    game.step(300);
    EXPECT_EQ(game.thief().ganomonedas, c.coins);
    EXPECT_EQ(game.thief().acto(), c.state);
    EXPECT_EQ(game.heard("sound_j8_robar"), c.coins > 0 ? 1 : 0);
  }
}

TEST(ThiefRun, AMansSignComesBackWatchfulAndSuspiciousByTurns) {
  ThiefGame game(kRun);
  // Far enough ahead that the thief does not reach him during the 18 frames of the loop.
  PasserBy& man = game.meet(kMan, kManUnaware, 1500);
  for (const char* picture : {"spr_j8_atento", "spr_j8_atento2", "spr_j8_atento"}) {
    man.loading->holdFrame(kManUnaware);
    game.step(3);
    EXPECT_EQ(man.atento->alpha, 0);
    man.loading->holdFrame(kManAware);
    game.step(3);
    EXPECT_EQ(man.atento->alpha, 1);
    EXPECT_EQ(man.atento->sprite()->name, picture);
  }
}

TEST(ThiefRun, ABrushWithAWatchfulManSpoilsHimAndCountsTowardsTheCatch) {
  ThiefGame game(kRun);
  // The assertion inside leaves the lambda, not the whole test. The man is set back to unaware
  // after the brush to show that he still pays nothing, and his timer may be gone by then.
  const auto brush = [&] {
    PasserBy& man = meetWatchfulMan(game);
    ASSERT_TRUE(game.stepUntil([&] { return game.thief().skeleton().playing("robando"); }, 60));
    game.step(3);
    if (man.loading) man.loading->holdFrame(kManUnaware);
    game.step(50);
  };
  brush();
  EXPECT_EQ(game.thief().acto(), State::running);
  EXPECT_EQ(game.thief().pasos2, 0);
  brush();
  EXPECT_EQ(game.thief().acto(), State::caught);
  EXPECT_EQ(game.heard("sound_j8_hombre"), 1);
}

TEST(ThiefRun, APolicemanPaysOnceAndLetsPassAtSpeedFive) {
  for (const int heldFrames : {4, 5}) {
    ThiefGame game(kRun);
    game.holdFinger(true);
    // The policeman is put right on the thief one frame before the count is complete, so the
    // contact falls on held frame 4 or 5. He pays 3 coins either way, but at 4 he holds the thief.
    game.step(heldFrames - 1);
    game.meet(kPoliceman, 0, 0);
    game.step(120);
    EXPECT_EQ(game.thief().acto(), heldFrames == 5 ? State::running : State::held);
    EXPECT_EQ(game.thief().ganomonedas, 3);
    EXPECT_EQ(game.recorded("Brundo"), 1);
  }
}

TEST(ThiefRun, EveryCatchEndsInTheMapAndTheCoinScreenAndCanBeRetried) {
  struct Case {
    const char* sound;
    int coins;
    std::function<void(ThiefGame&)> blunder;
  };
  const std::vector<Case> cases{
      {"sound_j8_mujer", 0, [](ThiefGame& game) { game.meet(kWoman, kWomanAlert); }},
      {"sound_j8_caerse", 0, [](ThiefGame& game) { meetWatchfulMan(game); }},
      {"sound_j8_hombre", 1,
       [](ThiefGame& game) {
         // A suspicious man pays one coin and lets the thief run on, unless the finger is held, as
         // it is here.
         game.meet(kMan, kManAware);
         game.holdFinger(true);
       }},
      {"sound_j8_Brundo", 3, [](ThiefGame& game) { game.meet(kPoliceman); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    ThiefGame game(kRun);
    c.blunder(game);
    ASSERT_TRUE(game.waitFor("obj8_surface2", 260));
    // The best score is already saved when the map appears. The one contact that paid scored a
    // single point, however many coins it brought.
    EXPECT_EQ(game.recorded("Mejorrecord"), c.coins > 0 ? 1 : 0);
    game.holdFinger(false);
    ASSERT_TRUE(game.waitFor("obj8_busted"));
    game.step(100);
    EXPECT_EQ(game.heard(c.sound), 1);
    EXPECT_TRUE(game.thief().encarcelado);
    EXPECT_EQ(game.one("obj8_busted").skeleton().frame(3), 78);
    EXPECT_EQ(game.coins(), 1500 + c.coins);

    game.tap("obj8_botonmoneda2");
    EXPECT_EQ(game.count("obj8_busted"), 0);
    EXPECT_EQ(game.thief().acto(), State::running);
    EXPECT_LT(game.thief().x, 400);
  }
}

TEST(ThiefRun, TheftsAreRecordedUnderTheHatOrHairThatShows) {
  const std::map<std::string_view, std::string> keys{
      {"sombrero2", "hombre_gris"}, {"sombrero3", "hombre_negro"}, {"sombrero4", "hombre_cafe"},
      {"sombrero5", "hombre_azul"}, {"pelo", "mujer_negro"},       {"pelo2", "mujer_amarillo"},
      {"pelo3", "mujer_rojo"},      {"pelo4", "mujer_cafe"}};
  ThiefGame game(kRun, {{"hombre_azul", 100}, {"hombre_azul2", 1}, {"mujer_rojo2", 50}, {"Mejorrecord", 60}});
  std::map<std::string, int> thefts;
  for (int theft = 0; theft < 50; ++theft) {
    const bool man = theft % 2 == 0;
    const PasserBy& victim = man ? game.meet(kMan, kManUnaware) : game.meet(kWoman, kWomanFree);
    // The look is read before the theft plays out, from the slot "sombrero3" for men and "bone5"
    // for women. An attachment missing from the table makes at() throw.
    ++thefts[keys.at(victim.skeleton().attachment(man ? "sombrero3" : "bone5"))];
    game.step(40);
  }
  // All eight looks must have turned up, or some keys would go unchecked below.
  ASSERT_EQ(thefts.size(), keys.size());
  for (const auto& [key, count] : thefts) {
    EXPECT_EQ(game.recorded(key), count + (key == "hombre_azul" ? 100 : 0)) << key;
  }

  game.meet(kPoliceman);
  ASSERT_TRUE(game.waitFor("obj8_busted"));
  for (const auto& [key, count] : thefts) {
    // These keys keep the best count of a single run. At most 25 women were robbed, so the 50 for
    // "mujer_rojo2" stands, while the 1 for "hombre_azul2" gives way to this run's count.
    EXPECT_EQ(game.recorded(key + "2"), key == "mujer_rojo" ? 50 : count) << key;
  }
  EXPECT_EQ(game.recorded("Brundo2"), 1);
  // Fifty thefts and the policeman make 51 points, short of the earlier 60.
  EXPECT_EQ(game.recorded("Mejorrecord"), 60);
}

TEST(ThiefRun, AFullMeterBuysOneJumpOverWhateverIsInTheWay) {
  ThiefGame game(kRun, {{"mochilaseleccionada", 7}});
  const auto& meter = *game.world().first<obj8_termometro>();
  // A tap on the button while the meter is empty must not start a jump.
  game.tap("obj8_botonsalto");
  EXPECT_EQ(game.thief().acto(), State::running);
  game.runAlone(206);
  EXPECT_FALSE(meter.full());
  game.runAlone(1);
  ASSERT_TRUE(meter.full());

  // The first finger is down at the take-off and lifted in the air. The second lands a little beside the
  // button, which still takes it.
  game.meet(kPoliceman, 0, 200);
  game.holdFinger(true);
  const Rect button = game.one("obj8_botonsalto").bounds();
  game.hand().down({button.right + 15, button.centre().y}, 1);
  game.hand().up(1);
  game.step(2);
  game.holdFinger(false);
  EXPECT_FALSE(meter.full());
  game.step(34);
  EXPECT_NEAR(game.thief().y, kStreetLine - 171.7, 0.01);
  game.step(32);
  EXPECT_EQ(game.thief().acto(), State::jumping);
  game.step(20);
  EXPECT_EQ(game.thief().acto(), State::running);
  EXPECT_EQ(game.thief().y, kStreetLine);
  EXPECT_EQ(game.thief().velocidad(), obj8_monitoladron::kRunningSpeed);
  // The policeman stood in the way, so a score of 0 shows that the jump passed over him without
  // contact.
  EXPECT_EQ(game.thief().pasos2, 0);
}

TEST(ThiefRun, PassersByKeepComingToTheCoinScreenWithoutPilingUp) {
  ThiefGame game(kRun);
  game.meet(kPoliceman);
  ASSERT_TRUE(game.waitFor("obj8_busted"));
  game.step(2000);
  // The count is taken after 2000 frames on the coin screen, once the street has filled, and 6000
  // more may add at most six instances.
  const int settled = game.world().all().count();
  game.step(6000);
  EXPECT_GE(game.world().all<PasserBy>().count(), 3);
  EXPECT_LE(game.world().all().count(), settled + 6);
}

}  // namespace
}  // namespace zorvi::thief
