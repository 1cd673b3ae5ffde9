// Renders the pictures of a sheet to trimmed frames.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/image.h"
#include "art/sheet.h"

namespace zorvi::bake {

// The pictures whose names `wanted` accepts, or all of them, in source order.
std::vector<Picture> renderPictures(const Sheet& sheet,
                                    const std::function<bool(const std::string&)>& wanted = nullptr);

}  // namespace zorvi::bake
