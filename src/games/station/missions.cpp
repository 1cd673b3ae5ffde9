/*
 * Lists the station's 24 missions and ties them to the file and keys of the record. A mission
 * names a counter that the rider raises on a bounce, by the same string, so a renamed counter has
 * to change in both places.
 */
#include "games/station/missions.h"

#include "games/frame/broom.h"

namespace zorvi::station {
namespace {

std::vector<Mission> missions() {
  using enum Counted;
  // Slots refer to these rows by position, so a row added in the middle shifts the ranges in
  // recordForm: 0 to 6, 7 to 12, 13 to 18 and 19 to 23, both ends included.
  return {
      {"spr_j3_tapaazul", "tapaazul", total, 20, 15},  // 0
      {"spr_j3_tapacafe", "tapacafe", total, 20, 15},
      {"spr_j3_tapanegra", "tapanegra", total, 20, 15},
      {"spr_j3_taparoja", "taparoja", total, 30, 15},
      {"spr_j3_tapaverde", "tapaverde", total, 20, 15},
      {"spr_j3_tapaazul", "tapaazul", bestRun, 5, 3},
      {"spr_j3_tapacafe", "tapacafe", bestRun, 5, 3},
      {"spr_j3_tapanegra", "tapanegra", bestRun, 5, 3},  // 7
      {"spr_j3_taparoja", "taparoja", bestRun, 5, 3},
      {"spr_j3_tapaverde", "tapaverde", bestRun, 10, 3},
      {"spr_j3_maletaazul", "maletaazul", total, 30, 12},
      {"spr_j3_maletacafe", "maletacafe", total, 30, 12},
      {"spr_j3_maletanegra", "maletanegra", total, 30, 12},
      {"spr_j3_maletaroja", "maletaroja", total, 30, 12},  // 13
      {"spr_j3_maletaverde", "maletaverde", total, 30, 12},
      {"spr_j3_maletaazul", "maletaazul", bestRun, 10, 5},
      {"spr_j3_maletacafe", "maletacafe", bestRun, 10, 5},
      {"spr_j3_maletanegra", "maletanegra", bestRun, 10, 5},
      {"spr_j3_maletaroja", "maletaroja", bestRun, 10, 5},
      {"spr_j3_maletaverde", "maletaverde", bestRun, 10, 5},  // 19
      {"spr_j3_cabezamago", "mago", total, 10, 10},
      {"spr_j3_cabezamaga", "maga", total, 10, 10},
      {"spr_j3_cabezamago", "mago", bestRun, 10, 5},
      {"spr_j3_cabezamaga", "maga", bestRun, 10, 5},
  };
}

}  // namespace

// Built on the first call and shared from then on, so references and pointers to it stay valid.
const RecordForm& recordForm() {
  static const RecordForm form{
      .file = "Misionessubterraneo1.txt",
      .section = "cantidadtapas",
      .key = "ds_maptapas",
      .selectedKey = "escobaseleccionada",
      .gearKeys = broomKeys(),
      .missions = missions(),
      .slotKinds = {{{0, 6}, {7, 12}, {13, 18}, {19, 23}}},
  };
  return form;
}

}  // namespace zorvi::station
