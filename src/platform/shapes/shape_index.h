#pragma once

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/shapes/shape.h"

namespace zorvi {

// A grid over a crowd of instances, for asking many questions of it. It holds them where they stood when
// they were added, so make it inside the handler that asks and do not keep it.
template <class T>
class ShapeIndex {
 public:
  template <class Crowd>
  explicit ShapeIndex(const Crowd& crowd, double cellSize = 64) : cellSize_(cellSize) {
    for (T& member : crowd) add(member);
  }

  void add(T& member) {
    forCells(member.shape().bounds(), [&](std::int64_t cell) { cells_[cell].push_back(members_.size()); });
    members_.push_back(&member);
  }

  // The earliest added living member that meets the probe, or none.
  T* hit(const Shape& probe) const {
    std::size_t best = members_.size();
    forCells(probe.bounds(), [&](std::int64_t cell) {
      const auto found = cells_.find(cell);
      if (found == cells_.end()) return;
      for (const std::size_t i : found->second) {
        if (i < best && members_[i]->alive() && members_[i]->meets(probe)) best = i;
      }
    });
    return best < members_.size() ? members_[best] : nullptr;
  }

 private:
  template <class Visit>
  void forCells(const Rect& box, Visit visit) const {
    const auto cell = [&](double at) { return std::int64_t(std::floor(at / cellSize_)); };
    for (auto row = cell(box.top); row <= cell(box.bottom); ++row) {
      for (auto column = cell(box.left); column <= cell(box.right); ++column) visit(row * 1000003 + column);
    }
  }

  double cellSize_;
  std::vector<T*> members_;
  std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
};

}  // namespace zorvi
