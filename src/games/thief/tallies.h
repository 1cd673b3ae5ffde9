#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zorvi::thief {

// What the thief game's missions count: thefts by hat and by hair, and policemen passed.
enum class Tally : std::uint8_t {
  hombregris,
  hombrenegro,
  hombrecafe,
  hombreazul,
  mujernegro,
  mujeramarillo,
  mujerrojo,
  mujercafe,
  Brundo,
};

// Each tally's total in the mission record. Its best in one run has the same key followed by "2".
inline constexpr std::array<std::string_view, 9> kTallyKeys{"hombre_gris", "hombre_negro", "hombre_cafe",
                                                            "hombre_azul", "mujer_negro",  "mujer_amarillo",
                                                            "mujer_rojo",  "mujer_cafe",   "Brundo"};

}  // namespace zorvi::thief
