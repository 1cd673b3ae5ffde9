/*
 * Gives the bake tests a scratch folder with sources under `assets` and results under `out`. A
 * test writes sources, calls `bake` and checks the returned count, the files or the parsed
 * catalogue.
 */
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "build.h"

namespace zorvi::bake {

// An empty folder of sources, and somewhere to bake it to.
class BakeTest : public testing::Test {
 protected:
  void write(const std::string& file, const std::string& text) { writeFile(assets / file, text); }
  void writeSvg(const std::string& file, const std::string& body) {
    write("art/" + file, "<svg>" + body + "</svg>");
  }
  int bake() { return build(assets, out); }
  nlohmann::json catalogue() const { return nlohmann::json::parse(readFile(out / "catalogue.json")); }

  // Must stay above the two paths, which are initialised from it in order of declaration.
  ScratchFolder scratch;
  fs::path assets = scratch / "assets";
  fs::path out = scratch / "out";
};

}  // namespace zorvi::bake
