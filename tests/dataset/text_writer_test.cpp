#include "orvik/dataset/text_writer.h"

#include <gmock/gmock.h>

#include "orvik/dataset/rows.h"
#include "orvik/lua/context.h"

namespace orvik::dataset {
namespace {

// A table with the hooks of a read-only row shows the fields those hooks lead to. Here the hooks
// lead to the first table that has them, so the second shows that table's fields too, whether it
// is written alone or after the first.
TEST(TableText, TablesSharingRowHooksEachShowTheFieldsTheHooksLeadTo) {
  const lua::State state;
  const lua::Value dataset = state.NewList({state.NewRecord({{"x", 1}})});
  FinishDataset(dataset, "rows", "rows.lua");
  const lua::Value row_hooks = dataset.RawGet(1).Metatable();
  const lua::Value first = state.NewRecord({{"a", 1}});
  const lua::Value hooks =
      state.NewRecord({{"__pairs", row_hooks.RawGet("__pairs")}, {"__index", first}});
  first.SetMetatable(hooks);
  const lua::Value second = state.NewRecord({{"b", 2}});
  second.SetMetatable(hooks);

  const TextOptions compact{.layout = Layout::kCompact};
  const std::string alone = WriteText(state, second, compact);
  EXPECT_EQ(alone, "{a=1}");
  EXPECT_EQ(WriteText(state, state.NewList({first, second}), compact), "{{a=1}," + alone + "}");
}

}  // namespace
}  // namespace orvik::dataset
