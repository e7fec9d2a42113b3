#include "orvik/lua/collector.h"

#include "orvik/lua/api.h"

namespace orvik::lua {

CollectorHold::CollectorHold(Context context, size_t bytes) {
  // A restart begins a new cycle, which costs more than a small load would gain.
  constexpr size_t kWorthHolding = size_t{4} << 20;
  if (bytes < kWorthHolding || lua_gc(context.raw(), LUA_GCISRUNNING) != 1) return;
  held_ = context.raw();
  lua_gc(held_, LUA_GCSTEP, static_cast<int>(bytes / 1024));
  lua_gc(held_, LUA_GCSTOP);
}

CollectorHold::~CollectorHold() {
  if (held_ != nullptr) lua_gc(held_, LUA_GCRESTART);
}

}  // namespace orvik::lua
