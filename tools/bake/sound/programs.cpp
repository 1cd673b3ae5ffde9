/*
 * Runs sox and abc2midi as child processes and passes sound to them and back in files. A wave goes
 * out as headerless 32-bit floats, so its rate and channels must be given on the command line, and
 * a processed wave comes back in the same form. Scratch folders hold these files and have to live
 * until the program has finished and its output has been read. A program that cannot start, or
 * that exits with an error, ends in an exception.
 */
#include "sound/programs.h"

#include <glib.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <regex>

namespace zorvi::bake {
namespace {

constexpr const char* kVorbisQuality = "4";
// Effects get the wave this far below full scale, so that they have room to add to it.
constexpr double kHeadroom = -18;

// Runs a program, with no shell in between, and returns what it printed.
std::string run(std::initializer_list<Words> parts) {
  Words words;
  for (const Words& part : parts) words.insert(words.end(), part.begin(), part.end());
  std::vector<char*> argv;
  // These pointers lead into `words`, which must not change from here until the program has run.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  char* output = nullptr;
  char* errors = nullptr;
  int status = 0;
  if (!g_spawn_sync(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors,
                    &status, nullptr)) {
    fail("{} cannot be run; is it installed?", words[0]);
  }
  std::string printed = std::string(output) + errors;
  g_free(output);
  g_free(errors);
  if (status != 0) fail("{} failed: {}", words[0], fmt::join(split(printed, '\n'), " "));
  return printed;
}

// Repeatable, without dither, and quiet but for errors.
Words sox() { return {"sox", "-R", "-D", "-V1"}; }

Words rawFile(const fs::path& file, std::size_t channels) {
  return {"-t", "f32", "-r", std::to_string(kSampleRate), "-c", std::to_string(channels), file.string()};
}

Words writeRaw(const Wave& wave, const fs::path& file) {
  writeFile(file, {reinterpret_cast<const char*>(wave.samples.data()), wave.samples.size() * sizeof(float)});
  return rawFile(file, wave.channels);
}

// Effects follow the output file in a sox command, so `chain` comes last. The caller keeps the
// folder of any input file alive; the one made here holds only the output.
Wave throughSox(const Words& input, std::size_t channels, const Words& chain) {
  const ScratchFolder scratch;
  run({sox(), input, rawFile(scratch / "out", channels), chain});
  const std::string bytes = readFile(scratch / "out");
  Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
  if (!bytes.empty()) std::memcpy(wave.samples.data(), bytes.data(), bytes.size());
  return wave;
}

// A falling sweep written A/B gives only an offset in sox, unless it is a sine. A-B is the same sweep, in
// steps.
Words withFallingSweepsMended(Words chain) {
  const std::regex sweep(R"(([0-9.]+)/([0-9.]+))");
  for (std::size_t i = 1; i < chain.size(); ++i) {
    std::smatch hertz;
    // `square 800/200` becomes `square 800-200`, while the rising `200/800` and a sweep right
    // after `sine` stay as they are.
    if (chain[i - 1].starts_with("sin") || !std::regex_match(chain[i], hertz, sweep)) continue;
    if (parseNumbers(hertz.str(1)) > parseNumbers(hertz.str(2))) chain[i] = hertz.format("$1-$2");
  }
  return chain;
}

}  // namespace

// -n stands in for an input file, so the chain itself must make the sound; --guard turns the level
// down where it would clip.
Wave synthesise(const Words& chain) {
  return throughSox({"--guard", "-r", std::to_string(kSampleRate), "-c", "1", "-n"}, 1,
                    withFallingSweepsMended(chain));
}

Wave applyEffects(const Wave& wave, const Words& chain) {
  if (chain.empty()) return wave;
  Wave quiet = wave;
  quiet.amplify(kHeadroom - wave.peak());
  // sox would take a misspelt first effect for a file name.
  Words guarded = {"vol", "1"};
  guarded.insert(guarded.end(), chain.begin(), chain.end());
  const ScratchFolder scratch;
  return throughSox(writeRaw(quiet, scratch / "in"), wave.channels, guarded);
}

std::string encode(const Wave& wave, const std::string& extension) {
  const ScratchFolder scratch;
  const fs::path file = scratch / ("out" + extension);
  const Words format = extension == ".ogg" ? Words{"-C", kVorbisQuality} : Words{"-b", "16", "-e", "signed"};
  run({sox(), writeRaw(wave, scratch / "in"), format, {file.string()}});
  return readFile(file);
}

// Sox converts the file to kSampleRate and to the channels asked for, as rawFile() names both for
// the output.
Wave decode(const fs::path& file, std::size_t channels) { return throughSox({file.string()}, channels, {}); }

Image spectrogram(const Wave& wave, int width, int height) {
  const ScratchFolder scratch;
  const fs::path png = scratch / "out.png";
  // A spectrogram reaches half the sample rate, hence twice kSpectrogramHertz. `remix -` first
  // mixes all channels into one, and the -r after `spectrogram` leaves out axes and legend.
  run({sox(),
       writeRaw(wave, scratch / "in"),
       {"-n", "remix", "-", "rate", std::to_string(2 * kSpectrogramHertz), "spectrogram", "-r", "-z", "80"},
       {"-x", std::to_string(width), "-y", std::to_string(height), "-o", png.string()}});
  const Surface loaded(cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
  Image image(cairo_image_surface_get_width(loaded.get()), cairo_image_surface_get_height(loaded.get()));
  const Context cr = image.context();
  cairo_set_source_surface(cr.get(), loaded.get(), 0, 0);
  cairo_paint(cr.get());
  return image;
}

Midi abcToMidi(const std::string& abc) {
  const ScratchFolder scratch;
  writeFile(scratch / "in.abc", abc);
  const std::string printed =
      run({{"abc2midi", (scratch / "in.abc").string(), "-o", (scratch / "out.mid").string()}});
  Midi midi;
  for (const std::string& line : split(printed, '\n')) {
    // run() already throws on a failing exit status; this catches errors that are only printed.
    if (line.starts_with("Error")) fail("{}", line);
    if (line.starts_with("Warning")) midi.warnings.push_back(line);
  }
  if (!fs::exists(scratch / "out.mid")) fail("there is no tune in it");
  midi.bytes = readFile(scratch / "out.mid");
  return midi;
}

}  // namespace zorvi::bake
