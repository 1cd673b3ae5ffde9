#include "sound/recipe.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <iomanip>
#include <sstream>

namespace zorvi::bake {
namespace {

constexpr double kLongestSeconds = 60;
constexpr double kMostDecibels = 60;

// The words of a line, taken from the front. Quotes hold blanks, and # starts a comment.
class Line {
 public:
  explicit Line(const std::string& text) {
    std::istringstream in(text);
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) words_.push_back(word);
  }

  bool empty() const { return words_.empty(); }
  Words rest() const { return {words_.begin(), words_.end()}; }

  bool accept(std::string_view keyword) {
    if (empty() || words_.front() != keyword) return false;
    words_.pop_front();
    return true;
  }

  std::string word(std::string_view what) {
    if (empty()) fail("{} is missing", what);
    std::string first = std::move(words_.front());
    words_.pop_front();
    return first;
  }

  double number(std::string_view what, double least, double most) {
    const std::vector<double> numbers = parseNumbers(word(what));
    if (numbers.size() != 1 || numbers[0] < least || numbers[0] > most) {
      fail("{} must be from {} to {}", what, least, most);
    }
    return numbers[0];
  }

 private:
  std::deque<std::string> words_;
};

Recipe readHeading(Line& line) {
  Recipe recipe;
  recipe.name = line.word("the name");
  if (!std::ranges::all_of(recipe.name,
                           [](unsigned char c) { return std::isalnum(c) || c == '_' || c > 127; })) {
    fail("the name {} may hold only letters, digits and _", recipe.name);
  }
  while (!line.empty()) {
    if (line.accept("level")) {
      recipe.level = line.number("the level", -kMostDecibels, kMostDecibels);
    } else if (line.accept("loop")) {
      recipe.loopSeconds = line.number("the loop's length", 0.01, kLongestSeconds);
    } else {
      fail("expected level or loop, not {}", line.word(""));
    }
  }
  return recipe;
}

// Wraps `PROGRAM TEMPO "notes"` into a whole tune.
std::string readNotes(Line& line) {
  const std::string instrument =
      line.accept("drums") ? "channel 10" : fmt::format("program {:.0f}", line.number("the program", 0, 127));
  const double tempo = line.number("the tempo", 20, 2000);
  return fmt::format("X:1\nM:none\nL:1/8\nQ:1/4={:.0f}\nK:C\n%%MIDI {}\n%%MIDI nobeataccents\n{}\n", tempo,
                     instrument, line.word("the tune"));
}

Layer readLayer(Line& line) {
  Layer layer;
  while (layer.abc.empty() && layer.chain.empty()) {
    if (line.accept("at")) {
      layer.start = line.number("the start", 0, kLongestSeconds);
    } else if (line.accept("gain")) {
      layer.gain = line.number("the gain", -kMostDecibels, kMostDecibels);
    } else if (line.accept("notes")) {
      layer.abc = readNotes(line);
    } else if (line.accept("synth")) {
      layer.chain = {"synth", fmt::format("{:f}", line.number("the length", 0.001, kLongestSeconds))};
    } else {
      fail("expected synth or notes, not {}", line.word("synth or notes"));
    }
  }
  std::ranges::copy(line.rest(), std::back_inserter(layer.chain));
  return layer;
}

void readLine(Line& line, const std::string& origin, std::vector<Recipe>& recipes) {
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
      if (Line line(text); !line.empty()) readLine(line, origin, recipes);
    } catch (const std::runtime_error& error) {
      fail("{}: {}", origin, error.what());
    }
  }
  for (const Recipe& recipe : recipes) {
    if (recipe.layers.empty()) fail("{}: {} has no layers", recipe.origin, recipe.name);
  }
  return recipes;
}

}  // namespace zorvi::bake
