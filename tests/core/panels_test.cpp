/*
 * Drives the settings panel, message boxes, hints and phone text by taps and typed answers on a
 * bare stage, then checks what is shown, counted or stored. The last tests draw real pixels and
 * measure the light yellow lettering to see that texts fit in every language. A test that needs
 * another device or pixels builds a SavedGame and adds its options to those of bareStage.
 */
#include "core/message_box.h"
#include "core/text.h"
#include "platform/desktop/offscreen.h"
#include "stage.h"

namespace zorvi {
namespace {

constexpr Vec2 kNameSlot{240, 240}, kLanguageSlot{240, 300}, kBoxPlace{240, 100};

std::string repeated(std::string_view text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(Settings, ANameOfTwentyCharactersSurvivesARestartAsTyped) {
  // Each name has exactly 20 code points. They bring in quotes, =, ; and brackets, which mean
  // something in a settings file, spaces at both ends, and letters of two, three and four bytes,
  // so a limit counted in bytes would cut them short. The Hindi one is three words of six code
  // points and two spaces.
  for (const std::string& name : {std::string(R"( "a"=b;[c]\n#'d' {} )"), repeated("猫", 20),
                                  repeated("ز", 20), repeated("🐱", 20), std::string("बिल्ली बिल्ली बिल्ली")}) {
    Stage stage;
    stage.tap("objConfig_boton");
    EXPECT_TRUE(stage.shows("Nickname"));
    stage.tap(kNameSlot);
    stage.answer(name);
    EXPECT_TRUE(stage.shows(name));

    // A 21st character and an empty answer must be refused, and so must a cancelled prompt change
    // nothing; the check after the restart would show any of them having replaced the name.
    for (const std::string& refused : {name + "x", std::string()}) {
      stage.tap(kNameSlot);
      stage.answer(refused);
    }
    stage.tap(kNameSlot);
    stage.cancel();

    // A second game on the same folder has to read the name from disk. It opens in the intro, so
    // it goes to the bedroom, where the settings button is.
    Restarted later(stage.folder(), stageOptions(stage.folder()));
    later.enter("room_dormitorio");
    later.tap("objConfig_boton");
    EXPECT_TRUE(later.shows(name)) << name;
  }
}

TEST(Settings, ChoosingALanguageStoresItAndReopensThePanel) {
  const struct {
    Vec2 entry;
    const char *code, *word;
  } cases[] = {{{360, 420}, "ko", "언어"},
               {{240, 660}, "zh", "語言"},
               {{240, 480}, "rm", "Limbă"},
               {{120, 240}, "en", "Language"}};
  // One stage serves all rows, so each language is chosen while the panel is in the one before.
  Stage stage;
  stage.tap("objConfig_boton");
  for (const auto& row : cases) {
    stage.tap(kLanguageSlot);
    // The open list has 20 slots and the settings panel 2, so the count tells which of them is up.
    EXPECT_EQ(stage.count("objConfig_slot"), 20);
    EXPECT_TRUE(stage.shows("한국어"));
    stage.tap(row.entry);
    EXPECT_EQ(stage.count("objConfig_slot"), 2);
    EXPECT_TRUE(stage.shows(row.word));
    // A new Storage on the folder sees what is on disk, not what the running game remembers.
    EXPECT_EQ(Storage(stage.folder().path()).file("config.dat").text("configs", "idioma", ""), row.code);
  }
}

TEST(Settings, OpensOnceAndClosesByTheFirstTouchAlone) {
  Stage stage;
  stage.tap("objConfig_boton");
  stage.tap("objConfig_boton");
  // Finger 1 presses and releases the exit button by itself, and the panel must stay open.
  stage.hand().down(stage.one("objConfig_salir").position(), 1);
  stage.hand().up(1);
  stage.step(3);
  EXPECT_EQ(stage.count("objConfig_fondo"), 1);
  stage.tap("objConfig_salir");
  EXPECT_EQ(stage.count("objConfig_fondo") + stage.count("objConfig_slot") + stage.count("objConfig_salir"),
            0);
}

TEST(MessageBox, TheTutorialChainAsksTheNameAndEndsInTheHand) {
  Stage stage;
  // Stands in for the tutorial, so that the end of the chain leaves an instance to count.
  stage.game().state<CoreHooks>().showTutorialHand = [](Game& game) {
    game.world().spawn("objI_mano", 0, 0, 0);
  };
  openMessageBox(stage.game(), Message::welcome, kBoxPlace, -10001);
  stage.tap("objConfig_boton");
  EXPECT_DOUBLE_EQ(stage.one("obj_cuadrado_texto").width(), 408);

  stage.tap("obj_ticket");
  EXPECT_TRUE(stage.shows(" choose a name:"));
  // At this message the ticket opens the name prompt, and the answer then brings up the next box.
  stage.tap("obj_ticket");
  EXPECT_EQ(stage.game().device().prompt.caption(), "Nickname");
  stage.answer("Pip");
  EXPECT_EQ(stage.map(SaveMap::save).text("nombre"), "Pip");
  EXPECT_TRUE(stage.shows(" and feed it!"));
  stage.tap("obj_ticket");
  EXPECT_EQ(stage.count("obj_cuadrado_texto") + stage.count("obj_ticket"), 0);
  EXPECT_EQ(stage.count("objI_mano"), 1);

  // Neither the boxes nor the hand let the settings open.
  stage.tap("objConfig_boton");
  EXPECT_EQ(stage.count("objConfig_fondo"), 0);
}

TEST(MessageBox, AnotherFingersReleaseOnlyLetsTheTicketGo) {
  Stage stage;
  openMessageBox(stage.game(), Message::moreLevels, kBoxPlace, 0);
  stage.step();
  const Instance& ticket = stage.one("obj_ticket");
  const Vec2 onTicket = stage.screenPoint(ticket);
  stage.hand().down(onTicket, 0);
  stage.step();
  EXPECT_DOUBLE_EQ(ticket.xscale, 0.8);
  stage.hand().down({40, 800}, 1);
  stage.step();
  // Lifting finger 1 lets the ticket spring back although finger 0 still holds it. The press is
  // then spent, so lifting finger 0 must not close the box.
  stage.hand().up(1);
  stage.step();
  EXPECT_DOUBLE_EQ(ticket.xscale, 1);
  stage.hand().up(0);
  stage.step(2);
  EXPECT_EQ(stage.count("obj_cuadrado_texto"), 1);
  stage.tap(ticket);
  EXPECT_EQ(stage.count("obj_cuadrado_texto") + stage.count("obj_ticket"), 0);
}

TEST(Text, APhoneHandsEachFramesLinesToTheBridge) {
  SavedGame phone("room_dormitorio", {}, [](DriveOptions& options) {
    bareStage(options);
    options.game.device = DeviceKind::phone;
  });
  // Bound by reference so that it follows the bridge's list from frame to frame; the last check
  // relies on this to see the lines cleared.
  const std::vector<BridgeText>& shown = phone.game().device().bridge.shown();
  openMessageBox(phone.game(), Message::moreLevels, kBoxPlace, 0);
  phone.step(2);
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(shown[1].text, " in the update!");
  EXPECT_EQ(shown[1].y, 160);
  phone.tap("obj_ticket");
  EXPECT_TRUE(shown.empty());
}

TEST(Text, AHintKeepsItsLanguageAndHidesBehindItsPanels) {
  Stage stage;
  stage.world().spawnAs<HintText>("hud", 240, 600, 0, TextRow::archeryHint,
                                  HintText::Kinds{"objConfig_fondo"});
  // The hint was made in English and must keep those words; looking its row up again at each draw
  // would turn it Spanish.
  stage.player().chooseLanguage("es");
  stage.step();
  EXPECT_TRUE(stage.shows("Shoot the targets."));
  stage.tap("objConfig_boton");
  EXPECT_FALSE(stage.shows("Shoot the targets."));
}

TEST(Text, TheFontsHaveEveryLetterOfEveryLanguage) {
  Stage stage;
  // A private-use character proves that fontsCover can say no, without which the loop below would
  // prove nothing.
  ASSERT_FALSE(fontsCover("\U000F0000")) << "a letter that no font has";
  for (std::size_t language = 0; language < kLanguageCodes.size(); ++language) {
    for (std::size_t row = 0; row < kTextRows; ++row) {
      const std::string& text = stage.player().arrLenguaje.in(language, TextRow(row));
      // Goes by the split lines, so that a break in the text is not looked up as a letter.
      for (const std::string& line : scrLimpiarTextoySaltos(text).arrSaltos) {
        EXPECT_TRUE(fontsCover(line)) << kLanguageCodes.at(language) << " row " << row << ": " << line;
      }
    }
  }
}

// The box around a picture's light yellow letters.
std::optional<Rect> lettering(const Image& picture) {
  std::optional<Rect> found;
  for (int y = 0; y < picture.size.height; ++y) {
    for (int x = 0; x < picture.size.width; ++x) {
      // Four bytes a pixel, row after row: with a width of 480, x 5 and y 2 start at 4 * (2 * 480
      // + 5) = 3860.
      const std::uint8_t* rgb = &picture.pixels.at(4 * std::size_t(y * picture.size.width + x));
      // Asks for the exact colour, so pixels blended at a letter's edge do not count.
      if (Colour{rgb[0], rgb[1], rgb[2]} != kLightYellow) continue;
      const Rect pixel = Rect::sized(x, y, 1, 1);
      found = found.value_or(pixel).joined(pixel);
    }
  }
  return found;
}

TEST(Text, EveryMessageFitsItsBoxAndTheScreenInEveryLanguage) {
  for (const DeviceKind device : {DeviceKind::desktop, DeviceKind::phone}) {
    SavedGame stage("room_closet", {}, [&](DriveOptions& options) {
      bareStage(options);
      options.game.device = device;
      options.pixels = true;
    });
    for (const std::string_view code : kLanguageCodes) {
      stage.player().chooseLanguage(code);
      for (const Message message : {Message::welcome, Message::naming, Message::care, Message::moreLevels}) {
        SCOPED_TRACE(std::string(code) + " message " + std::to_string(int(message)));
        // Starts the room afresh, so the previous message's box and letters are not measured with
        // this one's.
        stage.enter("room_closet");
        openMessageBox(stage.game(), message, kBoxPlace, 0);
        stage.step();
        const Rect box = stage.one("obj_cuadrado_texto").bounds();
        EXPECT_LE(box.width(), kPortrait.width);
        // Joining leaves the box unchanged only if the letters lie within it: a box from 36 to 444
        // joined with letters that reach 450 would end at 450.
        EXPECT_EQ(box.joined(lettering(stage.picture()).value_or(Rect{})), box);
      }
    }
  }
}

TEST(Text, EveryHintFitsAnUprightScreenInEveryLanguage) {
  SavedGame stage("room_closet", {}, [](DriveOptions& options) {
    bareStage(options);
    options.pixels = true;
  });
  const Rect screen{10, 0, kPortrait.width - 10, kPortrait.height};
  for (const std::string_view code : kLanguageCodes) {
    stage.player().chooseLanguage(code);
    stage.enter("room_closet");
    // Relies on the hints being the first rows of TextRow, up to archeryHint. They stand 100
    // apart, so one picture measures them all.
    for (int row = 0; row <= int(TextRow::archeryHint); ++row) {
      stage.world().spawnAs<HintText>("hud", 240, 40 + 100 * row, 0, TextRow(row));
    }
    stage.step();
    EXPECT_EQ(screen.joined(lettering(stage.picture()).value_or(Rect{})), screen) << code;
  }
}

}  // namespace
}  // namespace zorvi
