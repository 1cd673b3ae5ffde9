/*
 * Drives the game from text: each line that is not blank is split by Arguments, carried out on the
 * Driver by run, and answered with one line of JSON. A successful answer is the state of the game
 * after the command, with the command's own findings merged in. Any standard exception, a Refusal
 * included, becomes an answer holding only the error, and the script goes on to the next line.
 */
#include "drive/script.h"

#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zorvi {
namespace {

using Json = nlohmann::ordered_json;

// A command that cannot be carried out.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(const std::string& line) : words_(line) {}

  // Skips blanks before the value; a missing or unreadable one is refused.
  template <class T>
  T next(const char* what) {
    T value{};
    if (!(words_ >> value)) throw Refusal(std::string("expected ") + what);
    return value;
  }
  // The last argument.
  template <class T>
  T last(const char* what) {
    // Anything left over is refused, so "step 1.5" fails: the int takes the 1 and ".5" remains.
    T value = next<T>(what);
    end();
    return value;
  }
  void end() {
    if (!rest().empty()) throw Refusal("too many arguments");
  }
  int frames() {
    const int count = last<int>("a number of frames");
    if (count < 0) throw Refusal("expected a number of frames");
    return count;
  }
  // The braces matter: they guarantee that x is read before y, which parentheses would not.
  Vec2 point() { return {next<double>("a point"), next<double>("a point")}; }
  int touch() {
    // The touch is optional, so the end must be looked for before last, which would refuse it.
    // "down 100 200" means touch 0.
    if ((words_ >> std::ws).eof()) return 0;
    const int index = last<int>("a touch");
    if (index < 0 || index >= kTouches) throw Refusal("a touch runs from 0 to 4");
    return index;
  }
  // All that follows the next blank, as it stands.
  std::string text() {
    std::string line;
    // Drops just the one blank after the command's name, so "answer  Ana" with two blanks keeps
    // the second. A bare "answer" gives an empty text.
    words_.ignore();
    std::getline(words_, line);
    return line;
  }
  // Skips leading blanks but keeps those inside, so the name given to "shot" may contain spaces.
  std::string rest() {
    std::string line;
    std::getline(words_ >> std::ws, line);
    return line;
  }

 private:
  std::istringstream words_;
};

Key keyNamed(const std::string& name) {
  if (name == "back") return Key::back;
  if (name == "space") return Key::space;
  if (name == "right") return Key::right;
  // Letters are accepted in either case. The cast is needed because isalpha is undefined for a
  // negative char.
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
    return letterKey(char(std::toupper(name[0])));
  throw Refusal("there is no key " + name);
}

Json orNull(std::string_view text) { return text.empty() ? Json() : Json(text); }
Json describe(const Spread& spread) { return {{"median", spread.median}, {"p99", spread.p99}}; }

Json describe(Driver& driver, const Instance& instance) {
  const Vec2 screen = driver.screenPoint(instance);
  // The JSON library turns a list of pairs that start with strings into an object, and the two
  // numbers of "screen" into an array. The ordered type keeps the keys as written here.
  return {{"kind", instance.kindName()},
          {"x", instance.x},
          {"y", instance.y},
          {"depth", instance.depth},
          {"xscale", instance.xscale},
          {"yscale", instance.yscale},
          {"angle", instance.angle},
          {"alpha", instance.alpha},
          {"sprite", instance.sprite() ? Json(instance.sprite()->name) : Json()},
          {"frame", instance.frame()},
          {"animation", instance.hasSkeleton() ? orNull(instance.skeleton().animation()) : Json()},
          {"screen", {screen.x, screen.y}}};
}

Json state(Driver& driver) {
  const TextPrompt& prompt = driver.game().device().prompt;
  return {{"frame", driver.game().frame()},
          {"room", driver.room()},
          {"overlay", {driver.world().overlay().width, driver.world().overlay().height}},
          {"instances", driver.world().all().count()},
          {"texts", driver.texts()},
          {"sounds", driver.takeSounds()},
          {"playing", driver.game().audio().playing()},
          {"prompt", prompt.isOpen() ? Json(prompt.caption()) : Json()}};
}

// Carries a command out, and gives what it adds to the answer.
Json run(Driver& driver, const std::string& line) {
  Arguments arguments(line);
  const auto command = arguments.next<std::string>("a command");
  // Must be an object even when nothing is added, because merging a null into the answer would
  // throw.
  Json added = Json::object();
  if (command == "step") {
    driver.step(arguments.frames());
  } else if (command == "down" || command == "move") {
    // The point and the touch are both read before the hand moves, so a refused line leaves the
    // game as it was.
    const Vec2 point = arguments.point();
    const int touch = arguments.touch();
    command == "down" ? driver.hand().down(point, touch) : driver.hand().move(point, touch);
  } else if (command == "up") {
    driver.hand().up(arguments.touch());
  } else if (command == "tap") {
    const Vec2 point = arguments.point();
    arguments.end();
    driver.tap(point);
  } else if (command == "key") {
    driver.key(keyNamed(arguments.last<std::string>("a key")));
  } else if (command == "answer") {
    driver.answer(arguments.text());
  } else if (command == "cancel") {
    arguments.end();
    driver.cancel();
  } else if (command == "minutes") {
    driver.game().clock().move(arguments.last<double>("a number of minutes"));
  } else if (command == "room") {
    driver.enter(arguments.last<std::string>("a room"));
  } else if (command == "list") {
    added["found"] = Json::array();
    for (const Instance& instance : driver.world().all(arguments.last<std::string>("a kind"))) {
      added["found"].push_back(describe(driver, instance));
    }
  } else if (command == "shot") {
    driver.shot(arguments.rest());
  } else if (command == "auto") {
    driver.autoPlay(arguments.frames());
  } else if (command == "monkey") {
    added["rooms"] = driver.monkey(arguments.frames());
  } else if (command == "bench") {
    const Measurement measured = driver.bench(arguments.frames());
    added = {{"logic_ms", describe(measured.logicMs)},
             {"frame_ms", describe(measured.frameMs)},
             {"draw_calls", measured.drawCalls}};
  } else {
    throw Refusal("there is no command " + command);
  }
  return added;
}

}  // namespace

bool runScript(Driver& driver, std::istream& commands, std::ostream& answers) {
  bool allDone = true;
  for (std::string line; std::getline(commands, line);) {
    // Without this a line ending in "\r\n" would carry the '\r' into an answer's text, and an
    // empty one would not count as blank.
    if (line.ends_with('\r')) line.pop_back();
    // Blank lines get no answer, so answers pair up with the other lines in order.
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    Json answer;
    try {
      const Json added = run(driver, line);
      // Taken after the command has run, so that it shows the effect.
      answer = state(driver);
      answer.update(added);
    } catch (const std::exception& error) {
      answer = {{"error", error.what()}};
      allDone = false;
    }
    // Invalid UTF-8 is replaced, since the default is to throw, and here, outside the try, that
    // would end the script. The flush lets a program read each answer before it sends its next
    // command.
    answers << answer.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
  }
  return allDone;
}

}  // namespace zorvi
