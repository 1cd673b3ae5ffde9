#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/test_game.h"

namespace zorvi {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

void saveCoins(const TempFolder& saves, double coins) {
  Storage storage(saves.path());
  storage.file("a.dat").set("s", "coins", coins);
  storage.file("a.dat").set("t", "more", 1);
}

double coinsIn(const TempFolder& saves) {
  return Storage(saves.path()).file("a.dat").number("s", "coins", -1);
}

TEST(StorageTest, ValuesComeBackAsWrittenAndWrongOnesAsTheFallback) {
  const TempFolder saves;
  DataMap inner, outer;
  inner.set("n", 0.1);
  outer.set("name", " \"=;[é]#\n猫\\ ");
  outer.set("inner", inner.serialise());
  {
    Storage storage(saves.path());
    SaveFile& file = storage.file("a.dat");
    file.set("s", "map", outer);
    file.set("s", "date", 20000.123456789012);
    file.set("s", "var[0]", 7);
    file.set("s", "word", "12abc");
  }
  Storage storage(saves.path());
  const SaveFile& file = storage.file("a.dat");
  EXPECT_THAT(saves.read("a.dat"), HasSubstr("\nvar[0]=7\n"));
  EXPECT_EQ(file.map("s", "map"), outer);
  EXPECT_EQ(DataMap::parse(file.map("s", "map").text("inner")), inner);
  EXPECT_EQ(file.number("s", "date", 0), 20000.123456789012);
  EXPECT_EQ(file.number("s", "word", -1), -1);
  EXPECT_EQ(file.integer("s", "var[0]", -1, 0, 6), -1);
  EXPECT_EQ(file.integer("s", "date", -1, 0, 99999), -1);
  EXPECT_EQ(file.map("s", "map").number("name", -1), -1);
  EXPECT_EQ(file.map("s", "missing"), DataMap{});
}

TEST(StorageTest, UnchangedContentsAreNotWrittenAndAChangeOnDiskIsSeen) {
  const TempFolder saves;
  saveCoins(saves, 5);
  Storage storage(saves.path());
  storage.file("a.dat").set("s", "coins", 5);
  storage.flush();
  EXPECT_EQ(storage.writes(), 0);
  saves.write("a.dat", "[s]\r\ncoins = 6");
  EXPECT_EQ(storage.file("a.dat").number("s", "coins", 0), 6);
  saves.write("a.dat", "; Zorvi\n[s]\ncoins=7\n; end");
  EXPECT_EQ(storage.file("a.dat").number("s", "coins", 0), 7);
}

TEST(StorageTest, ADamagedFileIsSetAsideAndTheLastGoodCopyServes) {
  const TempFolder model;
  saveCoins(model, 1234);
  const std::string whole = model.read("a.dat");
  std::vector<std::string> damages{"noise", std::string("[s]\ncoins=1\0", 12), "[s]\ncoins={\"cut\":"};
  for (std::size_t kept = 0; kept < whole.size() - 1; ++kept) damages.push_back(whole.substr(0, kept));
  testing::internal::CaptureStderr();
  for (const std::string& damage : damages) {
    for (const bool copy : {true, false}) {
      const TempFolder saves;
      if (copy) saveCoins(saves, 1234);
      saves.write("a.dat", damage);
      EXPECT_EQ(coinsIn(saves), copy ? 1234 : -1) << damage;
      EXPECT_TRUE(fs::exists(saves / "a.dat.damaged"));
      EXPECT_EQ(saves.read("a.dat.damaged"), damage);
      EXPECT_EQ(saves.read("a.dat"), copy ? whole : "");
    }
  }
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("a.dat is damaged"));
}

TEST(StorageTest, AFolderThatGoesAwayDuringPlayIsWrittenAgainFromMemory) {
  const TempFolder saves;
  saveCoins(saves, 5);
  Storage storage(saves.path());
  EXPECT_TRUE(storage.file("a.dat").exists());
  fs::remove_all(saves.path());
  EXPECT_EQ(storage.file("a.dat").number("s", "coins", 0), 5);
  storage.endFrame();
  EXPECT_EQ(coinsIn(saves), 5);
}

TEST(StorageTest, AFailedWriteKeepsTheOldFileIsReportedOnceAndIsTriedAgain) {
  const TempFolder saves;
  saveCoins(saves, 1);
  fs::create_directory(saves / "a.dat.tmp");
  Storage storage(saves.path());
  testing::internal::CaptureStderr();
  storage.file("a.dat").set("s", "coins", 2);
  for (int frame = 0; frame < 200; ++frame) storage.endFrame();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "zorvi: cannot write " + saves / "a.dat" + ": Is a directory\n");
  EXPECT_EQ(storage.file("a.dat").number("s", "coins", 0), 2);
  EXPECT_EQ(coinsIn(saves), 1);

  fs::remove(saves / "a.dat.tmp");
  for (int frame = 0; frame < 60; ++frame) storage.endFrame();
  EXPECT_EQ(coinsIn(saves), 2);
}

TEST(StorageTest, AnUpdateIsNotMixedWithWhatAnotherGameWroteWhileItRan) {
  const TempFolder saves;
  Storage(saves.path()).file("a.dat").set("s", "first", 1);
  Storage storage(saves.path()), other(saves.path());
  storage.file("a.dat").set("s", "first", 1);  // as it stands
  for (const char* key : {"first", "last"}) other.file("a.dat").set("s", key, 2);
  other.flush();
  storage.file("a.dat").set("s", "last", 1);
  storage.flush();
  const auto first = [&] { return Storage(saves.path()).file("a.dat").number("s", "first", -1); };
  EXPECT_EQ(first(), Storage(saves.path()).file("a.dat").number("s", "last", -2));

  other.file("a.dat").set("s", "first", 3);
  other.flush();
  EXPECT_EQ(storage.file("a.dat").number("s", "first", -1), 3)
      << "after the frame, another game's write is seen";
}

TEST(StorageTest, TwoWritersKilledAtAnyMomentLeaveAnOldFileOrANew) {
  const TempFolder saves;
  const auto write = [&](int round) {
    Storage storage(saves.path());
    for (const char* key : {"first", "last"}) storage.file("a.dat").set("s", key, round);
    storage.file("a.dat").set("s", "gap", std::string(20000, char('a' + round % 26)));
  };
  write(0);
  Random random(1);
  for (int kills = 0; kills < 60; ++kills) {
    std::array<pid_t, 2> writers{};
    for (pid_t& writer : writers) {
      writer = fork();
      ASSERT_GE(writer, 0);
      if (writer != 0) continue;
      for (int round = getpid() % 1000;; ++round) write(round);
    }
    for (const pid_t writer : writers) {
      usleep(random.integer(0, 6000));
      kill(writer, SIGKILL);
      waitpid(writer, nullptr, 0);
    }

    Storage storage(saves.path());
    const SaveFile& file = storage.file("a.dat");
    const int round = int(file.number("s", "first", -1));
    ASSERT_EQ(file.number("s", "last", -2), round);
    ASSERT_EQ(file.text("s", "gap", ""), std::string(20000, char('a' + round % 26)));
    storage.flush();
    ASSERT_FALSE(fs::exists(saves / "a.dat.damaged"));
  }
}

}  // namespace
}  // namespace zorvi
