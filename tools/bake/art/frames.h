// Turns an animated piece of SVG into one of its still frames.
#pragma once

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace zorvi::bake {

void setAttribute(pugi::xml_node element, const char* name, const std::string& value);

// The children of an element that are marked data-frame.
std::vector<pugi::xml_node> frameChildren(pugi::xml_node element);

// Keeps only this frame's data-frame children, and replaces every <animate> and <animateTransform> by
// its value at `progress`, from 0 to 1.
void freezeFrame(pugi::xml_node element, int frame, double progress);

}  // namespace zorvi::bake
