// Two driver programs on one saves folder, as a game started twice would be.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/storage/disk.h"
#include "support/saves.h"

namespace zorvi {
namespace {

using nlohmann::json;

// A driver program, fed commands through a pipe and answering through another.
class DriveProgram {
 public:
  explicit DriveProgram(const TempFolder& saves) : said_(saves.path() + "-said") {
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
      const std::string now = std::to_string(kTestNow);
      execl(ZORVI_DRIVE, ZORVI_DRIVE, "--saves", saves.path().c_str(), "--now", now.c_str(), "--no-pixels",
            nullptr);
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

int potionsIn(const TempFolder& saves) { return int(savedMap(saves, SaveMap::pociones).number("sprite329")); }

bool exitedWith(int status, int code) { return WIFEXITED(status) && WEXITSTATUS(status) == code; }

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
  EXPECT_EQ(potionsIn(saves), kPotions);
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
    EXPECT_EQ(potionsIn(saves), 2);
  }
}

}  // namespace
}  // namespace zorvi
