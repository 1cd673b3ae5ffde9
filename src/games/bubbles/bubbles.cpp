/*
 * Registers the bubble shooter: the parts it shares with other level games, its effects, its own
 * kinds and the room where it is played. Kinds tie a name to a picture and, where the object acts,
 * to a behaviour class. The room list and the spawn calls elsewhere refer to kinds by those names,
 * so a renamed kind must be renamed there too.
 */
#include "games/bubbles/bubbles.h"

#include "games/bubbles/control.h"
#include "games/bubbles/effects.h"
#include "games/bubbles/form.h"
#include "games/bubbles/launcher.h"
#include "games/bubbles/loss_screen.h"

namespace zorvi {

void addBubbles(Content& content) {
  using namespace bubbles;
  addLevelGame(content, levelForm());
  addEffects(content);
  markRecordFile(content);
  // The balls, ceiling anchors and falling balls are missing from the room below because they are
  // spawned in play. The controller has no picture, since its draw() paints the board and the
  // score.
  content.addKinds({
      {"obj7_fondoMenu", "", "spr_j7_fondoMenu"},
      {"obj7_adornosMenu", "", "spr_j7_adornosMenu"},
      {"obj7_fondo", "", "spr_j7_fondo"},
      {"obj7_adornos", "", "spr_j7_adornos"},
      {"obj7_control", "", "", behaviour<obj7_control>()},
      {"obj7_bola", "", "spr_j7_bola", behaviour<obj7_bola>()},
      {"obj7_bolaInv", "", "spr_j7_bola"},  // a ceiling anchor: unseen, it only stops the guide and the shot
      {"obj7_caer", "", "spr_j7_bola", behaviour<obj7_caer>()},
      {"obj7_flecha", "", "spr_j7_flecha", behaviour<obj7_flecha>()},
      {"obj7_bolaLanzada", "", "spr_j7_bola", behaviour<obj7_bolaLanzada>()},
      {"obj7_b1", "", "spr_j7_bola", behaviour<obj7_b1>()},
      {"obj7_b2", "", "spr_j7_bola", behaviour<obj7_b2>()},
      {"obj7_b3", "", "spr_j7_bola", behaviour<obj7_b3>()},
      {"obj7_circulo", "", "spr_j7_astrolabio", behaviour<obj7_circulo>()},
  });
  // The controller comes last: it sets up the launcher and the queue.
  content.addRoom({levelForm().playRoom,
                   {{"audio_juegos"},
                    {"obj7_fondo", 0, 0, 100},
                    {"obj7_adornos", 0, 0, 90},
                    {"obj7_circulo", 240, 780, 50},
                    {"obj7_flecha", 240, 780},
                    {"obj7_b1", 240, 780},
                    {"obj7_b2", 346, 790},
                    {"obj7_b3", 424, 800, 0, 0.8, 0.8},
                    {"obj7_control"}}});
}

}  // namespace zorvi
