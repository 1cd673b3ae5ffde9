#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas/renderer.h"

namespace zorvi {

// An OpenGL renderer that needs no display; its screen has the overlay's size. Throws without OpenGL ES 3.
std::unique_ptr<Renderer> makeOffscreenRenderer();

// Throws when the file cannot be written.
void writePng(const Image& image, const std::string& path);

// Whether one of the game's fonts has a glyph for every letter of a line.
bool fontsCover(std::string_view line);

// The baked assets of the running program, in its build folder or its installed prefix.
std::string findAssetsFolder();

}  // namespace zorvi
