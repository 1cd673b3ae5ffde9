/*
 * Builds the forest's record form once and shares it, so that whoever reads or writes the record
 * uses the same keys and missions.
 */
#include "games/forest/tables.h"

namespace zorvi::forest {
namespace {

RecordForm makeRecordForm() {
  using enum Counted;
  RecordForm form{
      .file = "Misionestrampabosque.txt",
      .section = "cantidadtrampas",
      .key = "ds_maptrampas",
      .selectedKey = "nube_seleccionada",
      .missions = {{"spr_j0_aplanadoramision", "aplanadora", total, 25},
                   {"spr_j0_bolamision", "bola", total, 30},
                   {"spr_j0_mazomision", "mazo", total, 20},
                   {"spr_j0_cierramision", "cierra", total, 30},
                   {"spr_j0_espatulamision", "espatula", total, 30},
                   {"spr_j0_cierra_circularmision", "cierra_circular", total, 30},
                   {"spr_j0_aplanadoramision", "aplanadora", bestRun, 7},
                   {"spr_j0_bolamision", "bola", bestRun, 10},
                   {"spr_j0_mazomision", "mazo", bestRun, 10},
                   {"spr_j0_cierra_circularmision", "cierra_circular", bestRun, 10},
                   {"spr_j0_espatulamision", "espatula", bestRun, 10},
                   {"spr_j0_cierramision", "cierra", bestRun, 7}},
  };
  // Each slot may hold any mission, from index 0 to 11 for these twelve. The range follows the
  // list's size.
  form.slotKinds.fill({0, int(form.missions.size()) - 1});
  // The keys keep the order of kClouds, because the runner uses the selected gear's number as an
  // index into kClouds.
  for (const Cloud& cloud : kClouds) form.gearKeys.emplace_back(cloud.key);
  return form;
}

}  // namespace

const RecordForm& recordForm() {
  // Built at the first call and kept until the program ends, so the reference stays valid.
  static const RecordForm form = makeRecordForm();
  return form;
}

}  // namespace zorvi::forest
