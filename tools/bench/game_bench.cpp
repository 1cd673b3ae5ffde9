#include "game_bench.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <numeric>

#include "app/content.h"
#include "canvas_bench.h"
#include "core/inicial.h"
#include "drive/driver.h"
#include "home/closet/rail.h"
#include "home/shop/offers.h"

namespace zorvi::bench {
namespace {

constexpr double kMostLogicMs = 0.5, kMostOverFloor = 3, kMostSlowFrameMs = 16, kMostDrawCalls = 40;
constexpr double kMostStartMs = 400, kMostChangeMs = 100, kMostClosetMs = 15 * 1000.0 / kFramesPerSecond;
constexpr double kMostResidentMb = 210, kMostGrowthMb = 2;
constexpr int kClosetEntries = 300, kStagesPassed = 46, kFramesToMidPlay = 240, kFramesMeasured = 400;
constexpr int kFramesAnHour = 3600 * kFramesPerSecond;
// Resident memory swings by a few MB from one room to the next, so each end of the hour is weighed as the
// median of several samples, each taken after a round of all rooms.
constexpr int kMemorySamples = 7, kFramesASample = 5 * 60 * kFramesPerSecond;

// A line of /proc/self/status, in MB.
double memory(std::string_view what) {
  std::ifstream status("/proc/self/status");
  double kilobytes = 0;
  for (std::string word; status >> word;) {
    if (word == what) status >> kilobytes;
  }
  return kilobytes / 1024;
}

// A player past the tutorial, who owns some of every offer, wears all that goes together and has come to
// the late, crowded stages.
void writeSeasonedPlayer(const std::string& saves) {
  Driver driver({.game = {.saves = saves}});
  obj_Inicial& player = inicial(driver.game());
  player.config.finishTutorial();
  player.saves.update(SaveMap::closet, [&](DataMap& closet) {
    for (std::size_t colour = 0; closet.entries().size() < kClosetEntries; ++colour) {
      for (const Offer& offer : allOffers()) {
        ClothingItem item = offer.sample();
        if (colour < offer.colours.size()) item.piece.colour = offer.colours[colour];
        if (closet.entries().size() < kClosetEntries)
          closet.set(closetKey(item), closetRecord(item).serialise());
        if (item.tipo != Tipo::ropaT) wear(player.outfit, item);
      }
    }
  });
  scrRopasGuardar(driver.game().storage(), player.outfit);
  DataMap stars;
  for (int stage = 1; stage <= kStagesPassed; ++stage) stars.set(std::to_string(stage), 3);
  for (const char* file : {"savej1.dat", "savej6.dat"})
    driver.game().storage().file(file).set("Guardados", "save", stars);
}

// The frames from entering the closet to the last in which an item showed without its picture, and the time
// that they took.
std::pair<double, int> openCloset(Driver& driver, double enteringMs) {
  const auto lacking = [&] {
    return driver.world().all<objeto_closet>().find([](const auto& item) { return item.lacksPicture(); });
  };
  std::vector<double> times{enteringMs};
  int lastLacking = lacking() ? 1 : 0;
  for (int frame = 2; frame <= kFramesToMidPlay; ++frame) {
    times.push_back(driver.bench(1).frameMs.median);
    if (lacking()) lastLacking = frame;
  }
  const int opened = std::min(lastLacking + 1, int(times.size()));
  return {std::reduce(times.begin(), times.begin() + opened), opened};
}

void playOn(Driver& driver, int frames) {
  if (makePlayer(driver.room())) {
    driver.autoPlay(frames);
  } else {
    driver.step(frames);
  }
}

// Random play that starts in each room in turn, with every fiftieth frame drawn.
void roam(Driver& driver, const std::vector<Room>& rooms, int frames) {
  for (const Room& room : rooms) {
    driver.enter(room.name);
    for (int played = 0; played < frames / int(rooms.size()); played += 50) driver.monkey(50);
    driver.takeSounds();
  }
  driver.enter("room_dormitorio");
  driver.bench(10);
}

// The memory of the program's own, in MB, as the median of samples taken while it plays on.
double sampledMemory(Driver& driver, const std::vector<Room>& rooms) {
  std::vector<double> samples;
  for (int sample = 0; sample < kMemorySamples; ++sample) {
    roam(driver, rooms, kFramesASample);
    samples.push_back(memory("RssAnon:"));
  }
  fmt::print("memory samples MB: {:.1f}\n", fmt::join(samples, " "));
  return spreadOf(samples).median;
}

}  // namespace

void measureStart(Report& report, const std::string& saves) {
  writeSeasonedPlayer(saves);
  const auto driveProgram = std::filesystem::read_symlink("/proc/self/exe").replace_filename("zorvi-drive");
  std::vector<double> times(5);
  for (double& time : times) {
    time = millisecondsOf([&] { outputOf(R"(echo bench 1 | "$1" --saves "$2")", {driveProgram, saves}); });
  }
  report.line("start to first frame, and out again", spreadOf(times).median, kMostStartMs, "ms");
}

void measureRooms(Report& report, const std::string& saves, std::optional<double> floorMs, bool hour) {
  Driver driver({.game = {.saves = saves}, .pixels = true});
  const std::vector<Room> rooms = zorviContent().rooms;
  driver.bench(2);
  fmt::print("\n| room | entering ms | handlers ms | frame ms | 99th ms | draw calls | resident MB |\n");
  fmt::print("|---|---|---|---|---|---|---|\n");
  std::pair<double, int> closet;
  for (const Room& room : rooms) {
    driver.world().goTo(room.name);
    const double entering = driver.bench(1).frameMs.median;
    if (room.name == "room_closet") closet = openCloset(driver, entering);
    playOn(driver, kFramesToMidPlay);
    const Measurement measured = driver.bench(kFramesMeasured);
    fmt::print(
        "| {} | {} | {} | {} | {} | {} | {:.0f} |\n", room.name, report.judged(entering, kMostChangeMs, 0),
        report.judged(measured.logicMs.median, kMostLogicMs, 2),
        report.judged(measured.frameMs.median, floorMs ? *floorMs * kMostOverFloor : kMostSlowFrameMs, 1),
        report.judged(measured.frameMs.p99, kMostSlowFrameMs, 1),
        report.judged(measured.drawCalls, kMostDrawCalls, 0), memory("VmRSS:"));
  }
  fmt::print("\n");
  report.line(
      fmt::format("opening a closet of 300, until all in sight is pictured ({} frames)", closet.second),
      closet.first, kMostClosetMs, "ms");
  report.line("most resident at any moment", memory("VmHWM:"), kMostResidentMb, "MB");
  if (!hour) return;
  roam(driver, rooms, kFramesAnHour / 2);  // so that every sound, shader and glyph has been met
  // Fonts and libraries, which the system pages in and out by itself, are left out.
  const double before = sampledMemory(driver, rooms);
  roam(driver, rooms, kFramesAnHour);
  report.line("growth over an hour of play", sampledMemory(driver, rooms) - before, kMostGrowthMb, "MB", 1);
  report.line("resident after it", memory("VmRSS:"), kMostResidentMb, "MB");
}

}  // namespace zorvi::bench
