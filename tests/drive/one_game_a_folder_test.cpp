// Driver programs on a saves folder: one game at a time, as when a game is started twice, and only on a
// folder.
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/storage/disk.h"
#include "support/saves.h"

namespace zorvi {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Whom a program runs as: the tests' own account, or one that the permissions of files apply to.
enum class Account { ours, nobody };

// A driver program, fed commands through a pipe and answering through another.
class DriveProgram {
 public:
  explicit DriveProgram(const TempFolder& saves) : DriveProgram(saves.path()) {}
  explicit DriveProgram(const std::string& saves, Account account = Account::ours) : said_(saves + "-said") {
    std::signal(SIGPIPE, SIG_IGN);  // a refused program leaves its input unread
    std::array<int, 2> commands{}, answers{};
    if (pipe2(commands.data(), O_CLOEXEC) != 0 || pipe2(answers.data(), O_CLOEXEC) != 0)
      throw std::runtime_error("no pipe");
    process_ = fork();
    if (process_ == 0) {
      dup2(commands[0], STDIN_FILENO);
      dup2(answers[1], STDOUT_FILENO);
      const int said = open(said_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(said, STDERR_FILENO);
      if (account == Account::nobody && !becomeNobody()) _exit(126);
      const std::string now = std::to_string(kTestNow);
      execl(ZORVI_DRIVE, ZORVI_DRIVE, "--saves", saves.c_str(), "--now", now.c_str(), "--no-pixels", nullptr);
      _exit(127);
    }
    close(commands[0]);
    close(answers[1]);
    commands_ = fdopen(commands[1], "w");
    answers_ = fdopen(answers[0], "r");
  }
  DriveProgram(const DriveProgram&) = delete;
  DriveProgram& operator=(const DriveProgram&) = delete;
  ~DriveProgram() {
    if (process_ > 0) kill(SIGKILL);
    std::remove(said_.c_str());
  }

  // Sends commands, a line each, and gives the last answer; null once the program has ended.
  json send(const std::string& commands) {
    json answer;
    std::istringstream lines(commands);
    for (std::string command; std::getline(lines, command);) {
      std::fputs((command + "\n").c_str(), commands_);
      std::fflush(commands_);
      std::array<char, 1 << 16> line{};
      if (!std::fgets(line.data(), int(line.size()), answers_)) return nullptr;
      answer = json::parse(line.data());
    }
    return answer;
  }
  // Ends its input, as closing the window does, and gives the exit status.
  int finish() {
    std::fclose(std::exchange(commands_, nullptr));
    return wait();
  }
  int kill(int signal) {
    ::kill(process_, signal);
    return wait();
  }
  pid_t process() const { return process_; }
  std::string said() const { return readFile(said_).value_or(""); }

 private:
  int wait() {
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    if (commands_) std::fclose(std::exchange(commands_, nullptr));
    std::fclose(std::exchange(answers_, nullptr));
    return status;
  }

  std::string said_;
  pid_t process_ = 0;
  FILE* commands_ = nullptr;
  FILE* answers_ = nullptr;
};

constexpr int kPotions = 40, kPrice = 100;
// In the shop: the potions, then the first of them.
const std::string kToThePotions = "room room_ventas\nstep 70\ntap 240 637\nstep 70";
const std::string kBuyAPotion = "tap 240 267";
const std::string kBuyInTheShop = kToThePotions + "\n" + kBuyAPotion;

int potionsIn(const std::string& saves) {
  return int(savedMap(saves, SaveMap::pociones).number("sprite329"));
}

bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

// A game started on a held folder answers nothing, says in one line which game holds it, and stops.
testing::AssertionResult refused(const std::string& saves, pid_t holder, Account account = Account::ours) {
  DriveProgram game(saves, account);
  if (!game.send(kToThePotions).is_null()) return testing::AssertionFailure() << "it played";
  const int status = game.finish();
  const std::string said = game.said();
  if (exitedWith(status, 2) && said == "zorvi-drive: " + saves + " is in use by another game (process " +
                                           std::to_string(holder) +
                                           "): only one game at a time can play on a saves folder\n") {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "it ended with status " << status << ", saying: " << said;
}

// A program of the system, run as a player would run it; gives its exit status.
int run(std::vector<std::string> words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(OneGameAFolder, ASecondGameIsRefusedAndTheFirstKeepsEveryPurchase) {
  const TempFolder saves;
  writeSave(saves, {.monedas = 90'000, .nivel = 30});
  DriveProgram first(saves);
  ASSERT_EQ(first.send(kToThePotions)["room"], "room_ventas");

  const std::string before = saves.read("save.dat");
  DriveProgram second(saves);
  EXPECT_TRUE(second.send(kToThePotions).is_null()) << "the second game answered";
  EXPECT_TRUE(exitedWith(second.finish(), 2));
  EXPECT_EQ(saves.read("save.dat"), before);
  EXPECT_EQ(second.said(), "zorvi-drive: " + saves.path() + " is in use by another game (process " +
                               std::to_string(first.process()) +
                               "): only one game at a time can play on a saves folder\n");

  for (int bought = 0; bought < kPotions; ++bought) first.send(kBuyAPotion);
  EXPECT_TRUE(exitedWith(first.finish(), 0)) << first.said();
  EXPECT_EQ(potionsIn(saves.path()), kPotions);
  EXPECT_EQ(savedCoins(saves), 90'000 - kPotions * kPrice);
}

TEST(OneGameAFolder, AGameThatEndedInAnyWayLeavesTheFolderFree) {
  for (const int signal : {0, SIGKILL, SIGTERM}) {
    SCOPED_TRACE(signal);
    const TempFolder saves;
    writeSave(saves, {.monedas = 90'000, .nivel = 30});
    {
      DriveProgram first(saves);
      first.send(kBuyInTheShop);
      if (signal == 0) {
        EXPECT_TRUE(exitedWith(first.finish(), 0));
      } else {
        EXPECT_TRUE(WIFSIGNALED(first.kill(signal)));
      }
    }
    DriveProgram next(saves);
    EXPECT_EQ(next.send(kBuyInTheShop)["room"], "room_ventas") << next.said();
    EXPECT_TRUE(exitedWith(next.finish(), 0)) << next.said();
    EXPECT_EQ(potionsIn(saves.path()), 2);
  }
}

// What stands at the folder's name but is no folder, as a link to a disk that is not there: the game says so
// and stops before it plays a pet that it cannot keep, and makes nothing where the link leads.
TEST(OneGameAFolder, AGameOnWhatIsNoFolderSaysSoAndStops) {
  const TempFolder place;
  place.write("file", "kept\n");
  fs::create_directory(place / "disk");  // where another disk is mounted, when it is
  const struct {
    const char* name;
    std::string target;  // of a link; none for the file itself
    std::string said;
  } cases[] = {
      {"file", "", "is not a folder"},
      {"nowhere", place / "disk/zorvi", "is a link to " + place / "disk/zorvi" + ", which is not there"},
      {"to a file", place / "file", "is a link to " + place / "file" + ", which is not a folder"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const std::string saves = place / row.name;
    if (!row.target.empty()) fs::create_symlink(row.target, saves);
    DriveProgram game(saves);
    EXPECT_TRUE(game.send(kBuyInTheShop).is_null()) << "it played";
    EXPECT_TRUE(exitedWith(game.finish(), 2));
    EXPECT_EQ(game.said(), fmt::format("zorvi-drive: the saves folder {} {}\n", saves, row.said));
    EXPECT_EQ(place.read("file"), "kept\n");
    EXPECT_TRUE(fs::is_empty(place / "disk"));
  }
}

// A lock file that is also another file's name elsewhere is not the game's to write.
TEST(OneGameAFolder, ALockFileLinkedToAFileElsewhereLeavesThatFileAlone) {
  const TempFolder saves, elsewhere;
  writeSave(saves, {.monedas = 90'000, .nivel = 30});
  elsewhere.write("theirs", "theirs\n");
  fs::create_hard_link(elsewhere / "theirs", saves / "zorvi.lock");

  DriveProgram first(saves);
  ASSERT_EQ(first.send(kBuyInTheShop)["room"], "room_ventas") << first.said();
  EXPECT_EQ(elsewhere.read("theirs"), "theirs\n");
  struct stat lock {};
  ASSERT_EQ(lstat((saves / "zorvi.lock").c_str(), &lock), 0);
  EXPECT_TRUE(S_ISREG(lock.st_mode));
  EXPECT_EQ(lock.st_nlink, 1U);
  EXPECT_TRUE(refused(saves.path(), first.process()));

  first.send(kBuyAPotion);
  EXPECT_TRUE(exitedWith(first.finish(), 0)) << first.said();
  EXPECT_EQ(potionsIn(saves.path()), 2);
  EXPECT_EQ(elsewhere.read("theirs"), "theirs\n");
}

// A copy made with links shares the lock file with the folder played on, but is a folder of its own.
TEST(OneGameAFolder, ACopyOfTheFolderMadeWithLinksPlaysWhileTheFolderStaysHeld) {
  const TempFolder saves, elsewhere;
  const std::string copy = elsewhere / "copy";
  writeSave(saves, {.monedas = 90'000, .nivel = 30});
  DriveProgram first(saves);
  ASSERT_EQ(first.send(kBuyInTheShop + "\nstep 1")["room"], "room_ventas") << first.said();
  ASSERT_TRUE(exitedWith(run({"cp", "-al", saves.path(), copy}), 0));

  DriveProgram copied(copy);
  EXPECT_EQ(copied.send(kBuyInTheShop)["room"], "room_ventas") << copied.said();
  EXPECT_TRUE(exitedWith(copied.finish(), 0)) << copied.said();
  EXPECT_EQ(potionsIn(copy), 2);

  first.send(kBuyAPotion);
  EXPECT_TRUE(refused(saves.path(), first.process()));
  EXPECT_TRUE(exitedWith(first.finish(), 0)) << first.said();
  EXPECT_EQ(potionsIn(saves.path()), 2);
  EXPECT_EQ(savedCoins(saves), 90'000 - 2 * kPrice);
}

// Nor does a link to the held lock file, made elsewhere during play, let a second game in.
TEST(OneGameAFolder, ALinkMadeToTheHeldLockFileLeavesTheFolderHeld) {
  const TempFolder saves, elsewhere;
  writeSave(saves, {.monedas = 90'000, .nivel = 30});
  DriveProgram first(saves);
  ASSERT_EQ(first.send(kBuyInTheShop)["room"], "room_ventas") << first.said();
  fs::create_hard_link(saves / "zorvi.lock", elsewhere / "zorvi.lock");
  EXPECT_TRUE(refused(saves.path(), first.process()));

  first.send(kBuyAPotion);
  EXPECT_TRUE(exitedWith(first.finish(), 0)) << first.said();
  EXPECT_EQ(potionsIn(saves.path()), 2);
}

// The folder is out of reach for a moment, behind a file or a link that leads nowhere in its parent's place,
// and then comes back: the game holds it again, and writes what it could not.
TEST(OneGameAFolder, AFolderOutOfReachForAMomentIsHeldAgainOnceBack) {
  for (const bool link : {false, true}) {
    SCOPED_TRACE(link ? "a link that leads nowhere" : "a file");
    const TempFolder parent;
    const std::string saves = parent / "saves", away = parent.path() + "-away";
    writeSave(saves, {.monedas = 90'000, .nivel = 30});
    DriveProgram first(saves);
    ASSERT_EQ(first.send(kBuyInTheShop + "\nstep 1")["room"], "room_ventas") << first.said();

    fs::rename(parent.path(), away);
    if (link) {
      fs::create_symlink(parent.path() + "-nowhere", parent.path());
    } else {
      std::ofstream(parent.path()) << "not a folder\n";
    }
    EXPECT_FALSE(first.send(kBuyAPotion + "\nstep 1").is_null());
    fs::remove(parent.path());
    fs::rename(away, parent.path());
    // A write that failed is tried again within a second.
    EXPECT_FALSE(first.send(kBuyAPotion + "\nstep 60").is_null());

    EXPECT_TRUE(refused(saves, first.process()));
    EXPECT_TRUE(fs::is_regular_file(saves + "/zorvi.lock"));
    EXPECT_TRUE(exitedWith(first.finish(), 0)) << first.said();
    EXPECT_EQ(potionsIn(saves), 3);
    EXPECT_EQ(savedCoins(saves), 90'000 - 3 * kPrice);
  }
}

// The player's folder, with a lock file that the player may not write or even read, as one left by a game
// that the superuser ran: it still holds the folder for one game at a time, and names that game.
TEST(OneGameAFolder, ALockFileOfAnotherOwnerStillHoldsTheFolderForTheGameOnIt) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser gives a file to another owner";
  for (const mode_t mode : {0600, 0000, 0644}) {
    SCOPED_TRACE(testing::Message() << std::oct << std::setw(4) << std::setfill('0') << mode);
    const TempFolder saves;
    writeSave(saves, {.monedas = 90'000, .nivel = 30});
    ASSERT_TRUE(exitedWith(run({"chown", "-R", std::to_string(kNobody), saves.path()}), 0));
    saves.write("zorvi.lock", "424242\n");  // the number of a game long gone
    ASSERT_EQ(chmod((saves / "zorvi.lock").c_str(), mode), 0);

    {
      DriveProgram first(saves.path(), Account::nobody);
      ASSERT_EQ(first.send(kBuyInTheShop)["room"], "room_ventas") << first.said();
      EXPECT_TRUE(refused(saves.path(), first.process(), Account::nobody));
      EXPECT_TRUE(exitedWith(first.finish(), 0)) << first.said();
    }
    DriveProgram next(saves.path(), Account::nobody);
    EXPECT_EQ(next.send(kBuyInTheShop)["room"], "room_ventas") << next.said();
    EXPECT_TRUE(exitedWith(next.finish(), 0)) << next.said();
    EXPECT_EQ(potionsIn(saves.path()), 2);
  }
}

// But a lock file that the player cannot read, held by a game of another account that plays on the folder,
// is that game's: the player's game is refused, and names it.
TEST(OneGameAFolder, AGameOfAnotherAccountKeepsTheFolderThoughItsLockFileCannotBeRead) {
  if (geteuid() != 0) GTEST_SKIP() << "only the superuser plays beside another account";
  const TempFolder saves;
  writeSave(saves, {.monedas = 90'000, .nivel = 30});
  ASSERT_TRUE(exitedWith(run({"chown", "-R", std::to_string(kNobody), saves.path()}), 0));
  const mode_t before = umask(077);
  DriveProgram first(saves);
  umask(before);
  ASSERT_EQ(first.send(kBuyInTheShop)["room"], "room_ventas") << first.said();
  struct stat lock {};
  ASSERT_EQ(stat((saves / "zorvi.lock").c_str(), &lock), 0);
  ASSERT_EQ(lock.st_mode & 0777, 0600U);
  EXPECT_TRUE(refused(saves.path(), first.process(), Account::nobody));
  first.send(kBuyAPotion);
  EXPECT_TRUE(exitedWith(first.finish(), 0)) << first.said();
  EXPECT_EQ(potionsIn(saves.path()), 2);
}

// Games started all at once on a folder where the lock file must first be replaced: one plays.
TEST(OneGameAFolder, OfGamesStartedAtOnceBesideALockFileNotTheirsOnePlays) {
  const TempFolder elsewhere;
  const struct {
    const char* name;
    std::function<void(const TempFolder&)> plant;
    Account account;
  } cases[] = {
      {"another owner's",
       [](const TempFolder& saves) {
         run({"chown", "-R", std::to_string(kNobody), saves.path()});
         saves.write("zorvi.lock", "424242\n");
         chmod((saves / "zorvi.lock").c_str(), 0600);
       },
       Account::nobody},
      {"linked from elsewhere",
       [&](const TempFolder& saves) {
         elsewhere.write("theirs", "theirs\n");
         fs::create_hard_link(elsewhere / "theirs", saves / "zorvi.lock");
       },
       Account::ours},
      {"a folder", [](const TempFolder& saves) { fs::create_directory(saves / "zorvi.lock"); },
       Account::ours},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    if (row.account == Account::nobody && geteuid() != 0) continue;
    const TempFolder saves;
    writeSave(saves, {.monedas = 90'000, .nivel = 30});
    row.plant(saves);
    constexpr int kGames = 12;
    std::vector<std::unique_ptr<DriveProgram>> games;
    games.reserve(kGames);
    for (int started = 0; started < kGames; ++started)
      games.push_back(std::make_unique<DriveProgram>(saves.path(), row.account));
    const auto playing =
        std::ranges::count_if(games, [](const auto& game) { return !game->send("step 1").is_null(); });
    EXPECT_EQ(playing, 1);
  }
  EXPECT_EQ(elsewhere.read("theirs"), "theirs\n");
}

}  // namespace
}  // namespace zorvi
