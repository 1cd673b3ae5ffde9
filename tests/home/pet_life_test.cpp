// The pet's moods and touch reactions, played by touches in its bedroom.
#include <gmock/gmock.h>

#include "home/pet/pet.h"
#include "support/saves.h"

namespace zorvi {
namespace {

// Points on the pet's picture, from between its feet.
constexpr Vec2 kHead{0, -380}, kBelly{0, -80};
constexpr Vec2 kLeftCheek{-170, -210}, kRightCheek{170, -210}, kLeftFoot{-140, -25}, kRightFoot{140, -25};

// A saved game in a room with the pet, with helpers that touch parts of it and read its skeleton.
// A test presses a part, then either looks at the animation at once or lets it play out. One frame
// has already run when a test begins.
struct PetGame : SavedGame {
  explicit PetGame(const PreparedSave& save = {}, std::string_view room = "room_dormitorio")
      : SavedGame(room, save) {
    step();
  }

  // Looked up on each call, so it is still right after a change of room. The room must hold a pet.
  obj_monito& pet() { return *world().first<obj_monito>(); }
  std::string_view animation() { return pet().skeleton().animation(); }
  std::string_view shown(std::string_view slot) { return pet().skeleton().attachment(slot); }
  // Scaling the offset by xscale keeps the point on the same part when the pet is larger or
  // smaller.
  Vec2 on(Vec2 part) { return world().onScreen(pet(), pet().position() + part * pet().xscale); }

  // Presses a part, moves the finger by `pull` at once, and lets go after `frames`.
  void press(Vec2 part, int frames, Vec2 pull = {}) {
    // The start is kept in room coordinates and the view is taken off at each use, so the finger
    // stays over the same part if the view moves.
    const Vec2 start = on(part) + world().view();
    hand().down(start - world().view());
    for (int i = 0; i < frames; ++i) {
      // Stepping before moving lets the game see the press at its start for one frame; the pull
      // then arrives as a single jump.
      step();
      hand().move(start + pull - world().view());
    }
    hand().up();
    step();
  }

  // The animations that it goes through until it has come to rest.
  std::vector<std::string_view> playOut() {
    std::vector<std::string_view> played;
    // Two idle frames in a row count as rest, so a single idle frame between two animations does
    // not end the list. The limit of 1000 frames ends the wait if the pet does not settle.
    for (int calm = 0, frames = 0; calm < 2 && frames < 1000; ++frames, step()) {
      calm = pet().accion == PetAction::idle ? calm + 1 : 0;
      if (calm == 0 && (played.empty() || played.back() != animation())) played.push_back(animation());
    }
    return played;
  }

