/*
 * Plays short command scripts against a new game and checks the JSON that comes back. A script
 * goes to runScript as a text stream, and its answers, one JSON object a line, are parsed in
 * order, so the first answer belongs to the first command. Each run has a saves folder of its own,
 * so nothing carries over between runs. The last test starts the real program through a shell
 * instead.
 */
#include "drive/script.h"

#include <sys/wait.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/test_game.h"

namespace zorvi {
namespace {

using nlohmann::json;

struct Outcome {
  bool allDone = false;
  std::vector<json> answers;
};

Outcome run(const std::string& script, bool pixels = false) {
  const TempFolder saves;
  DriveOptions options = optionsFor(saves);
  options.pixels = pixels;
  Driver driver(options);
  std::istringstream commands(script);
  std::stringstream answers;
  Outcome outcome{runScript(driver, commands, answers)};
  for (std::string line; std::getline(answers, line);) outcome.answers.push_back(json::parse(line));
  return outcome;
}

TEST(ScriptTest, AnswersEachCommandWithTheGamesState) {
  const auto [allDone, answers] =
      run("step 3\ndown 1 2 4\ntap 5 5\nkey back\nroom room_cocina\nlist obj_monito\n");
  ASSERT_TRUE(allDone);
  std::vector<int> frames;
  frames.reserve(answers.size());
  for (const json& answer : answers) frames.push_back(answer["frame"]);
  // The frames show what each command plays: down and list none, tap 4 (from 3 to 7), key 2 (7 to
  // 9) and room 1 (9 to 10).
  EXPECT_EQ(frames, (std::vector{3, 3, 7, 9, 10, 10}));
  EXPECT_EQ(answers[0]["room"], "room_intro");
  EXPECT_EQ(answers[0]["sounds"], json{"sound_musica_intro"});
  EXPECT_EQ(answers[1]["sounds"], json::array());
  EXPECT_EQ(answers[1]["playing"], json{"sound_musica_intro"});
  EXPECT_EQ(answers[5]["overlay"], (json{480, 854}));
  EXPECT_TRUE(answers[5]["prompt"].is_null());
  EXPECT_EQ(answers[5]["found"][0]["animation"], "parado");
}

TEST(ScriptTest, ARoomStandsTheRightWayUpWhereverItIsEnteredFrom) {
  const auto answers = run("room roomj0_menu\r\nroom roomj0_juego\nroom room_j6_menu\n").answers;
  EXPECT_EQ(answers.at(1)["overlay"], (json{854, 480}));
  EXPECT_EQ(answers.at(2)["overlay"], (json{480, 854}));
}

TEST(ScriptTest, ACommandThatCannotBeCarriedOutChangesNothing) {
  for (const std::string bad :
       {"dance", "step", "step -1", "step x", "down 1", "down 1 2 5", "tap 1 2 3", "key escape", "answer Mo",
        "cancel", "room attic", "list dragon", "auto 10", "shot a.png"}) {
    // The step 0 plays no frame itself, so its answer of frame 0 shows that the refused command
    // played none, and that the script goes on after an error.
    const auto [allDone, answers] = run(bad + "\nstep 0\n");
    EXPECT_FALSE(allDone) << bad;
    EXPECT_TRUE(answers.at(0).contains("error")) << bad;
    EXPECT_EQ(answers.at(1)["frame"], 0) << bad;
  }
}

TEST(ScriptTest, TheSameSeedPlaysTheSameFramesWithPixelsAndWithout) {
  const std::string script = "room room_banho\nmonkey 600\nroom roomj0_juego\nmonkey 300\nlist obj_Inicial\n";
  EXPECT_EQ(run(script, true).answers, run(script, false).answers);
}

TEST(ScriptTest, TheProgramRefusesAnEmptySavesFolderAndWritesNowhere) {
  const TempFolder working;
  // The shell changes folder first, so a file written under a relative name would land in the
  // working folder, where the test looks for it.
  const std::string command =
      "cd '" + working.path() + "' && " ZORVI_DRIVE " --saves '' --no-pixels </dev/null 2>said >heard";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
  EXPECT_EQ(working.read("said"), "zorvi-drive: --saves: needs the name of a folder\n");
  EXPECT_EQ(working.read("heard"), "");
  EXPECT_FALSE(std::filesystem::exists(working / "config.dat"));
}

}  // namespace
}  // namespace zorvi
