/*
 * Walks through the pet's rooms and the games room by taps, drags and the back key, and checks
 * which room follows, what the music does and what is saved. Most tests drive a SavedGame. The
 * music test builds a Game of its own around a mixer that records seeks, and the first sleep test
 * runs two games in turn on one save folder. The games room tests replace the game menus with
 * empty rooms through a hook that amends the content.
 */
#include "app/content.h"
#include "core/navigation.h"
#include "gestures.h"

namespace zorvi {
namespace {

constexpr Vec2 kLeftArrow{40, 340}, kRightArrow{440, 340};
constexpr double kClose = 1e-6;
constexpr auto kMenus = std::to_array<std::pair<const char*, const char*>>({
    {"object89", "roomj0_menu"},
    {"object88", "roomj3_menu"},
    {"object86", "roomj8_menu"},
    {"object525", "roomj9_menu"},
    {"object91", "roomj4_menu"},
    {"object93", "room_j1_menu"},
    {"object92", "room_j6_menu"},
    {"object90", "roomj7_menu"},
});

bool savedAwake(const TempFolder& saves) {
  return savedNumber(saves, "estados.dat", "energia", "despierto") == 1;
}

// Stands an empty room in for the game menus, so that these tests see the games room alone.
void withEmptyMenus(DriveOptions& options) {
  options.amend = [](Content& content) {
    // The full menus must go first: after the loop, this line would erase the empty rooms too, as
    // they have the same names.
    std::erase_if(content.rooms, [](const Room& room) { return room.name.ends_with("_menu"); });
    for (const auto& [tile, menu] : kMenus) content.addRoom({menu});
  };
}

TEST(HomeRooms, TheArrowsGoRoundTheRingBothWays) {
  SavedGame game("room_dormitorio");
  for (const auto& [arrow, room] : {std::pair{kRightArrow, "room_cocina"},
                                    {kRightArrow, "room_banho"},
                                    {kRightArrow, "room_dormitorio"},
                                    {kLeftArrow, "room_banho"},
                                    {kLeftArrow, "room_cocina"},
                                    {kLeftArrow, "room_dormitorio"}}) {
    game.tap(arrow);
    EXPECT_EQ(game.room(), room);
  }
  // Six changes of room start the house music just once; it must play on through them.
  EXPECT_EQ(game.heard("sound_musica_casa"), 1);
}

TEST(HomeRooms, AButtonActsOnlyOnANearReleaseAndNotBehindTheSettings) {
  SavedGame game("room_dormitorio");
  // A press released 100 pixels away does nothing, and neither does one that starts away and ends
  // on the arrow; a release 50 pixels off still counts.
  game.drag(kRightArrow, kRightArrow - Vec2{0, 100});
  game.drag(kRightArrow - Vec2{0, 100}, kRightArrow);
  EXPECT_EQ(game.room(), "room_dormitorio");
  game.drag(kRightArrow, kRightArrow - Vec2{0, 50});
  EXPECT_EQ(game.room(), "room_cocina");

  game.tap("objConfig_boton");
  game.tap(kRightArrow);
  EXPECT_EQ(game.room(), "room_cocina");
}

TEST(HomeRooms, OpeningTheClosetClearsTheMarkOfNewClothes) {
  SavedGame game("room_dormitorio");
  EXPECT_EQ(game.count("objD_exclamacion"), 0);
  game.player().config.setNuevaRopa(true);
  game.step(2);
  EXPECT_EQ(game.count("objD_exclamacion"), 1);
  game.tap("obj_botonCloset");
  EXPECT_EQ(game.room(), "room_closet");
  EXPECT_EQ(savedNumber(game.folder(), "config.dat", "configs", "NuevaRopa"), 0);
}

// The brightest of the pixels around a point of the last frame.
int brightestAround(Driver& game, Vec2 at) {
  const Image image = game.picture();
  int brightest = 0;
  for (int y = int(at.y) - 10; y <= int(at.y) + 10; ++y) {
    for (int x = int(at.x) - 10; x <= int(at.x) + 10; ++x) {
      // A pixel takes four bytes, and the fourth, alpha, is not looked at. The point must lie at
      // least 10 pixels from the edges; nearer to a side, x would run on into a neighbouring row.
      const std::uint8_t* pixel = &image.pixels.at(4UL * (y * image.size.width + x));
      brightest = std::max({brightest, int(pixel[0]), int(pixel[1]), int(pixel[2])});
    }
  }
  return brightest;
}

TEST(HomeRooms, TheFirstViewFadesInWholeAndNoLaterOne) {
  SavedGame game("room_dormitorio", {}, [](DriveOptions& options) { options.pixels = true; });
  const Vec2 settings = game.screenPoint(game.one("objConfig_boton"));
  for (const Vec2 point : {settings, kRightArrow, Vec2{240, 450}}) {
    EXPECT_LT(brightestAround(game, point), 16) << point.x << " " << point.y;
  }
  game.step(50);
  EXPECT_GT(brightestAround(game, settings), 150);
  // A change of room must not fade, so the next room is bright without any further steps.
  game.tap(kRightArrow);
  EXPECT_GT(brightestAround(game, settings), 150);
}

TEST(HomeRooms, TheirMusicResumesWhereTheGamesMusicTookOver) {
  struct Listener : Mixer {
    void seek(Voice, double seconds) override { resumedAt = seconds; }
    double resumedAt = 0;
  } mixer;
  const TempFolder saves;
  writeSave(saves);
  // The game is declared after the folder, renderer and mixer that it is given, so it is destroyed
  // before them.
  NullRenderer renderer;
  Game game(optionsFor(saves).game, zorviContent(), sharedAssets(), renderer, mixer);

  const struct {
    const char* room;
    int seconds;
    std::string_view music;
    double resumedAt;
  } stays[]{{"room_dormitorio", 3, "sound_musica_casa", 0}, {"room_ventas", 2, "sound_musica_casa", 0},
            {"room_juegos", 1, "sound_musica_juegos", 0},   {"room_j6_menu", 1, "sound_musica_juegos", 0},
            {"room_juegos", 1, "sound_musica_juegos", 0},   {"room_dormitorio", 2, "sound_musica_casa", 5},
            {"room_juegos", 1, "sound_musica_juegos", 5},   {"room_dormitorio", 1, "sound_musica_casa", 7}};
  // The house music plays 3 + 2 seconds, so it resumes at 5, plays 2 more and next resumes at 7.
  // The games' music starts over without a seek, which is why its second turn still shows the 5
  // left by the seek before.
  for (const auto& stay : stays) {
    game.world().goTo(stay.room);
    for (int i = 0; i < stay.seconds * kFramesPerSecond; ++i) game.step();
    EXPECT_EQ(game.audio().playing(), std::vector{stay.music}) << stay.room;
    EXPECT_NEAR(mixer.resumedAt, stay.resumedAt, 0.05) << stay.room;
  }
  EXPECT_EQ(std::ranges::count(game.audio().takeStarted(), "sound_musica_juegos"), 2);
}

TEST(Sleep, ItLastsAcrossARestartAndEndsOnLeavingTheBedroom) {
  const TempFolder saves;
  writeSave(saves, {.energia = 0.3});
  {
    // This game ends with the block, so what is read after it comes from the files alone.
    Driver game(optionsFor(saves));
    game.enter("room_dormitorio");
    game.game().clock().move(108);
    game.tap("obj_botonDormir");
  }
  EXPECT_FALSE(savedAwake(saves));
  EXPECT_NEAR(savedNeed(saves, Need::energia), 0.2, kClose);

  DriveOptions later = optionsFor(saves);
  // The clock starts 240 minutes after the pet fell asleep, and 48 more follow below. Those 288
  // minutes restore 288 / 480 = 0.6, from 0.2 to 0.8.
  later.game.now = kTestNow + (108 + 240) / kMinutesPerDay;
  Driver game(later);
  game.enter("room_dormitorio");
  EXPECT_EQ(petOf(game).accion, PetAction::sleeping);
  EXPECT_EQ(game.one("objLampara").alpha, 0.6);
  game.game().clock().move(48);
  game.tap(kRightArrow);
  EXPECT_TRUE(savedAwake(saves));
  EXPECT_NEAR(savedNeed(saves, Need::energia), 0.8, kClose);
  EXPECT_EQ(petOf(game).accion, PetAction::idle);
}

TEST(Sleep, TheButtonWakesThePetAndLightsTheRoom) {
  SavedGame game("room_dormitorio", {.energia = 0.9, .despierto = false});
  // At that rate 480 minutes would add a whole 1.0 to the 0.9; energy stops at 1.
  game.game().clock().move(480);
  game.tap("obj_botonDormir");
  EXPECT_TRUE(savedAwake(game.folder()));
  EXPECT_EQ(game.need(Need::energia), 1);
  EXPECT_EQ(petOf(game).accion, PetAction::idle);
  EXPECT_EQ(game.one("objLampara").alpha, 0);
}

TEST(GamesRoom, EveryTileOpensItsGameWithoutScrolling) {
  SavedGame game("room_juegos", {}, withEmptyMenus);
  for (const auto& [tile, menu] : kMenus) {
    game.step(90);
    EXPECT_TRUE(Rect::sized(0, 0, 480, 854).contains(game.screenPoint(game.one(tile)))) << tile;
    game.tap(tile);
    EXPECT_EQ(game.room(), menu);
    game.key(Key::back);
  }
}

TEST(GamesRoom, TenPixelsUpOrDownTurnATapIntoAScroll) {
  SavedGame game("room_juegos", {}, withEmptyMenus);
  const double lastRow = game.one("object90").y;
  const Vec2 tile = game.screenPoint(game.one("object525"));
  game.drag(tile, tile + Vec2{0, 10});
  ASSERT_EQ(game.room(), "room_juegos");
  EXPECT_NEAR(game.one("object90").y, lastRow + 10, kClose);
  // Sideways travel does not count: 9 pixels down is still a tap, even with 40 across. The point
  // was measured before the first drag and still hits the tile after a scroll of 10.
  game.drag(tile, tile + Vec2{40, 9});
  EXPECT_EQ(game.room(), "roomj9_menu");
}

TEST(GamesRoom, AfterAGameItIsUprightAndPlaysTheGamesMusicAlone) {
  SavedGame game("room_dormitorio", {}, withEmptyMenus);
  const Audio& audio = game.game().audio();
  game.tap("obj_botonJuegos");
  game.tap("object525");
  // The menu is left with the window on its side, so going back has to turn it upright again.
  scrRotarVentana(game.game(), Orientation::horizontal);
  game.key(Key::back);
  EXPECT_EQ(game.world().overlay(), kPortrait);
  EXPECT_EQ(game.game().device().screen().height, 854);
  EXPECT_TRUE(audio.isPlaying("sound_musica_juegos"));
  EXPECT_FALSE(audio.isPlaying("sound_musica_casa"));

  game.tap("obj_botonBack");
  EXPECT_EQ(game.room(), "room_dormitorio");
  EXPECT_FALSE(audio.isPlaying("sound_musica_juegos"));
  EXPECT_TRUE(audio.isPlaying("sound_musica_casa"));
}

}  // namespace
}  // namespace zorvi
