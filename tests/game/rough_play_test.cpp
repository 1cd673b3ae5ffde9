// The whole game under rough handling. ZORVI_SOAK=N makes the random parts N times as long, and
// ZORVI_SOAK_SEED chooses other seeds for them.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <regex>

#include "app/content.h"
#include "support/saves.h"

namespace zorvi {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// A name added here becomes a case of DamagedFileTest, a file that seasonedFiles must have filled,
// and one more line in the reports expected when the folder cannot be written.
constexpr std::array kSaveFiles{"config.dat",
                                "save.dat",
                                "estados.dat",
                                "ropa.dat",
                                "Misionestrampabosque.txt",
                                "Misionessubterraneo1.txt",
                                "Misionesquendal.txt",
                                "juegovelmora.txt",
                                "Mejorpuntuacion3.txt",
                                "savej1.dat",
                                "savej6.dat",
                                "savej7.dat"};

// A variable that is not set counts as 1; one that is set but does not begin with a number makes
// std::stoi throw.
int setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::stoi(value) : 1;
}

// MonkeyTest derives its seeds from this order. The names also serve as GoogleTest's test names,
// so they may hold only letters, digits and underscores.
std::vector<std::string> allRooms() {
  std::vector<std::string> names;
  for (const Room& room : zorviContent().rooms) names.push_back(room.name);
  return names;
}

PreparedSave richSave() {
  PreparedSave save{
      .monedas = 9000, .nivel = 30, .refri = {{"sprite140", 9}}, .pociones = {{"sprite330", 2}}};
  save.outfit.varSombrero.row = 3;
  return save;
}

// A failed ASSERT_EQ ends only this function; the test that called it goes on.
void visitEveryRoom(Driver& driver, int frames) {
  for (const std::string& room : allRooms()) {
    driver.enter(room);
    ASSERT_EQ(driver.room(), room);
    driver.step(frames);
  }
}

// Opens what a menu can open, since the panels read more of the record.
void openPanels(Driver& driver) {
  // The menu is entered anew for each button, so that the second tap does not meet what the first
  // one opened.
  for (const char* room : {"roomj0_menu", "roomj3_menu", "roomj8_menu", "roomj9_menu"}) {
    for (const Vec2 button : {Vec2{774, 200}, Vec2{810, 290}}) {
      driver.enter(room);
      driver.step(40);
      driver.tap(button);
    }
  }
}

Files readAll(const TempFolder& saves) {
  Files files;
  for (const char* name : kSaveFiles) files[name] = saves.read(name);
  return files;
}

// All twelve files of a player who has been everywhere.
Files seasonedFiles() {
  // The files are read while the game still runs, so what the rooms record must be on the disk by
  // then.
  SavedGame game("room_dormitorio", richSave());
  visitEveryRoom(game, 1);
  return readAll(game.folder());
}

class MonkeyTest : public testing::TestWithParam<std::string> {};