  // Four quick taps; gives what follows the last.
  std::vector<std::string_view> makeDizzy() {
    std::vector<std::string_view> played;
    for (int taps = 0; taps < 4; ++taps) {
      press(kHead, 2);
      // Each tap plays out before the next one, and only the last list is kept.
      played = playOut();
    }
    return played;
  }
};

using testing::ElementsAre;

TEST(PetLife, TheWorstNeedButCleanlinessSetsTheMood) {
  // Joy needs more than 0.9, while 0.2 itself is already angry. The first case has no cleanliness
  // at all and is still glad; the last three are full but short of one other need.
  const std::pair<PreparedSave, Mood> cases[] = {
      {{.hambre = 0.91, .limpieza = 0}, Mood::muyfeliz},
      {{.hambre = 0.9}, Mood::normal},
      {{.hambre = 0.21}, Mood::normal},
      {{.hambre = 0.2}, Mood::enojado},
      {{.vida = 0.2, .hambre = 1}, Mood::enojado},
      {{.energia = 0.2, .hambre = 1}, Mood::enojado},
      {{.hambre = 1, .diversion = 0.2}, Mood::enojado},
  };
  for (const auto& [save, mood] : cases) {
    EXPECT_EQ(PetGame(save).pet().miEstado(), mood) << "satiety " << save.hambre << ", health " << save.vida;
  }
}

TEST(PetLife, LowNeedsAndOvereatingShowOnIt) {
  PetGame well({.vida = 0.51, .energia = 0.51, .hambre = 0.51});
  for (const char* slot : {"bone43", "bone44", "bone47", "Capa 27"}) EXPECT_EQ(well.shown(slot), "") << slot;
  EXPECT_EQ(well.count("obj_dialogHambre"), 0);

  // Here 0.5 is already low, while 0.51 above shows nothing. The endings _3 follow from body
  // colour 3, and a shape of 0 makes the pet 1.2 times as wide.
  PetGame poorly({.vida = 0.5,
                  .energia = 0.5,
                  .hambre = 0.5,
                  .cuerpo = 0,
                  .minutesSinceBath = 90,
                  .outfit = {.varCuerpo = 3}});
  poorly.step(2);
  EXPECT_EQ(poorly.shown("bone43"), "parpadoenfermoder2_3");
  EXPECT_EQ(poorly.shown("bone44"), "parpadoenfermoder_3");
  EXPECT_EQ(poorly.shown("bone47"), "termometro");
  EXPECT_EQ(poorly.shown("Capa 27"), "suciedad");
  EXPECT_EQ(poorly.count("obj_dialogHambre"), 1);
  EXPECT_NEAR(poorly.pet().bounds().width() / well.pet().bounds().width(), 1.2, 0.01);
}

TEST(PetLife, ItBathesInNothingButBeardAndLashes) {
  const Outfit outfit{.varPestanhas = {2},
                      .varRopa = {1},
                      .varTraje = {3},
                      .varLentes = {1},
                      .varCollar = {1},
                      .varBarba = {1},
                      .varSombrero = {1},
                      .varSombreroM = {1}};
  PetGame dressed({.outfit = outfit}), bathing({.outfit = outfit}, "room_banho");
  for (const char* slot : {"ropa1", "ropa_trajes", "lentes", "collar", "sombrero", "sombreroM"}) {
    EXPECT_NE(dressed.shown(slot), "") << slot;
    EXPECT_EQ(bathing.shown(slot), "") << slot;
  }
  EXPECT_NE(bathing.shown("barba"), "");
  EXPECT_EQ(bathing.shown("pestanha1"), "pestanha1_2");
  // Undressing touches only the skeleton; the player's outfit must stay as it was for the other
  // rooms.
  EXPECT_EQ(bathing.player().outfit, outfit);
}

TEST(PetLife, CheeksAndFeetSnapBackOnlyWhenPulledFarEnough) {
  const struct {
    Vec2 part;
    double far, near;
    std::string_view animation;
  } pulls[] = {{kLeftCheek, -54, -46, "mejillaiz"},
               {kRightCheek, 54, 46, "mejillader"},
               {kLeftFoot, -33, -27, "pieizquierdo"},
               {kRightFoot, 33, 27, "piederecho"}};
  // Cheeks snap back from somewhere between 46 and 54 pixels and feet from between 27 and 33,
  // pulled outwards. The near pull only stretches, and runs first so that the count of snaps is
  // still 0.
  for (const auto& pull : pulls) {
    SCOPED_TRACE(pull.animation);
    PetGame game;
    game.press(pull.part, 5, {pull.near, 0});
    EXPECT_EQ(game.animation(), "parado");
    EXPECT_EQ(game.heard("soundM_estirando"), 1);
    EXPECT_EQ(game.heard("soundM_soltado"), 0);

    game.press(pull.part, 5, {pull.far, 0});
    EXPECT_THAT(game.playOut(), ElementsAre(pull.animation));
    EXPECT_EQ(game.heard("soundM_soltado"), 1);
    EXPECT_EQ(game.animation(), "parado");
  }
}

TEST(PetLife, TheHeadIsTappedKnockedOrPressedIntoAJump) {
  const struct {
    int frames;
    Vec2 pull;
    std::string_view animation;
  } presses[] = {{9, {}, "clickrapido4"}, {10, {}, "golpecabeza"}, {29, {}, "golpecabeza"},
                 {30, {}, "parado"},      {5, {0, 36}, "parado"},  {5, {0, 44}, "saltando"}};
  // Up to 9 frames is a tap, 10 to 29 a knock, and 30 is a long press that starts nothing. A pull
  // downwards turns a short press into a jump, from somewhere between 36 and 44 pixels.
  for (const auto& press : presses) {
    SCOPED_TRACE(testing::Message() << press.frames << " frames, " << press.pull.y << " px");
    PetGame game;
    game.press(kHead, press.frames, press.pull);
    EXPECT_EQ(game.animation(), press.animation);
    // Two conditions are compared: the pet must be frightened after a knock and after no other
    // press.
    EXPECT_EQ(game.pet().miEstado() == Mood::asustado, press.animation == "golpecabeza");
    game.playOut();
    EXPECT_EQ(game.animation(), "parado");
    EXPECT_EQ(game.pet().skeleton().animation(2), "") << "it would go on crouching";
  }
}

TEST(PetLife, ItLaughsUntilHalfASecondAfterTheFingerLeavesItsBelly) {
  PetGame game;
  game.press(kBelly, 120);
  EXPECT_GE(game.heard("soundM_risa"), 2);
  // The press already ran one frame after the finger left, so this makes 29, and the single step
  // below is the 30th.
  game.step(28);
  EXPECT_EQ(game.animation(), "risa2");
  game.step();
  EXPECT_EQ(game.animation(), "parado");
}

TEST(PetLife, DizzySpellsBuildUpToFuryAndItCalmsDownAgain) {
  PetGame game;
  EXPECT_THAT(game.makeDizzy(), ElementsAre("clickrapido4", "paradomareado"));
  EXPECT_EQ(game.pet().miEstado(), Mood::enojado);
  EXPECT_THAT(game.makeDizzy(), ElementsAre("clickrapido4", "paradomareado", "furioso1"));
  EXPECT_EQ(game.pet().miEstado(), Mood::enojado);
  EXPECT_THAT(game.makeDizzy(), ElementsAre("clickrapido4", "paradomareado", "furioso2"));
  EXPECT_EQ(game.pet().miEstado(), Mood::muyenojado);
  EXPECT_EQ(game.heard("soundM_atontado"), 3);
  EXPECT_EQ(game.heard("soundM_enojado"), 1);
  EXPECT_EQ(game.heard("soundM_muyenojado"), 1);

  // Leaving the bedroom does not reset the anger. After 590 frames it has dropped one degree, from
  // muyenojado to enojado, and after 605 it is gone.
  game.enter("room_cocina");
  game.step(590);
  EXPECT_EQ(game.pet().miEstado(), Mood::enojado) << "its anger follows it from room to room";
  game.step(15);
  EXPECT_EQ(game.pet().miEstado(), Mood::normal);
}

TEST(PetLife, OnlyAnUneasyFaceShowsTheOuterMarksOfAnAnimation) {
  const struct {
    const char* what;
    PreparedSave save;
    Vec2 part;
    int frames;
    const char* mark;
    int shown;
  } cases[] = {{"laughing", {}, kBelly, 30, "pet_tear", 0},
               {"knocked on the head", {}, kHead, 15, "pet_star", 2},
               {"asleep", {.despierto = false}, kBelly, 1, "pet_snore", 1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    PetGame game(each.save);
    game.press(each.part, each.frames);
    game.step(5);
    const SpriteData* mark = sharedAssets().sprite(each.mark).get();
    // The picture is compared by address, and a piece that is present but fully transparent does
    // not count.
    EXPECT_EQ(std::ranges::count_if(
                  game.pet().skeleton().pieces(),
                  [&](const SkeletonPiece& piece) { return piece.picture == mark && piece.alpha > 0; }),
              each.shown);
  }
}

TEST(PetLife, AsleepItIgnoresTouches) {
  PetGame game({.despierto = false});
  for (const Vec2 part : {kHead, kBelly, kLeftCheek, kRightFoot}) {
    game.press(part, 3);
    EXPECT_EQ(game.animation(), "durmiendo");
  }
}

TEST(PetLife, EachPupilFollowsAFingerOnItsOwnSideAndSettlesBack) {
  const std::array<Vec2, 2> eyes{{{-50, 0}, {50, 0}}};
  Gaze gaze;
  std::array<Vec2, 2> offsets;
  for (int i = 0; i < 20; ++i) offsets = gaze.step(eyes, Vec2{-300, 0});
  // The finger is to the left of both eyes. The left pupil moves out by 10 and stays there; the
  // right one does not cross over towards the finger.
  EXPECT_NEAR(offsets[0].x, -10, 1e-6);
  EXPECT_NEAR(length(offsets[1]), 0, 1e-6);
  EXPECT_NEAR(length(gaze.step(eyes, Vec2{50, 300})[1]), 0, 1e-6) << "straight down";
  for (int i = 0; i < 10; ++i) offsets = gaze.step(eyes, std::nullopt);
  EXPECT_NEAR(length(offsets[0]), 0, 1e-6);
}

}  // namespace
}  // namespace zorvi
