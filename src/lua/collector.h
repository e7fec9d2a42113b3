#pragma once

#include <cstddef>

#include "orvik/lua/context.h"

namespace orvik::lua {

// Holds the garbage collector while about `bytes` of lasting data are made, so that it does not
// search the new tables over and over for garbage that is not there. It does its share of work for
// those bytes beforehand, on the old heap, which keeps repeated loads from piling up.
class CollectorHold {
 public:
  CollectorHold(Context context, size_t bytes);
  CollectorHold(const CollectorHold&) = delete;
  CollectorHold& operator=(const CollectorHold&) = delete;
  ~CollectorHold();

  // Whether the collector waits, which it does only for a large load.
  bool holding() const { return held_ != nullptr; }

 private:
  lua_State* held_ = nullptr;
};

}  // namespace orvik::lua
