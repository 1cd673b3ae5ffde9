#include "home/closet/closet_content.h"

#include "core/inicial.h"
#include "home/closet/rail.h"
#include "home/rooms/camara.h"

namespace zorvi {
namespace {

constexpr Vec2 kFirstRail{240, 245}, kTrack{466, 140};
constexpr double kRailSpacing = 150;
constexpr double kFrameDepth = -1000;
// The rails move this many pixels for each of the knob's, the other way.
constexpr double kRailsPerKnob = 2;

// The closet controller: fills the rails from the closet map, and keeps their thumbnails.
class control_closet : public Instance {
 public:
  void create() override {
    std::array<std::vector<ClothingItem>, kTipos> owned;
    const DataMap& closet = inicial(*this).saves.map(SaveMap::closet);
    for (const auto& [key, stored] : closet.entries()) {
      const auto item = readClosetRecord(DataMap::parse(closet.text(key)).value_or(DataMap{}));
      if (item) owned.at(std::size_t(item->tipo)).push_back(*item);
    }

    Thumbnails& thumbnails = thumbnails_.emplace(makeRailThumbnails(game()));
    for (int rail = 0; rail < kTipos; ++rail) {
      spawn<object65>(kFirstRail.x, kFirstRail.y + rail * kRailSpacing, depth, Tipo(rail))
          .fill(owned.at(rail), thumbnails);
    }
  }

 private:
  std::optional<Thumbnails> thumbnails_;
};

// The scroll track. It takes any press that no button took, and moves the rails with that finger for as
// long as its knob has room.
class obj_rielCloset : public HomeControl {
 public:
  obj_rielCloset() : HomeControl(TouchStep::closet) {}

  void create() override { knob_ = spawn("obj_botonRiel", x, y, depth - 1); }

  void route(camara& home) override {
    if (!home.free() && !home.holds(*this)) return;
    for (int index = 0; index < kTouches; ++index) {
      if (!input().touch(index).pressed) continue;
      home.hold(*this);
      finger_ = index;
      apretadoy = input().touch(index).overlay.y;
    }
    const Touch& touch = input().touch(finger_);
    if (home.holds(*this) && touch.held) scroll(touch.overlay.y - std::exchange(apretadoy, touch.overlay.y));
  }

 private:
  void scroll(double drag) {
    const double before = knob_->y;
    knob_->y = std::clamp(before - drag / kRailsPerKnob, y, y + height() - knob_->height());
    for (auto& rail : all<object65>()) rail.y -= (knob_->y - before) * kRailsPerKnob;
  }

  Handle<> knob_;
  int finger_ = 0;
  double apretadoy = 0;  // that finger's last y
};

}  // namespace

void addCloset(Content& content) {
  addRailKinds(content);
  content.addKinds({
      {"control_closet", "", "", behaviour<control_closet>()},
      {"obj_rielCloset", "", "spr_rielCloset", behaviour<obj_rielCloset>(), Space::overlay},
      {"obj_botonRiel", "", "spr_botonRiel", {}, Space::overlay},
      {"obj_closet_fondo", "", "spr_closet_fondo"},
      {"obj_closet_marco", "", "spr_closet_marco", {}, Space::overlay},
  });
  // The track comes after the controller, whose buttons must be offered a press first.
  content.addRoom(homeRoom("room_closet", {
                                              {"obj_closet_fondo", 0, 0, 1000},
                                              {"control_closet"},
                                              {"obj_closet_marco", 0, 0, kFrameDepth},
                                              {"obj_rielCloset", kTrack.x, kTrack.y, kFrameDepth - 1},
                                              {"obj_botonBack", 240, 804, kHudDepth},
                                          }));
}

}  // namespace zorvi
