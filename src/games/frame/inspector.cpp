/*
 * Lists the world's instances on a side panel, or moves the selected one by keys while the list is
 * closed. Each call first gives the selected instance its own tint back, then handles the list,
 * and at the end saves the tint again and paints the instance red. That order lets the selection
 * change in between without leaving red behind or saving red as the own tint.
 */
#include "games/frame/inspector.h"

#include "core/key_axis.h"

namespace zorvi {
namespace {

constexpr Rect kPanel{0, 0, 200, 480};
constexpr double kFirstRowY = 470, kRowHeight = 20;
constexpr Colour kBlue{0, 0, 255}, kGreen{0, 128, 0};

}  // namespace

void Inspector::scrMover3d(Game& game, const Canvas& canvas) {
  if (open_ && selected_) selected_->tint = ownTint_;
  if (game.input().key(Key::space).pressed) open_ = !open_;
  if (!open_) return nudge(game.input(), canvas);
  list(game, canvas);
  if (selected_) ownTint_ = std::exchange(selected_->tint, kRed);
}

void Inspector::list(Game& game, const Canvas& canvas) {
  const Input& input = game.input();
  // Stops at zero at the lower end; there is no upper limit.
  iInicial_ = std::max(0, iInicial_ + input.wheel());
  canvas.rectangle(kPanel, {kBlue, kBlue, kGreen, kGreen}, 0.5);
  int number = 0;
  for (Instance& instance : game.world().all()) {
    const std::string label = std::to_string(number);
    // Rows climb from the bottom. With `iInicial_` at 5, instance 5 stands at 470 and instance 6
    // at 450, while 4 would be at 490 and is skipped. The number rises for skipped rows too, so
    // labels stay the same while scrolling.
    const double y = kFirstRowY - kRowHeight * (number++ - iInicial_);
    if (y < kPanel.top || y > kPanel.bottom) continue;
    // One unit short of the row height, so that neighbouring rows do not overlap under the
    // pointer.
    const Rect row = Rect::sized(0, y - kRowHeight / 2, kPanel.width(), kRowHeight - 1);
    if (row.contains(input.pointer())) {
      selected_ = instance;
      input.touch().held ? canvas.rectangle(row, kRed) : canvas.outline(row, kRed);
      canvas.text(label, {.x = 427, .y = 240, .across = Align::start});
    }
    canvas.text(label + " " + instance.kindName(), {.x = 20, .y = y, .scale = 0.55, .across = Align::start});
  }
}

void Inspector::nudge(const Input& input, const Canvas& canvas) const {
  if (!selected_) return;
  selected_->x += keyAxis(input, 'J', 'L');
  selected_->y += keyAxis(input, 'U', 'O');
  selected_->depth += keyAxis(input, 'K', 'I');
  canvas.text(
      "x: " + std::to_string(std::lround(selected_->x)) + "|y: " + std::to_string(std::lround(selected_->y)),
      {.x = 650, .y = 450, .across = Align::start});
}

}  // namespace zorvi
