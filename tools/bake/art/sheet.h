// SVG sheets: their pictures, and the definitions that those refer to.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "art/image.h"
#include "support.h"

namespace zorvi::bake {

// The styles and the elements with an id of one or more SVG files.
class Definitions {
 public:
  // Reads a file and returns its <svg> element. An id that is already defined is an error.
  pugi::xml_node load(const fs::path& file);

  pugi::xml_node find(const std::string& id) const;
  const std::vector<pugi::xml_node>& styles() const { return styles_; }

 private:
  std::deque<pugi::xml_document> documents_;
  std::map<std::string, pugi::xml_node> byId_;
  std::vector<pugi::xml_node> styles_;
};

// Everything in the shared folder below `art`.
Definitions loadSharedDefinitions(const fs::path& art);

// The sheets below `art`: every SVG file outside the shared folder.
std::vector<fs::path> findSheets(const fs::path& art);

// A picture as its sheet describes it.
struct PictureSource {
  std::string name;
  pugi::xml_node group;
  std::optional<Area> box;
  double density = 0;
  double rate = 0;
  std::string shape;
  int frames = 1;
  bool loops = false;
  std::vector<pugi::xml_node> needs;  // what it refers to, however indirectly
};

// One SVG file of pictures, checked as it is read.
class Sheet {
 public:
  Sheet(fs::path file, const Definitions& shared);

  const fs::path& file() const { return file_; }
  const std::vector<PictureSource>& pictures() const { return pictures_; }

  // Changes when the sheet does, or a shared definition that it uses.
  std::string fingerprint() const;

  // A document that holds one frame of a picture and only what that needs.
  pugi::xml_document isolate(const PictureSource& picture, int frame) const;

 private:
  PictureSource describe(pugi::xml_node group) const;
  std::vector<pugi::xml_node> needsOf(pugi::xml_node group) const;

  fs::path file_;
  const Definitions& shared_;
  Definitions own_;
  pugi::xml_node root_;
  std::vector<pugi::xml_node> styles_;
  std::vector<PictureSource> pictures_;
};

}  // namespace zorvi::bake
