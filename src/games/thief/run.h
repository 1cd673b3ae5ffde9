#pragma once

#include <optional>

#include "games/thief/forms.h"
#include "games/thief/street.h"

namespace zorvi::thief {

class obj8_monitoladron;

// The run's controller: it keeps the street going, sends in the passers-by, shows the score and ends the run.
class obj8_creadorobjetos : public Instance {
 public:
  void create() override;
  void update() override;
  void drawOverlay(Canvas& canvas) override;

 private:
  void end(const obj8_monitoladron& thief);
  void sendPassersBy(double cameraX);

  std::optional<Record> dsMisionquendal;
  std::optional<Street> street_;
  RunEnding ending_{endingForm()};
  int mejor_record2 = 0;  // the best score before this run
  int conteo_civiles = 45;
};

}  // namespace zorvi::thief
