/*
 * Mixes short recipes and scores to check their length, loudness and repeatability, then decodes
 * the sounds listed in the baked catalogue and measures them. Recipes pass through a file, as
 * render writes the text and mixes the first recipe read back. seamOf judges the jump from end to
 * start against the sound's own steps.
 */
#include <cmath>

#include "bake_fixture.h"
#include "sound/mixdown.h"

namespace zorvi::bake {
namespace {

// The step from a sound's last sample to its first, and the largest step near either end.
struct Seam {
  float step = 0, usual = 0;
};

Seam seamOf(const Wave& wave) {
  constexpr std::size_t kNear = 400;
  const std::vector<float>& samples = wave.samples;
  // Where the final frame starts, so that step compares the first channel with itself: 1000
  // samples in 2 channels give 998.
  const std::size_t last = samples.size() - wave.channels;
  Seam seam{std::abs(samples[0] - samples[last])};
  for (std::size_t i = 0; i < std::min(kNear, last); ++i) {
    seam.usual = std::max({seam.usual, std::abs(samples[i + wave.channels] - samples[i]),
                           std::abs(samples[last - i] - samples[last - i - 1])});
  }
  return seam;
}

class SoundTest : public BakeTest {
 protected:
  Wave render(const std::string& file, const std::string& text) {
    write(file, text);
    return mixDown(readRecipes(assets / file).at(0));
  }
};

TEST_F(SoundTest, EffectsAreTrimmedLevelledAndRepeatable) {
  // The noise starts at 0.3 and lasts 0.2, which makes 0.5 seconds; the 2 seconds of silence that
  // pad appends must be trimmed.
  const std::string recipe =
      "sound x level -3\nsynth 0.2 square 200 vol 0.01\nat 0.3 synth 0.2 whitenoise pad 0 2";
  const Wave wave = render("a.sounds", recipe);
  EXPECT_NEAR(wave.seconds(), 0.5, 0.05);
  EXPECT_NEAR(wave.loudness(), -19, 0.1);
  EXPECT_EQ(wave.samples.front(), 0);
  EXPECT_EQ(wave.samples.back(), 0);
  EXPECT_EQ(wave.samples, render("a.sounds", recipe).samples);
}

TEST_F(SoundTest, MusicLoopsAtItsWrittenLengthWithItsTailOnItsStart) {
  const std::string score = "X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 73\nz2 C2|G4|\n";
  Wave loop = render("loop.abc", score);
  // Two bars of four beats at 120 a minute: 8 * 0.5 = 4 seconds.
  EXPECT_NEAR(loop.seconds(), 4, 0.003);
  // The score opens with a one-second rest, so sound this early must be the last note's tail laid
  // over the start.
  loop.samples.resize(kSampleRate / 5);
  EXPECT_GT(loop.loudness(), -40);
  EXPECT_GT(render("once.abc", "%%once\n" + score).seconds(), 4.1);
}

TEST(BakedSounds, AreAudibleUnclippedAndFreeOfClicks) {
  const fs::path baked = ZORVI_BAKED_ASSETS;
  const nlohmann::json catalogue = nlohmann::json::parse(readFile(baked / "catalogue.json"));
  for (const nlohmann::json& sound : catalogue.at("sounds")) {
    const fs::path file = baked / sound.at("file").get<std::string>();
    SCOPED_TRACE(file);
    const bool music = file.extension() == ".ogg";
    const Wave wave = decode(file, music ? 2 : 1);
    EXPECT_NEAR(wave.seconds(), sound.at("seconds").get<double>(), 0.001);
    if (music) {
      EXPECT_GE(wave.seconds(), 45) << "music lasts 45 seconds or more";
    }
    ASSERT_GT(wave.loudness(), -40);
    EXPECT_LT(wave.peak(), -0.1);
    const Seam seam = seamOf(wave);
    // A sound whose usual step is 0.1 may jump by 0.155 here.
    EXPECT_LE(seam.step, 1.5 * seam.usual + 0.005);
  }
}

}  // namespace
}  // namespace zorvi::bake
