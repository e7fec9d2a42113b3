/*
 * Sets up a `LuaNetProto` table whose one function prints a message as text instead of sending it.
 */
#include <fmt/core.h>

#include "orvik/dataset/text_writer.h"
#include "orvik/host/services.h"

namespace orvik::host {

void InstallNetworkSender(lua::Context context) {
  const lua::Module sender(context.NewTable());
  sender.Function("SendRawMessage", [](lua::Call& call) {
    const auto text = [&call](int position) {
      // Raises a bad argument error unless the value at this position is a table.
      return dataset::WriteText(call, call.Table(position), {.layout = dataset::Layout::kCompact});
    };
    call.Print(fmt::format("host: send message {} {} as {}", call.Int(3), text(2), text(1)));
  });
  context.Globals().Set("LuaNetProto", sender.table());
}

}  // namespace orvik::host
