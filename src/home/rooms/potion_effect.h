#pragma once

namespace zorvi {

struct Content;

// Adds `objEfectoPocion`, the magic that follows a potion, and its sparks.
void addPotionEffect(Content& content);

}  // namespace zorvi
