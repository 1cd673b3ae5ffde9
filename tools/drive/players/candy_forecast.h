// A small model of the candy board, on which the automatic player tries its moves. It knows what a player
// can see, and guesses the candies that will fall in.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/candy/layouts.h"
#include "games/candy/stages.h"
#include "platform/random/random.h"

namespace zorvi::candy {

// Places are numbered row by row.
inline constexpr int kPlaces = kColumns * kRows;

struct Sweet {
  enum class Type : std::uint8_t { none, plain, block, horizontal, vertical, bomb, vortex };
  Type type = Type::none;
  std::uint8_t colour = 0;

  bool special() const { return type >= Type::horizontal; }
};

// Where the cells of a stage get their candies from.
struct Plumbing {
  static constexpr int kSpawner = -1;

  explicit Plumbing(const Stage& row);

  const Stage& stage;
  std::array<int, kPlaces> source{};
  std::vector<int> fillOrder;  // every cell, from the bottom up
};

struct Forecast {
  // The places of a group, or of one candy that joins nothing.
  struct Cluster {
    std::array<std::uint8_t, kPlaces> places;
    int size = 0;
    const std::uint8_t* begin() const { return places.data(); }
    const std::uint8_t* end() const { return places.data() + size; }
  };

  Cluster clusterAt(int place) const;
  // The taps worth trying.
  std::vector<int> moves() const;
  // Plays a tap, and refills the board.
  void tap(int place, Random& random);
  // How near the stage is to being won, in points or their worth.
  double worth() const;

  const Plumbing* plumbing = nullptr;
  std::array<Sweet, kPlaces> sweets{};
  std::array<bool, kPlaces> jelly{};
  int points = 0, blocksMade = 0, blocksBroken = 0, movesLeft = 0;

 private:
  template <class Visit>
  void forEachCluster(Visit visit) const;
  void remove(int place);
  void hit(int place);
  void sweep(int place, int columnsOut, int rowsOut);
  void goOff(int place, Sweet special);
  void combine(int place, const Cluster& group, Random& random);
  void refill(Random& random);
  double promise() const;
};

}  // namespace zorvi::candy
