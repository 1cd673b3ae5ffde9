// The shower: its running water, and the clean pet that comes of it.
#pragma once

#include "platform/game.h"

namespace zorvi {

// The shower tap. Its water cleans a pet that has been soaped.
class object23 : public Instance {
 public:
  void create() override;
  void update() override;
  // Draws all drops as water through which the room shows.
  void drawOverlay(Canvas& canvas) override;
  void roomEnd() override { setOpen(false); }

  bool llaveAbierta() const { return open_; }
  void setOpen(bool open);
  // Whether the water has run long enough to carry the bubbles away.
  bool rinsing() const;

 private:
  void makeDrop();
  void finishBath();

  bool open_ = false;
  int conteo = 0;  // frames since the tap was opened
  int conteoGotas = 0;
  bool seBanho = false;  // this visit's full clean has been stored
  RenderTarget surf;     // the drops, at a quarter of the overlay's size
};

void addShower(Content& content);

}  // namespace zorvi
