#pragma once

namespace zorvi {

struct Content;

// Adds `room_intro`, the first room: it holds the start-up controller and the opening cut-scene.
void addIntro(Content& content);

}  // namespace zorvi
