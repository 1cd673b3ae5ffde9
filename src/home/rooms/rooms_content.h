#pragma once

namespace zorvi {

struct Content;

// Adds the kinds and rooms of the bedroom, kitchen, bath and games room.
void addHomeRooms(Content& content);

}  // namespace zorvi
