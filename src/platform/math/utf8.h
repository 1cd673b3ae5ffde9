#pragma once

#include <algorithm>
#include <string_view>

namespace zorvi {

// Whether a byte of UTF-8 text begins a character.
constexpr bool beginsCharacter(char byte) { return (byte & 0xc0) != 0x80; }

// The length of a text in characters.
constexpr int characterCount(std::string_view text) {
  return int(std::count_if(text.begin(), text.end(), beginsCharacter));
}

}  // namespace zorvi
