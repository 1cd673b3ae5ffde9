/*
 * Reads sound sources into recipes. An .abc file becomes one recipe whose text is the score, while
 * any other file is read line by line: a `sound` line opens a recipe, and the `mix` and layer
 * lines after it add to the latest one. Each line is consumed from left to right, so the order of
 * the reads is the grammar. The first bad line stops the reading, with its path and number put
 * before the message.
 */
#include "sound/recipe.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "platform/skeleton/source_line.h"

namespace zorvi::bake {
namespace {

constexpr double kLongestSeconds = 60;
constexpr double kMostDecibels = 60;

double readNumber(SourceLine& line, std::string_view what, double least, double most) {
  const double number = line.number(what);
  if (number < least || number > most) fail("{} must be from {} to {}", what, least, most);
  return number;
}

Recipe readHeading(SourceLine& line) {
  Recipe recipe;
  recipe.name = line.word("the name");
  // Bytes above 127 pass, so that UTF-8 letters are allowed; taking them as unsigned char keeps
  // isalnum() within its defined range.
  if (!std::ranges::all_of(recipe.name,
                           [](unsigned char c) { return std::isalnum(c) || c == '_' || c > 127; })) {
    fail("the name {} may hold only letters, digits and _", recipe.name);
  }
  while (!line.empty()) {
    if (line.accept("level")) {
      recipe.level = readNumber(line, "the level", -kMostDecibels, kMostDecibels);
    } else if (line.accept("loop")) {
      recipe.loopSeconds = readNumber(line, "the loop's length", 0.01, kLongestSeconds);
    } else {
      line.expectEnd();
    }
  }
  return recipe;
}

// Wraps `PROGRAM TEMPO "notes"` into a whole tune.
std::string readNotes(SourceLine& line) {
  const std::string instrument = line.accept("drums")
                                     ? "channel 10"
                                     : fmt::format("program {:.0f}", readNumber(line, "the program", 0, 127));
  const double tempo = readNumber(line, "the tempo", 20, 2000);
  // With program 40, tempo 120 and the tune `CDEF`, the header holds `Q:1/4=120` and `%%MIDI
  // program 40`, and `CDEF` follows as the last line.
  return fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI {}\n%%MIDI nobeataccents\n{}\n", tempo,
                     instrument, line.word("the tune"));
}

// `at` and `gain` may come in either order but must precede `synth` or `notes`, which ends the
// loop; the words after that go to the chain. `at 0.5 synth 0.2 sine 440` gives the start 0.5 and
// the chain synth, 0.200000, sine, 440.
Layer readLayer(SourceLine& line) {
  Layer layer;
  while (layer.abc.empty() && layer.chain.empty()) {
    if (line.accept("at")) {
      layer.start = readNumber(line, "the start", 0, kLongestSeconds);
    } else if (line.accept("gain")) {
      layer.gain = readNumber(line, "the gain", -kMostDecibels, kMostDecibels);
    } else if (line.accept("notes")) {
      layer.abc = readNotes(line);
    } else if (line.accept("synth")) {
      layer.chain = {"synth", fmt::format("{:f}", readNumber(line, "the length", 0.001, kLongestSeconds))};
    } else {
      fail("expected synth or notes, not {}", line.word("synth or notes"));
    }
  }
  std::ranges::copy(line.rest(), std::back_inserter(layer.chain));
  return layer;
}

void readLine(SourceLine& line, const std::string& origin, std::vector<Recipe>& recipes) {
  // Taken before any word is accepted, so that the text holds the whole line.
  const std::string text = fmt::format("{}\n", fmt::join(line.rest(), "\t"));
  if (line.accept("sound")) {
    recipes.push_back(readHeading(line));
    recipes.back().origin = origin;
  } else if (recipes.empty()) {
    fail("expected sound");
  } else if (line.accept("mix")) {
    std::ranges::copy(line.rest(), std::back_inserter(recipes.back().mixChain));
  } else {
    recipes.back().layers.push_back(readLayer(line));
  }
  recipes.back().text += text;
}

}  // namespace

std::vector<fs::path> findRecipeFiles(const fs::path& assets) {
  std::vector<fs::path> files = findFiles(assets / "music", ".abc");
  std::ranges::copy(findFiles(assets / "sounds", ".sounds"), std::back_inserter(files));
  return files;
}

std::vector<Recipe> readRecipes(const fs::path& file) {
  std::vector<Recipe> recipes;
  if (file.extension() == ".abc") {
    Recipe& music = recipes.emplace_back();
    music.name = file.stem().string();
    music.origin = file.string();
    music.text = readFile(file);
    return recipes;
  }
  std::istringstream in(readFile(file));
  int number = 0;
  for (std::string text; std::getline(in, text);) {
    const std::string origin = fmt::format("{}:{}", file.string(), ++number);
    try {
      if (SourceLine line(text); !line.empty()) readLine(line, origin, recipes);
    } catch (const std::exception& error) {
      fail("{}: {}", origin, error.what());
    }
  }
  // Without layers an effect would count as music, and mixDown() would play its text as a score.
  for (const Recipe& recipe : recipes) {
    if (recipe.layers.empty()) fail("{}: {} has no layers", recipe.origin, recipe.name);
  }
  return recipes;
}

}  // namespace zorvi::bake
