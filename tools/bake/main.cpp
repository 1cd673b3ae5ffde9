// zorvi-bake: turns the sources in assets/ into what the game loads, and into pictures to check them by.
#include <CLI/CLI.hpp>

#include "art/picture_file.h"
#include "build.h"
#include "preview/contact_sheet.h"
#include "preview/listen.h"
#include "preview/strip.h"

namespace zorvi::bake {
namespace {

// Filled in while the command line is parsed, and read by the callback of the command afterwards.
struct BuildOptions {
  fs::path assets;
  fs::path out;
};

// The pattern of all the add functions here: each option is bound to a field of `options`, and the
// callback holds a reference to the same object. It therefore has to live until parsing is over.
// Positional arguments are taken in the order in which they are added.
void addBuild(CLI::App& app, BuildOptions& options) {
  CLI::App* command = app.add_subcommand("build", "Bake whatever has changed");
  command->add_option("assets", options.assets, "The folder of sources")->required();
  command->add_option("out", options.out, "The folder that the game loads")->required();
  command->callback([&options] {
    // A run that finds everything up to date prints nothing.
    if (const int baked = build(options.assets, options.out); baked > 0)
      fmt::print("Baked {} sources\n", baked);
  });
}

void addPicture(CLI::App& app, PictureFileOptions& options) {
  CLI::App* command = app.add_subcommand("picture", "Write the first picture of a sheet by itself");
  command->add_option("assets", options.assets, "The folder of sources")->required();
  command->add_option("svg", options.svg, "The sheet")->required();
  command->add_option("png", options.png, "The picture to write")->required();
  command->callback([&options] { writePictureFile(options); });
}

void addSheet(CLI::App& app, ContactSheetOptions& options) {
  CLI::App* command = app.add_subcommand("sheet", "Show the pictures of a sheet");
  command->add_option("svg", options.svg, "The sheet")->required();
  command->add_option("png", options.png, "The picture to write")->required();
  command->add_option("--only", options.only, "Only the names that contain this regular expression");
  // When this is left out, writeContactSheet looks for the art folder among the folders above the
  // sheet.
  command->add_option("--assets", options.assets, "The folder of sources, for a sheet that lies outside it");
  command->add_flag("--shapes", options.shapes, "Mark origins and collision shapes");
  command->callback([&options] { writeContactSheet(options); });
}

void addStrip(CLI::App& app, StripOptions& options) {
  CLI::App* command = app.add_subcommand("strip", "Show the poses of a skeleton's animations");
  command->add_option("assets", options.assets, "The folder of sources")->required();
  command->add_option("skeleton", options.skeleton, "The skeleton's name")->required();
  command->add_option("animations", options.animations, "Names separated by commas, or all")->required();
  command->add_option("png", options.png, "The picture to write")->required();
  // The lower limit matters: poseRows divides an animation's length by this number.
  command->add_option("--frames", options.frames, "Poses for each animation")->check(CLI::Range(1, 200));
  // Gathers a list of settings. They are split at the equals sign later, in poseRows, which also
  // reports one that lacks it.
  command->add_option("--set", options.attachments, "Give a slot an attachment: slot=attachment");
  command->add_option("--skin", options.skin, "The skin to wear");
  command->add_flag("--shapes", options.shapes, "Mark joints and collision shapes");
  command->callback([&options] { writeStrip(options); });
}

void addListen(CLI::App& app, ListenOptions& options) {
  CLI::App* command = app.add_subcommand("listen", "Measure sounds, and show their waves and spectrograms");
  // One argument serves for both cases; listen checks whether the path is a folder.
  command->add_option("source", options.source, "A .sounds or .abc file, or the folder of sources")
      ->required();
  command->add_option("png", options.png, "The picture to write")->required();
  command->add_option("--only", options.only, "Only the names that contain this regular expression");
  command->callback([&options] { listen(options); });
}

int run(int argc, char** argv) {
  CLI::App app("Bakes and previews Zorvi's pictures, skeletons and sounds.", "zorvi-bake");
  // Exactly one command has to be given; a call without any is an error.
  app.require_subcommand(1);
  // These stand here, outside the add functions, because the callbacks refer to them while the
  // parse below is running.
  BuildOptions build;
  PictureFileOptions picture;
  ContactSheetOptions sheet;
  StripOptions strip;
  ListenOptions sounds;
  addBuild(app, build);
  addPicture(app, picture);
  addSheet(app, sheet);
  addStrip(app, strip);
  addListen(app, sounds);
  // The chosen command does its work inside this parse, through its callback. The macro handles
  // CLI11's own exceptions, such as a missing argument or a request for help, and returns their
  // exit code from here. Errors from the work itself pass through to main.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace zorvi::bake

int main(int argc, char** argv) {
  try {
    return zorvi::bake::run(argc, argv);
  } catch (const std::exception& error) {
    // Errors go to the error stream and give exit code 1, so a script that calls the tool can tell
    // that it failed.
    fmt::print(stderr, "zorvi-bake: {}\n", error.what());
    return 1;
  }
}
