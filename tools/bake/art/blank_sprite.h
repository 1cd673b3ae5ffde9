#pragma once

#include <memory>

#include "art/sheet.h"
#include "platform/sprites/sprite.h"

namespace zorvi::bake {

// A sprite with a picture's name and number of frames but no pixels: all that reading a skeleton needs.
inline Sprite blankSprite(const PictureSource& source) {
  return std::make_shared<const SpriteData>(
      SpriteData{.name = source.name, .frames = std::vector<SpriteFrame>(source.frames)});
}

}  // namespace zorvi::bake
