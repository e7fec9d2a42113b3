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
  // One table's stay, for the scope of this object. Throws on a cycle and past kMaxNesting.
  class Level {
   public:
    Level(Nesting& nesting, const void* table) : open_(nesting.open_) {
      if (std::ranges::find(open_, table) != open_.end()) {
        throw base::Error("cyclic table: a table contains itself");
      }
      RequireRoomBelow(open_.size());
      open_.push_back(table);
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() { open_.pop_back(); }

   private:
    std::vector<const void*>& open_;
  };

 private:
  std::vector<const void*> open_;
};

}  // namespace orvik::dataset