TEST_P(MonkeyTest, NeverBreaksTheGameAndCanAlwaysLeave) {
  const std::vector<std::string> rooms = allRooms();
  // The room's place in the list keeps the seeds apart: with 50 rooms and a seed setting of 1,
  // room 3 gets (1 * 50 + 3) * 2 = 106 plus the device's number, and a setting of 2 gives it 206.
  const auto roomNumber = std::ranges::find(rooms, GetParam()) - rooms.begin();
  for (const DeviceKind device : {DeviceKind::desktop, DeviceKind::phone}) {
    // Each room and device plays a seed of its own.
    const auto seed = (setting("ZORVI_SOAK_SEED") * std::ssize(rooms) + roomNumber) * 2 + int(device);
    // The phone's player is poor, so that the shop's refusals get their share.
    PreparedSave save = richSave();
    if (device == DeviceKind::phone) save.monedas = 300;
    SavedGame game(GetParam(), save, [&](DriveOptions& options) {
      options.game.device = device;
      options.game.seed = seed;
    });
    // Each round enters the room again in the same game, so coins and records carry over from the
    // round before.
    for (int round = 0; round < setting("ZORVI_SOAK"); ++round) {
      game.enter(GetParam());
      // Beginning at 0, this can only be lowered by a negative count: 300, 120 and -80 leave -80,
      // while 300 and 120 leave 0. Looking during the play also catches a debt that is paid off
      // before the end.
      double lowest = 0;
      game.monkey(
          1000, [&] { lowest = std::min(lowest, game.player().saves.map(SaveMap::save).number("monedas")); });
      ASSERT_GE(lowest, 0) << "coins as written, in any frame";
      ASSERT_GE(game.map(SaveMap::save).number("monedas", -1), 0);

      // The intro is waited out first, for at most 2000 frames. Then five presses of back must
      // lead to the bedroom, upright, from whatever room the monkey ended in.
      game.stepUntil([&] { return game.room() != "room_intro"; }, 2000);
      for (int presses = 0; presses < 5; ++presses) game.key(Key::back);
      ASSERT_EQ(game.room(), "room_dormitorio");
      ASSERT_EQ(game.world().overlay(), kPortrait);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, MonkeyTest, testing::ValuesIn(allRooms()),
                         [](const auto& row) { return row.param; });

// Every number of a file, also inside its maps, becomes something else.
std::string withNumbers(const std::string& file, const std::string& inMap, const std::string& plain) {
  // In a map, {"a":12,"b":-3.5} with 1e300 becomes {"a":1e300,"b":1e300}. The group is written $01
  // because inMap may begin with a digit: $1 followed by 2147483647 would be read as group 21 or
  // 12, not group 1.
  const std::string maps = std::regex_replace(file, std::regex(R"(([^\\]":)-?[0-9.]+)"), "$01" + inMap);
  // A plain value stands right after the equals sign, so nivel=30 becomes nivel=many.
  return std::regex_replace(maps, std::regex(R"(=-?[0-9.]+)"), "=" + plain);
}

std::vector<std::string> damagesOf(const std::string& file) {
  // Seeding with the size gives the same noise in every run for a file of the same length.
  Random random(file.size());
  std::string noise(file.size(), 0);
  for (char& byte : noise) byte = char(random.integer(0, 255));
  // In order: an empty file, one cut off halfway, noise of the same length, numbers turned into
  // text, into other types, into values too large for an int, into the largest 32-bit int, and
  // into a negative fraction or nan. The last turns whatever follows an equals sign on a line,
  // whole maps included, into 7.
  return {"",
          file.substr(0, file.size() / 2),
          noise,
          withNumbers(file, R"("many")", "many"),
          withNumbers(file, "[1,null]", "{}"),
          withNumbers(file, "1e300", "1e300"),
          withNumbers(file, "2147483647", "2147483647"),
          withNumbers(file, "-987654.5", "nan"),
          std::regex_replace(file, std::regex("=.*"), "=7")};
}

class DamagedFileTest : public testing::TestWithParam<const char*> {};

// There is no last good copy to fall back on here.
TEST_P(DamagedFileTest, CostsNoOtherFileItsProgress) {
  const std::string victim = GetParam();
  const Files whole = seasonedFiles();
  // With an empty file the first three damages would all be empty too, and the test would show
  // nothing.
  ASSERT_FALSE(whole.at(victim).empty());
  for (const std::string& damage : damagesOf(whole.at(victim))) {
    SCOPED_TRACE(damage.substr(0, 80));
    const TempFolder saves;
    for (const auto& [name, contents] : whole) saves.write(name, name == victim ? damage : contents);
    // The second start only builds a Driver, which must cope with what the first run left in the
    // folder.
    for (int start = 0; start < 2; ++start) {
      Driver driver(optionsFor(saves));
      if (start > 0) break;
      visitEveryRoom(driver, 3);
      if (victim.ends_with(".txt")) openPanels(driver);
    }
    for (const auto& [name, contents] : readAll(saves)) {
      if (name == victim) continue;
      EXPECT_EQ(contents, whole.at(name)) << name;
    }
  }
}

// A test name may not hold a dot, so save.dat becomes save; the stems must therefore differ from
// each other.
INSTANTIATE_TEST_SUITE_P(EveryFile, DamagedFileTest, testing::ValuesIn(kSaveFiles),
                         [](const auto& row) { return fs::path(row.param).stem().string(); });

// As a sync or backup tool, or a hand, may leave them: two games' records that have changed places look
// whole, but neither holds what the game keeps in it.
TEST(RoughPlayTest, RecordsThatChangedPlacesAreSetAsideAndTheirLastGoodCopiesServe) {
  constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSwaps{{
      {"save.dat", "savej7.dat"},  // maps under the same key
      {"Misionestrampabosque.txt", "savej1.dat"},
      {"Misionessubterraneo1.txt", "savej6.dat"},
      {"Misionesquendal.txt", "savej7.dat"},
      {"juegovelmora.txt", "Mejorpuntuacion3.txt"},
  }};
  const Files whole = seasonedFiles();
  for (const auto& [one, other] : kSwaps) {
    const TempFolder saves;
    fs::create_directory(saves / "last-good");
    for (const auto& [name, contents] : whole) {
      saves.write(name, contents);
      saves.write("last-good/" + name, contents);
    }
    saves.write(one, whole.at(std::string(other)));
    saves.write(other, whole.at(std::string(one)));
    testing::internal::CaptureStderr();
    {
      Driver driver(optionsFor(saves));
      visitEveryRoom(driver, 3);
      openPanels(driver);
    }
    const std::string reports = testing::internal::GetCapturedStderr();
    // Two lines in all, one for each file that changed places: the other ten must cause no report.
    EXPECT_EQ(std::ranges::count(reports, '\n'), 2) << reports;
    for (const auto& [victim, in] : {std::pair{one, other}, {other, one}}) {
      EXPECT_THAT(reports, testing::HasSubstr(fmt::format("/{} holds nothing of its own (no ", victim)));
      // The file set aside holds what stood under this name, which is the other game's record.
      EXPECT_EQ(saves.read(std::string(victim) + ".damaged"), whole.at(std::string(in))) << victim;
    }
    for (const auto& [name, contents] : whole) {
      EXPECT_EQ(saves.read(name), contents) << name << " after " << one << " and " << other;
      EXPECT_EQ(saves.read("last-good/" + name), contents) << name << " after " << one << " and " << other;
    }
  }
}

// Starting again and again, with the clock moved on, keeps the files being written.
[[noreturn]] void playUntilKilled(const TempFolder& saves, const std::string& room, int kills) {
  // The seed and the clock both differ at each start: start 4 after 3 kills has seed 3004 and a
  // clock 3.004 days past kTestNow. The loop has no end, so the forked child never returns into
  // the test.
  for (int start = 0;; ++start) {
    DriveOptions options = optionsFor(saves, kills * 1000 + start);
    options.game.now = kTestNow + kills + start * 1e-3;
    Driver driver(options);
    driver.enter(room);
    driver.monkey(300);
  }
}

TEST(RoughPlayTest, EveryStartAfterAKillFindsWholeFiles) {
  const TempFolder saves;
  writeSave(saves, richSave());
  const std::vector<std::string> rooms = allRooms();
  Random random(setting("ZORVI_SOAK_SEED"));
  for (int kills = 0; kills < 20 * setting("ZORVI_SOAK"); ++kills) {
    const std::string& room = random.pick(rooms);
    const pid_t player = fork();
    if (player == 0) playUntilKilled(saves, room, kills);
    // A wait of up to 40 ms lets the kill fall at different points of starting and playing.
    usleep(random.integer(0, 40'000));
    kill(player, SIGKILL);
    int status = 0;
    waitpid(player, &status, 0);
    // Any other status means that the player ended by itself, as in a crash, before the signal
    // reached it.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    Storage storage(saves.path());
    for (const char* name : kSaveFiles) ASSERT_FALSE(storage.file(name).damaged()) << name;
    ASSERT_GE(savedMap(saves, SaveMap::save).number("nivel"), 30);
  }
}

TEST(RoughPlayTest, PlaysOnFromMemoryWhenTheSavesFolderCannotBeWritten) {
  const TempFolder saves;
  saves.write("file", "in the way");
  DriveOptions options = optionsFor(saves);
  // A path that leads through a regular file cannot be created, not even by the superuser, whom
  // permissions would not stop.
  options.game.saves = saves / "file/saves";
  testing::internal::CaptureStderr();
  {
    Driver driver(options);
    inicial(driver.game()).saves.addCoins(25);
    visitEveryRoom(driver, 70);
    // The 25 coins added above come on top of the 1500 that a game without a save begins with.
    EXPECT_EQ(inicial(driver.game()).saves.reread(SaveMap::save).number("monedas"), 1525);
  }
  const std::string reports = testing::internal::GetCapturedStderr();
  // Each file accounts for one line, however many writes fail during the play.
  EXPECT_EQ(std::ranges::count(reports, '\n'), kSaveFiles.size()) << reports;
}

// The folder is out of reach when the game begins, and comes back while it plays: the saves that the game
// could not read are kept, not written over with the pet that it played meanwhile.
TEST(RoughPlayTest, KeepsTheSavesThatWereOutOfReachWhenTheGameBegan) {
  const TempFolder place, model;
  writeSave(model, {.monedas = 90'000, .nivel = 30});
  place.write("disk", "not mounted");
  DriveOptions options = optionsFor(place);
  const std::string saves = place / "disk/saves";
  options.game.saves = saves;
  testing::internal::CaptureStderr();
  {
    Driver driver(options);
    inicial(driver.game()).saves.addCoins(25);
    driver.step(70);
    // The file must go before a folder can take its name, and that folder must exist before the
    // copy can make saves inside it.
    fs::remove(place / "disk");
    fs::create_directory(place / "disk");
    fs::copy(model.path(), saves, fs::copy_options::recursive);
    visitEveryRoom(driver, 70);
  }
  const std::string reports = testing::internal::GetCapturedStderr();
  EXPECT_EQ(savedCoins(saves), 90'000);
  EXPECT_EQ(savedMap(saves, SaveMap::save).number("nivel"), 30);
  EXPECT_THAT(reports, testing::HasSubstr(saves + "/save.dat was out of reach"));
}

TEST(RoughPlayTest, PlaysOnWithAClockSetBackOrYearsAhead) {
  for (const double days : {-3000.0, 30000.0}) {
    SavedGame game("room_cocina", richSave(),
                   [&](DriveOptions& options) { options.game.now = kTestNow + days; });
    EXPECT_EQ(game.need(Need::hambre), days < 0 ? 0.3 : 0);
    // This mirrors the clock about kTestNow: from 3000 days behind it moves 6000 forward, to 3000
    // ahead, and from 30000 ahead it moves 60000 back.
    game.game().clock().move(-2 * days * kMinutesPerDay);
    game.monkey(1000);
    visitEveryRoom(game, 3);
    for (const Need need : {Need::vida, Need::energia, Need::hambre, Need::diversion, Need::limpieza}) {
      // A need that has become NaN fails here as well, since both comparisons are then false.
      EXPECT_TRUE(game.need(need) >= 0 && game.need(need) <= 1);
    }
  }
}

}  // namespace
}  // namespace zorvi
