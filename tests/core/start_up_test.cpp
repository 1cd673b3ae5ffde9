/*
 * Starts the game on empty, prepared or damaged folders and checks what it loads, what it falls
 * back on and what it leaves on disk. A test usually plants files, runs a Driver in a scope of its
 * own so that the game has closed, and then reads the folder. The start time is set in minutes
 * from kTestNow, which makes decay exact to work out. The Player tests go on to levels, purchases
 * and stock in a running game.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "stage.h"

namespace zorvi {
namespace {

// Dates count in days, so minutes pass through fractions that binary numbers cannot hold exactly.
constexpr double kClose = 1e-6;

void startAndClose(const TempFolder& saves, double minutesLater = 0) {
  // The Driver is a temporary and goes at the end of the statement, so the game has closed when
  // the caller reads the files.
  Driver(stageOptions(saves, minutesLater)).step();
}

TEST(StartUp, AFirstStartWritesTheFourFiles) {
  const TempFolder saves;
  Driver driver(stageOptions(saves, 0.7));
  driver.step();

  EXPECT_EQ(inicial(driver.game()).JuegoNuevo, TutorialStage::running);
  EXPECT_EQ(savedNumber(saves, "config.dat", "configs", "PreguntarComentario"), 0);
  const DataMap record = savedMap(saves, SaveMap::save);
  EXPECT_EQ(record.number("monedas"), 1500);
  EXPECT_EQ(record.number("nivel"), 1);
  // A pet without a name has a single space here, not an empty text.
  EXPECT_EQ(record.text("nombre"), " ");
  EXPECT_EQ(savedMap(saves, SaveMap::refri).number("sprite169"), 3);
  EXPECT_EQ(savedMap(saves, SaveMap::jabones).text("JabonActual"), "sprite309");
  // A closet entry is itself a map kept as text, so it has to be parsed a second time.
  EXPECT_EQ(DataMap::parse(savedMap(saves, SaveMap::closet).text("ojos44")).value_or(DataMap{}).text("tipo"),
            "ojos");
  EXPECT_EQ(savedNeed(saves, Need::hambre), 0.3);
  EXPECT_EQ(savedNeed(saves, Need::limpieza), 1);
  const double lastBath = savedNumber(saves, "estados.dat", "limpieza", "tiempo");
  // Counted back from kTestNow, not from the start 0.7 minutes after it: the part of a minute is
  // left out.
  EXPECT_NEAR(minutesBetween(lastBath, kTestNow), 70, kClose);
  EXPECT_EQ(savedNumber(saves, "ropa.dat", "ropa", "varSombreroM[0]"), -1);
  EXPECT_EQ(savedNumber(saves, "ropa.dat", "ropa", "varSombreroM[4]"), 0);
}

TEST(StartUp, AFirstRunKilledBetweenItsWritesGivesAWholeNewPetNextTime) {
  constexpr std::array<std::string_view, 4> kFiles{"config.dat", "estados.dat", "ropa.dat", "save.dat"};
  // One bit for each file: (1 << 4) - 1 = 15.
  constexpr unsigned kAll = (1U << kFiles.size()) - 1;
  const TempFolder first;
  startAndClose(first);
  // The files go to disk one at a time, so a kill may leave any of them without the others.
  const auto startFrom = [&](const TempFolder& saves, unsigned left) {
    for (std::size_t i = 0; i < kFiles.size(); ++i) {
      // Bit i stands for kFiles[i], so left = 5, binary 0101, plants config.dat and ropa.dat.
      if ((left >> i & 1) != 0) saves.write(kFiles.at(i), first.read(kFiles.at(i)));
    }
    Driver driver(stageOptions(saves));
    driver.step();
    // The value is copied out before the driver is destroyed, and callers read the folder after
    // that.
    return inicial(driver.game()).JuegoNuevo;
  };
  // Each file is then as a first run leaves it, or as the start after a whole one does.
  const TempFolder again;
  startFrom(again, kAll);
  // Runs from 0, no file at all, to 14; 15 is the whole set, which made the files in again.
  for (unsigned left = 0; left < kAll; ++left) {
    const TempFolder saves;
    EXPECT_EQ(startFrom(saves, left), TutorialStage::running) << "left " << left;
    for (const std::string_view file : kFiles) {
      EXPECT_THAT(saves.read(file), testing::AnyOf(first.read(file), again.read(file)))
          << file << " after a first run that left " << left;
    }
  }
}

TEST(StartUp, AppliesTheDecayForTheTimeTheGameWasClosed) {
  // Awake, hambre and diversion run from full to empty in 480 minutes, energia in 1080 and vida in
  // 2880, so 120 minutes take 0.25 from hambre. Asleep, energia gains a full measure in 480: 0.2 +
  // 240 / 480 = 0.7. The results stay within 0 and 1, as in 0.2 - 240 / 1080, which gives 0. A
  // start dated before the save, as after a clock was set back, takes nothing.
  const struct {
    PreparedSave save;
    double minutes;
    Need need;
    double expected;
  } cases[] = {
      {{.hambre = 0.5}, 120, Need::hambre, 0.25},
      {{}, 720, Need::vida, 0.75},
      {{}, 48, Need::diversion, 0.9},
      {{}, 108, Need::energia, 0.9},
      {{.energia = 0.2}, 240, Need::energia, 0},
      {{.energia = 0.2, .despierto = false}, 240, Need::energia, 0.7},
      {{.energia = 0.2, .despierto = false}, 2400, Need::energia, 1},
      {{.hambre = 0.5}, -600, Need::hambre, 0.5},
  };
  for (const auto& row : cases) {
    const TempFolder saves;
    writeSave(saves, row.save);
    // The second start finds the needs dated anew, and takes nothing more.
    startAndClose(saves, row.minutes);
    startAndClose(saves, row.minutes);
    EXPECT_NEAR(savedNeed(saves, row.need), row.expected, kClose) << "after " << row.minutes;
  }
}

TEST(StartUp, CountsCleanlinessFromTheLastBathEveryTime) {
  const TempFolder saves;
  writeSave(saves);
  startAndClose(saves, 30);
  startAndClose(saves, 60);
  // The bath keeps its date, so each start takes the whole time since then from the stored amount:
  // 30 / 180 at the first and 60 / 180 at the second leave 1 - 90 / 180.
  EXPECT_NEAR(savedNeed(saves, Need::limpieza), 0.5, kClose);
}

TEST(StartUp, AnUnfinishedTutorialBeginsAgainEvenWithoutItsSave) {
  for (const bool saveRemoved : {false, true}) {
    const TempFolder saves;
    writeSave(saves, {.monedas = 7, .hambre = 1, .refri = {{"sprite130", 4}, {"sprite169", 1}}});
    // A first run leaves 0 here, and this is what marks the tutorial as unfinished. It is in
    // config.dat, so it still counts when save.dat is gone.
    Storage(saves.path()).file("config.dat").set("configs", "PreguntarComentario", 0.0);
    if (saveRemoved) std::filesystem::remove(saves / "save.dat");

    Driver driver(stageOptions(saves, 30));
    driver.step();
    const obj_Inicial& player = inicial(driver.game());
    EXPECT_EQ(player.JuegoNuevo, TutorialStage::running);
    // Coins survive if their file does, unlike the stock and the hunger below.
    EXPECT_EQ(player.saves.monedas(), saveRemoved ? 1500 : 7);
    EXPECT_EQ(player.saves.nivel(), 1);
    // Stock and hunger go back to a first start's values: hambre was 1 and 30 minutes have passed,
    // yet it is exactly 0.3, with no decay taken.
    EXPECT_EQ(savedMap(saves, SaveMap::refri).entries(), (DataMap::Entries{{"sprite169", 3.0}}));
    EXPECT_EQ(savedNeed(saves, Need::hambre), 0.3);
  }
}

TEST(StartUp, ValuesOutOfRangeReadAsTheirDefaults) {
  const TempFolder saves;
  // Level 200 is one past the last. Of the fridge's entries only the first may stay: the others
  // have a negative count or a name that does not belong there, and sprite0131 shows that a stray
  // zero makes another name. The same sprite129 is refused among the potions.
  writeSave(saves,
            {.monedas = -5,
             .nivel = 200,
             .vida = 1e300,
             .refri = {{"sprite129", 2}, {"sprite130", -1}, {"sprite218", 1}, {"sprite0131", 1}, {"x", 1}},
             .pociones = {{"sprite129", 1}},
             .outfit = {.varCuerpo = 9, .varOjos = 7, .varLentes = {0}, .varSombrero = {11}}});
  Storage(saves.path()).file("save.dat").set("Guardados", "jabones", R"({"JabonActual":"sprMonito"})");

  Driver driver(stageOptions(saves));
  const obj_Inicial& player = inicial(driver.game());
  EXPECT_EQ(player.saves.monedas(), 1500);
  EXPECT_EQ(player.saves.nivel(), 1);
  EXPECT_EQ(player.needs.stored(Need::vida), 1) << "a need is clamped";
  EXPECT_EQ(player.saves.map(SaveMap::refri).entries(), (DataMap::Entries{{"sprite129", 2.0}}));
  EXPECT_TRUE(player.saves.map(SaveMap::pociones).entries().empty());
  EXPECT_EQ(player.saves.JabonActual(), "sprite309");
  EXPECT_EQ(player.outfit, Outfit{});
}

// A player's files as a sync or backup tool, or a hand, may leave them: each looks whole, but none holds what
// the game keeps in it.
TEST(StartUp, AFileHoldingNothingOfItsOwnIsSetAsideAndItsLastGoodCopyServes) {
  constexpr std::array<std::string_view, 4> kFiles{"save.dat", "estados.dat", "ropa.dat", "config.dat"};
  // Coins, level, hunger and language all differ from a first start's 1500, 1, 0.3 and en, so
  // falling back to defaults cannot pass for a recovered file.
  const PreparedSave save{
      .monedas = 40, .nivel = 3, .hambre = 0.5, .diversion = 0.7, .outfit = {.varCuerpo = 8}, .idioma = "ko"};
  const TempFolder model;
  writeSave(model, save);
  // The first row swaps two whole files. The others plant one file with an empty section, with
  // sections that belong elsewhere, or with side entries alone: save={} beside a filled refri does
  // not count, nor does energia without its amount.
  const std::map<std::string, std::string> cases[] = {
      {{"save.dat", model.read("estados.dat")}, {"estados.dat", model.read("save.dat")}},
      {{"save.dat", "; Zorvi\n[Guardados]\n; end\n"}},
      {{"save.dat", "[Guardados]\nsave={}\nrefri={\"sprite169\":3}\n"}},
      {{"estados.dat", "; Zorvi\n[cuerpo]\ncuerpo=0.5\n[energia]\ndespierto=0\ntiempo=20000.5\n; end\n"}},
      {{"ropa.dat", model.read("config.dat")}},
      {{"config.dat", "[ropa]\narregloropas=arreglo_ropa_mujer\n[configs]\n"}},
  };
  for (const auto& planted : cases) {
    std::string names;
    for (const auto& entry : planted) names += entry.first + " ";
    const TempFolder saves;
    writeSave(saves, save);
    for (const auto& [name, contents] : planted) saves.write(name, contents);
    testing::internal::CaptureStderr();
    {
      // The driver has to close before the captured reports and the folder are read, hence the
      // scope.
      Driver driver(stageOptions(saves));
      driver.step();
      const obj_Inicial& player = inicial(driver.game());
      EXPECT_EQ(player.saves.monedas(), 40) << names;
      EXPECT_EQ(player.saves.nivel(), 3) << names;
      EXPECT_EQ(player.needs.stored(Need::hambre), 0.5) << names;
      EXPECT_EQ(player.needs.stored(Need::diversion), 0.7) << names;
      EXPECT_EQ(player.outfit, save.outfit) << names;
      EXPECT_EQ(player.config.idioma(), "ko") << names;
      EXPECT_NE(player.JuegoNuevo, TutorialStage::running) << names;
    }
    const std::string reports = testing::internal::GetCapturedStderr();
    for (const std::string_view file : kFiles) {
      const std::string name(file);
      // Compared byte for byte with a save that no game has opened, so recovery must bring back
      // both the file and its good copy unchanged.
      EXPECT_EQ(saves.read(name), model.read(name)) << name << " with " << names;
      EXPECT_EQ(saves.read("last-good/" + name), model.read(name)) << name << " with " << names;
      const auto found = planted.find(name);
      // The planted text is kept under the .damaged name. A file that was not planted must have no
      // such copy, which reads as empty text.
      EXPECT_EQ(saves.read(name + ".damaged"), found == planted.end() ? "" : found->second) << names;
      EXPECT_EQ(reports.find(fmt::format("/{} holds nothing of its own (no ", name)) != std::string::npos,
                found != planted.end())
          << reports;
    }
    // One line for each planted file and nothing more: the swapped pair gives two, the other rows
    // one.
    EXPECT_EQ(std::ranges::count(reports, '\n'), planted.size()) << reports;
  }
}

// Start-up then takes it as it takes a file too damaged to read: a lost record keeps the pet, and lost needs
// are a new pet's.
TEST(StartUp, AFileHoldingNothingOfItsOwnWithoutAGoodCopyCountsAsLost) {
  constexpr const char* kBareRecord = "; Zorvi\n[Guardados]\n; end\n";
  // A null copy leaves no good copy at all; the other rows plant one that holds nothing of its own
  // either, and so must not serve. The numbers are what the folder holds afterwards: losing
  // save.dat resets coins and level but leaves both needs, and losing estados.dat does the
  // reverse.
  const struct {
    const char *file, *planted, *copy;
    int monedas, nivel;
    double hambre, vida;
  } cases[] = {
      {"save.dat", kBareRecord, nullptr, 1500, 1, 0.5, 0.8},
      {"save.dat", "noise", "[vida]\ncantidad=1\n", 1500, 1, 0.5, 0.8},
      {"estados.dat", "[cuerpo]\ncuerpo=0.5\n", nullptr, 40, 3, 0.3, 1},
      {"estados.dat", "[energia]\ndespierto=1\n", "[Guardados]\nsave={}\n", 40, 3, 0.3, 1},
  };
  const Outfit worn{.varCuerpo = 8, .varRopa = {9}};
  for (const auto& row : cases) {
    const TempFolder saves;
    writeSave(saves, {.monedas = 40, .nivel = 3, .vida = 0.8, .hambre = 0.5, .outfit = worn});
    saves.write(row.file, row.planted);
    // The good copy has to go before the start, or it would serve in the planted file's place.
    std::filesystem::remove(saves / (std::string("last-good/") + row.file));
    if (row.copy) saves.write(std::string("last-good/") + row.file, row.copy);
    testing::internal::CaptureStderr();
    {
      Driver driver(stageOptions(saves));
      driver.step();
    }
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::HasSubstr(fmt::format("and was set aside as {}.damaged", row.file)));
    EXPECT_EQ(saves.read(std::string(row.file) + ".damaged"), row.planted);
    EXPECT_EQ(savedCoins(saves), row.monedas) << row.file;
    EXPECT_EQ(savedMap(saves, SaveMap::save).number("nivel"), row.nivel) << row.file;
    EXPECT_EQ(savedNeed(saves, Need::hambre), row.hambre) << row.file;
    EXPECT_EQ(savedNeed(saves, Need::vida), row.vida) << row.file;
    EXPECT_EQ(savedOutfit(saves), worn) << row.file;
  }
}

// A link in a copy's place leads out of the saves folder, and what it leads to never takes a damaged file's
// place: the record counts as lost.
TEST(StartUp, ADamagedSaveIsNotServedWhatALinkInItsCopysPlaceLeadsTo) {
  const TempFolder saves, outside;
  writeSave(outside, {.monedas = 99999});
  const std::string theirs = outside.read("save.dat");
  writeSave(saves, {.monedas = 40});
  // create_symlink fails if the name is taken, so the real copy goes first.
  std::filesystem::remove(saves / "last-good/save.dat");
  std::filesystem::create_symlink(outside / "save.dat", saves / "last-good/save.dat");
  saves.write("save.dat", "noise");
  testing::internal::CaptureStderr();
  {
    Driver driver(stageOptions(saves));
    driver.step();
    // Neither 99999 from beyond the link nor the lost 40, but a new record's coins.
    EXPECT_EQ(inicial(driver.game()).saves.monedas(), 1500);
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::HasSubstr("save.dat is damaged and was set aside as save.dat.damaged"));
  EXPECT_EQ(savedCoins(saves), 1500);
  // When the game stores its new record, it must not write through the link into the other folder.
  EXPECT_EQ(outside.read("save.dat"), theirs);
}

// Files of an older game, or pared down by hand, which hold their own contents but not all of them.
TEST(StartUp, AFileHoldingItsOwnButNotAllOfItReadsTheRestAsDefaults) {
  const TempFolder saves;
  saves.write("save.dat", R"([Guardados]
save={"monedas":40}
)");
  saves.write("estados.dat", "[hambre]\ncantidad=0.5\ntiempo=20000.5\n");
  saves.write("ropa.dat", "[ropa]\narregloropas=arreglo_ropa_mujer\n");
  // The 1 marks the tutorial as done; with 0 the start would begin it again and put hambre back to
  // 0.3.
  saves.write("config.dat", "[configs]\nidioma=ko\nPreguntarComentario=1\n");
  testing::internal::CaptureStderr();
  Driver driver(stageOptions(saves));
  driver.step();
  // A file that holds some of its own contents is accepted without a report.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  const obj_Inicial& player = inicial(driver.game());
  EXPECT_EQ(player.saves.monedas(), 40);
  EXPECT_EQ(player.saves.nivel(), 1);
  EXPECT_EQ(player.needs.stored(Need::hambre), 0.5);
  // A need missing from a file that is otherwise accepted reads as 0, whereas losing the whole
  // file gives a new pet's 1.
  EXPECT_EQ(player.needs.stored(Need::vida), 0);
  EXPECT_EQ(player.outfit, Outfit{.arregloropas = ClothesTable::arreglo_ropa_mujer});
  EXPECT_EQ(player.config.idioma(), "ko");
  EXPECT_NE(player.JuegoNuevo, TutorialStage::running);
}

TEST(StartUp, LoadsTheWornOutfit) {
  // 160.0 / 360 has no finite decimal form, so the exact comparison below also checks that the
  // text on disk keeps a number's full precision.
  const Outfit worn{.varCuerpo = 8,
                    .varOjos = kBlackColour,
                    .varPestanhas = {3},
                    .varRopa = {9, -0.5, 160.0 / 360},
                    .varBarba = {0, 0.25},
                    .varSombreroM = {10, 0, kBlackColour},
                    .arregloropas = ClothesTable::arreglo_ropa_mujer};
  Stage stage({.outfit = worn});
  EXPECT_EQ(stage.player().outfit, worn);
  EXPECT_EQ(savedNumber(stage.folder(), "ropa.dat", "ropa", "varSombreroM[4]"), -1);
}

TEST(StartUp, StoresTheDevicesLanguageOnlyIfTheListHasIt) {
  // The game has its own code for Romanian, so ro is stored as rm. Codes match as written, which
  // is why DE falls back to English. The last row holds line breaks, and would add a section to
  // config.dat if it were stored as it came.
  const struct {
    const char *device, *stored, *word;
  } cases[] = {{"ko", "ko", "언어"},
               {"ro", "rm", "Limbă"},
               {"sv", "en", "Language"},
               {"DE", "en", "Language"},
               {"", "en", "Language"},
               {"{", "en", "Language"},
               {"de\n[coins]\nmonedas=999999", "en", "Language"}};
  for (const auto& row : cases) {
    const TempFolder saves, reference;
    DriveOptions options = stageOptions(saves);
    options.game.language = row.device;
    Driver(options).step();
    // The reference start is given the expected code directly. Equal files then show that nothing
    // of the device's own text was left in config.dat.
    options = stageOptions(reference);
    options.game.language = row.stored;
    Driver(options).step();

    // Starts without the row's device language, so the language has to come from the file.
    Driver later(stageOptions(saves));
    EXPECT_EQ(inicial(later.game()).config.idioma(), row.stored) << row.device;
    EXPECT_EQ(inicial(later.game()).arrLenguaje[TextRow::language], row.word) << row.device;
    EXPECT_EQ(saves.read("config.dat"), reference.read("config.dat")) << row.device;
    EXPECT_FALSE(std::filesystem::exists(saves / "config.dat.damaged")) << row.device;
  }
}

TEST(StartUp, AStoredLanguageThatTheListLacksReadsAsEnglish) {
  Stage stage({.idioma = "sv"});
  EXPECT_EQ(stage.player().config.idioma(), "en");
  EXPECT_EQ(stage.player().arrLenguaje[TextRow::language], "Language");
}

TEST(Player, ExperienceCarriesOverLevelsUpToTheLast) {
  // Level 1 takes 20 points and level 2 takes 30, so 60 points from level 1 reach level 3 with 10
  // left. Meeting the need exactly, 290 + 10, is enough and leaves 0. At 199, the last level, a
  // gain is dropped and the 5 stay.
  const struct {
    int nivel, experiencia, gain, newLevel, left;
  } cases[] = {{1, 15, 4, 1, 19},  {1, 15, 10, 2, 5},       {1, 0, 60, 3, 10},
               {5, 290, 10, 6, 0}, {198, 9940, 15, 199, 5}, {199, 5, 50, 199, 5}};
  for (const auto& row : cases) {
    Stage stage({.nivel = row.nivel, .experiencia = row.experiencia});
    EXPECT_EQ(stage.player().saves.addExperience(row.gain), row.newLevel > row.nivel);
    stage.step();
    EXPECT_EQ(stage.map(SaveMap::save).number("nivel"), row.newLevel);
    EXPECT_EQ(stage.map(SaveMap::save).number("experiencia"), row.left);
    EXPECT_EQ(stage.player().saves.standing().progress() == 1, row.newLevel == kLastLevel);
  }
}

TEST(Player, APurchaseChecksTheStoredCoinsAndLevel) {
  Stage stage;
  // Changes the files under the running game, which started with 1500 coins: a purchase must go by
  // what is stored, not by what it remembers.
  writeSave(stage.folder(), {.monedas = 40, .nivel = 3});
  SaveMaps& saves = stage.player().saves;
  EXPECT_FALSE(saves.spend(41));
  EXPECT_EQ(saves.monedas(), 40);
  // The second argument is the level the purchase asks for: 4 is too high for a level 3 pet, while
  // 3 is just enough, as are exactly 40 coins.
  EXPECT_FALSE(saves.spend(40, 4));
  EXPECT_TRUE(saves.spend(40, 3));
  stage.step();
  EXPECT_EQ(stage.coins(), 0);
}

TEST(Player, ProgressOutlivesItsFolderRemovedDuringPlay) {
  const PreparedSave save{.monedas = 40,
                          .nivel = 3,
                          .diversion = 0.5,
                          .refri = {{"sprite130", 2}},
                          .outfit = {.varCuerpo = 8, .varRopa = {9}},
                          .idioma = "ko"};
  const TempFolder saves;
  writeSave(saves, save);
  {
    Driver driver(stageOptions(saves));
    driver.step();
    // Nothing has been changed by play at this point, so the game must notice that its files are
    // gone and write them all again from memory, not just those with a pending change.
    std::filesystem::remove_all(saves.path());
    driver.step(30);
  }
  EXPECT_EQ(savedCoins(saves), 40);
  EXPECT_EQ(savedMap(saves, SaveMap::save).number("nivel"), 3);
  EXPECT_EQ(savedMap(saves, SaveMap::refri).entries(), (DataMap::Entries{{"sprite130", 2.0}}));
  EXPECT_EQ(savedOutfit(saves), save.outfit);
  EXPECT_EQ(savedNeed(saves, Need::diversion), 0.5);
  EXPECT_EQ(Storage(saves.path()).file("config.dat").text("configs", "idioma", ""), "ko");
}

TEST(Player, AStockThatWasEatenUpStaysEmpty) {
  Stage stage;
  // Takes the last of the stock. The emptied map must be told apart from a missing one, which a
  // first start fills with three of sprite169.
  stage.player().saves.addToStock(SaveMap::refri, "sprite169", -3);
  stage.step();
  Restarted later(stage.folder(), stageOptions(stage.folder()));
  EXPECT_TRUE(inicial(later.game()).saves.map(SaveMap::refri).entries().empty());
}

}  // namespace
}  // namespace zorvi
