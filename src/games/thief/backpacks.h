#pragma once

#include <array>
#include <string_view>

#include "platform/math/colour.h"

namespace zorvi::thief {

// What a backpack does in a run.
struct Backpack {
  std::string_view bag, strap;  // the thief's attachments
  double meterRate;
  Colour trail;
};

inline constexpr Backpack kPlainSack{"mochila1", "mochila2", 0.001, kWhite};

// In the order of the shop's cards.
inline constexpr std::array<Backpack, 8> kBackpacks{{
    {"mochila1_1", "mochila2_1", 0.001, {0, 255, 255}},
    {"mochila1_2", "mochila2_2", 0.0014, {255, 0, 255}},
    {"mochila1_3", "mochila2_3", 0.0018, {0, 0, 255}},
    {"mochila1_4", "mochila2_4", 0.0022, kWhite},
    {"mochila1_5", "mochila2_5", 0.0026, kWhite},
    {"mochila1_6", "mochila2_6", 0.003, kYellow},
    {"mochila1_7", "mochila2_7", 0.0034, {0, 255, 0}},
    {"mochila1_8", "mochila2_8", 0.0038, kRed},
}};

}  // namespace zorvi::thief
