#pragma once

namespace zorvi {

struct Content;

void addStairMenu(Content& content);

}  // namespace zorvi
