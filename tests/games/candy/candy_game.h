#pragma once

#include <fstream>
#include <string_view>
#include <vector>

#include "games/candy/controller.h"
#include "support/saves.h"

namespace zorvi::candy {

using Picture = std::vector<std::string_view>;

// A game that has opened a candy stage, with all earlier stages passed.
class CandyGame {
 public:
  explicit CandyGame(int stage, std::uint64_t seed = 1)
      : drive("room_j6_menu", {}, [=](DriveOptions& options) {
          DataMap stars;
          for (int passed = 1; passed < stage; ++passed) stars.set(std::to_string(passed), 1);
          std::ofstream(options.game.saves + "/savej6.dat") << "[Guardados]\nsave=" << stars.serialise();
        }) {
    // Seeded here, so that what the menu draws by chance cannot change the board.
    drive.game().random() = Random(seed);
    drive.enter("room_j6_juego");
  }

  // A stage's stars as the file on disk holds them.
  int savedStars(int stage) const {
    const std::string file = drive.folder().read("savej6.dat");
    const std::size_t from = file.find('{');
    const auto stars = DataMap::parse(file.substr(from, file.find('}') - from + 1));
    return int(stars.value().number(std::to_string(stage)));
  }

  obj6_control_dulces& control() { return *drive.world().first<obj6_control_dulces>(); }
  obj6_cuadrado& cell(int column, int row) { return *control().board().cell(column, row); }
  obj6_dulce* candy(int column, int row) { return cell(column, row).miDulce.get(); }

  bool settle() {
    drive.step();
    return drive.stepUntil([this] { return control().settled(); }, 3000);
  }

  // Redraws the candies of the settled board. r, c and y are red, light blue and yellow candies and # is
  // a block; -, |, * and @ are red specials: the two lines, a bomb and a vortex. Dots, and the places
  // beyond the picture, get green and blue candies in a chequer that holds no group.
  void arrange(const Picture& picture) {
    ASSERT_TRUE(settle());
    forEachCell([&](int column, int row) {
      const bool drawn = row < int(picture.size()) && column < int(picture[row].size());
      const char mark = drawn ? picture[row][column] : '.';
      obj6_dulce& piece = *candy(column, row);
      piece.setSprite("spr_j6_dulce");
      piece.miMoneda = false;
      piece.miPoder = Power::none;
      const std::size_t colour = std::string_view("rcy").find(mark);
      const std::size_t special = std::string_view("-|*@").find(mark);
      piece.setColour(mark == '.' ? ColourKey(3 + (column + row) % 2) : ColourKey(colour < 3 ? colour : 0));
      if (special < 4) piece.becomeSpecial(Power(special + 1));
      if (mark == '#') piece.becomeBlock();
    });
    drive.takeSounds();
  }

  // Taps a cell, and runs the one frame in which the press counts.
  void tap(int column, int row) {
    drive.step();
    drive.hand().tap(cell(column, row).position());
    drive.step();
  }

  // Taps a cell and lets the powers finish. Gives a picture of the board with an x for each candy that went.
  std::vector<std::string> clearedBy(int column, int row) {
    std::vector<Handle<obj6_dulce>> before;
    forEachCell([&](int c, int r) { before.emplace_back(candy(c, r)); });
    tap(column, row);
    drive.stepUntil([this] { return drive.count("obj6_Poderes") == 0; }, 600);
    std::vector<std::string> picture;
    auto held = before.begin();
    forEachCell([&](int c, int r) {
      picture.resize(r + 1, std::string(kColumns, ' '));
      picture[r][c] = *held++ ? '.' : 'x';
    });
    return picture;
  }

  template <class Visit>
  void forEachCell(Visit visit) {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        if (control().board().cell(column, row)) visit(column, row);
      }
    }
  }

  SavedGame drive;
};

}  // namespace zorvi::candy
