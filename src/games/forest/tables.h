// What the forest's menu and its run both need to know.
#pragma once

#include <array>
#include <cstdint>

#include "games/frame/record.h"
#include "platform/math/colour.h"

namespace zorvi::forest {

enum class TrapKind : std::uint8_t { ball, spatula, saw, circularSaw, mallet, press };

// By TrapKind: the record's key for the traps passed over all runs. With "2" it holds the most in one run.
inline constexpr std::array kTrapCounters{"bola", "espatula",  "cierra", "cierra_circular",
                                          "mazo", "aplanadora"};

// A cloud of the shop: its key in the record, and the colour of the trail that it gives the runner.
struct Cloud {
  const char* key;
  Colour tint;
};
inline constexpr std::array<Cloud, kGearCount> kClouds{{
    {"nube_celeste", {0, 179, 255}},
    {"nube_rosada", {192, 0, 255}},
    {"nube_azul", {0, 12, 255}},
    {"nube_negra", {0, 0, 0}},
    {"nube_naranja", {219, 149, 0}},
    {"nube_roja", {255, 0, 0}},
    {"nube_verde", {71, 0, 72}},
    {"nube_amarilla", {234, 255, 0}},
}};

// The record file and the twelve kinds of mission.
const RecordForm& recordForm();

}  // namespace zorvi::forest
