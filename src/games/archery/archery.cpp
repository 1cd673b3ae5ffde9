/*
 * Registers the archery game: its level form, scenery and stage objects, then the kinds used in
 * play, and last the play room. The room places the controller and the pet but no bow or arrow,
 * since the pet spawns the bow and the bow its arrows.
 */
#include "games/archery/archery.h"

#include "games/archery/archer.h"
#include "games/archery/arrow.h"
#include "games/archery/control.h"
#include "games/archery/form.h"
#include "games/archery/light_burst.h"
#include "games/archery/menu.h"
#include "games/archery/scene.h"
#include "games/archery/stage_objects.h"

namespace zorvi {

void addArchery(Content& content) {
  using namespace archery;
  addLevelGame(content, levelForm());
  addMenuScenery(content);
  addStageObjects(content);
  addLightBurst(content);
  addScene(content);
  content.addKinds({
      {"obj1_Control", "", "", behaviour<obj1_Control>()},
      {"obj1_monito", "", "", behaviour<obj1_monito>()},
      {"obj1_arco", "", "spr_j1_arco", behaviour<obj1_arco>()},
      {"obj1_Flecha", "", "spr_j1_flecha", behaviour<obj1_Flecha>()},
  });

  // The name comes from the level form, so the form and the room cannot disagree.
  Room room{.name = levelForm().playRoom, .placements = gladeScenery(), .background = Colour::hex(0x161c48)};
  // The controller comes before the pet, whose bow depends on the stage.
  room.placements.insert(room.placements.end(),
                         {{"audio_juegos"}, {"obj1_Control"}, {"obj1_monito", 170, 320, 2}});
  content.addRoom(std::move(room));
}

}  // namespace zorvi
