// The sources of sounds: recipes for effects, and scores for music.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sound/programs.h"

namespace zorvi::bake {

// One voice of an effect: a sox chain that starts with `synth`, or notes and the chain they go through.
struct Layer {
  double start = 0;
  double gain = 0;
  std::string abc;
  Words chain;
};

struct Recipe {
  std::string name;
  std::string origin;  // file and line, for messages
  std::string text;    // as written; for music, the score

  std::vector<Layer> layers;  // music has none
  Words mixChain;
  double level = 0;
  std::optional<double> loopSeconds;

  bool isMusic() const { return layers.empty(); }
};

// The scores and the recipe files below `assets`; scores first, as they take longest.
std::vector<fs::path> findRecipeFiles(const fs::path& assets);

// The sounds of a .sounds file, or the one of an .abc file.
std::vector<Recipe> readRecipes(const fs::path& file);

}  // namespace zorvi::bake
