#pragma once

#include <algorithm>
#include <vector>

#include "orvik/base/error.h"

namespace orvik::dataset {

// How deep tables may nest. The interpreter's own compiler stops a little below 200.
inline constexpr size_t kMaxNesting = 190;

// Throws when no further table may be entered inside of `open` tables.
inline void RequireRoomBelow(size_t open) {
  if (open >= kMaxNesting) throw base::Error("tables are nested more than {} deep", kMaxNesting);
}

// The tables that a recursive pass is inside of.
class Nesting {
 public:
  // A pass that calls back for what it meets must stop at the first repeat. One that only
  // produces an answer may go on until the depth runs out, since a cycle never ends, and so
  // spares a search at every level.
  enum class Cycles { kAtOnce, kAtLimit };

  explicit Nesting(Cycles cycles = Cycles::kAtOnce) : cycles_(cycles) {}

  // One table's stay, for the scope of this object. Throws on a cycle and past kMaxNesting.
  class Level {
   public:
    Level(Nesting& nesting, const void* table) : open_(nesting.open_) {
      const bool at_limit = open_.size() >= kMaxNesting;
      if ((nesting.cycles_ == Cycles::kAtOnce && std::ranges::find(open_, table) != open_.end()) ||
          (at_limit && Repeats(table))) {
        throw base::Error("cyclic table: a table contains itself");
      }
      RequireRoomBelow(open_.size());
      open_.push_back(table);
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { open_.pop_back(); }

   private:
    // Whether some table would be open twice.
    bool Repeats(const void* table) const {
      std::vector<const void*> tables = open_;
      tables.push_back(table);
      std::ranges::sort(tables);
      return std::ranges::adjacent_find(tables) != tables.end();
    }

    std::vector<const void*>& open_;
  };

 private:
  Cycles cycles_;
  std::vector<const void*> open_;
};

}  // namespace orvik::dataset
