/*
 * Mixes the chosen sounds in parallel, prints their measurements and draws each as a tile with the
 * wave above the spectrogram. Each worker fills its own elements of two vectors sized beforehand,
 * and the tiles point into the one with the waves, so neither may be resized before the board is
 * written.
 */
#include "preview/listen.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "preview/board.h"
#include "sound/mixdown.h"

namespace zorvi::bake {
namespace {

constexpr int kWidth = 340;
constexpr int kWaveHeight = 50;
constexpr int kSpectrogramHeight = 129;

void drawWave(cairo_t* cr, const Wave& wave) {
  std::vector<double> heights(kWidth);
  for (std::size_t i = 0; i < wave.samples.size(); ++i) {
    // Spreads the samples evenly over the columns, and each column keeps its loudest. With 34000
    // samples, 100 share a column. An empty wave skips the loop and so the division.
    double& height = heights[i * kWidth / wave.samples.size()];
    height = std::max<double>(height, std::abs(wave.samples[i]) * kWaveHeight);
  }
  for (std::size_t x = 0; x < heights.size(); ++x) {
    // Bars are centred: a peak of 0.5 gives one 25 high, from 12.5 to 37.5.
    cairo_rectangle(cr, static_cast<double>(x), (kWaveHeight - heights[x]) / 2, 1, heights[x]);
  }
  cairo_set_source_rgb(cr, 1, 0.95, 0.84);
  cairo_fill(cr);
}

}  // namespace

void listen(const ListenOptions& options) {
  const std::regex only(options.only);
  std::vector<Recipe> recipes;
  for (const fs::path& file :
       fs::is_directory(options.source) ? findRecipeFiles(options.source) : std::vector{options.source}) {
    std::ranges::copy_if(readRecipes(file), std::back_inserter(recipes),
                         [&](const Recipe& recipe) { return std::regex_search(recipe.name, only); });
  }
  if (recipes.empty()) fail("{}: there is no sound to show", options.source.string());

  std::vector<Wave> waves(recipes.size());
  std::vector<Tile> tiles(recipes.size());
  inParallel(recipes.size(), [&](std::size_t i) {
    const Wave& wave = waves[i] = mixDown(recipes[i]);
    const Frame spectrum{spectrogram(wave, kWidth, kSpectrogramHeight),
                         {0, kWaveHeight, kWidth, kSpectrogramHeight}};
    tiles[i] = {fmt::format("{} {:.2f} s", recipes[i].name, wave.seconds()),
                {0, 0, kWidth, kWaveHeight + kSpectrogramHeight},
                1,
                [&wave, spectrum](cairo_t* cr, std::size_t) {
                  drawWave(cr, wave);
                  paintFrame(cr, spectrum);
                }};
  });
  // Printed after the parallel part, so the lines follow the order of the recipes.
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    fmt::print("{:32} {:7.3f} s   peak {:5.1f} dB   loudness {:5.1f} dB\n", recipes[i].name,
               waves[i].seconds(), waves[i].peak(), waves[i].loudness());
  }
  writeBoard(tiles, options.png);
}

}  // namespace zorvi::bake
