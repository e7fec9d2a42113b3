/*
 * Gives scripts the operations for creating, sending and inspecting network messages. Opening the
 * module fetches the catalogue, its names by id and the dataset tool once, and hands the three as
 * captured values to the functions that use them. Creating and showing go from the argument to an
 * id and on to a definition; sending takes the id from its second argument or from the message's
 * `getId`.
 */
#include "orvik/base/error.h"
#include "orvik/base/number_text.h"
#include "orvik/lua/call.h"
#include "orvik/lua/package.h"
#include "orvik/modules/openers.h"
#include "orvik/net/builder.h"
#include "orvik/net/catalogue.h"

namespace orvik::modules {
namespace {

using lua::Call;
using lua::Value;

// The positions of the values that the operations capture.
constexpr int kCatalogue = 1;
constexpr int kNamesById = 2;
constexpr int kDatabaseTool = 3;

net::Catalogue CatalogueOf(const Call& call) { return net::Catalogue(call.Captured(kCatalogue)); }

Value NameOf(const Call& call, const Value& id) { return call.Captured(kNamesById).RawGet(id); }

// Without a point, also when the host hands a whole number over as a float.
std::string Decimal(const Value& number) {
  // A float such as 42.0 goes through NumberText; integers, text and nil go through ToText.
  const bool is_float = number.IsNumber() && !number.IsInteger();
  return is_float ? base::NumberText(number.AsNumber()) : number.ToText();
}

// Through the dataset tool, whose number format is a setting.
void PrintTableText(const Call& call, const Value& value) {
  call.Print(call.Captured(kDatabaseTool).Get("SerializeTable").Call({value}).AsString());
}

// The message that the first argument names, or nil.
Value NewMessage(const Call& call, net::Lists lists) {
  const net::Catalogue catalogue = CatalogueOf(call);
  const Value id = catalogue.Id(call.Argument(1));
  const Value definition = catalogue.Definition(id);
  // An unknown message is no error here: the empty Value reaches the script as nil.
  if (!definition) return {};
  try {
    Value message = net::BuildMessage(definition, lists);
    // The id travels in the closure, so SendMessage can later ask the message itself and needs no
    // second argument.
    const auto get_id = [](Call& asked) { asked.Return({asked.Captured(1)}); };
    message.RawSet("getId", call.NewFunction(get_id, {id}));
    return message;
  } catch (const base::Error& error) {
    throw base::Error("the definition of message {}: {}", Decimal(call.Argument(1)), error.what());
  }
}

void CreateProto(Call& call) {
  call.Return({NewMessage(call, call.Flag(2) ? net::Lists::kOneElement : net::Lists::kEmpty)});
}

void SendMessage(Call& call) {
  const Value message = call.Table(1);
  Value id = call.Argument(2);
  if (!id) {
    // An explicit id wins. `getId` is called without arguments, as the closure from NewMessage
    // holds what it needs.
    const Value get_id = message.Get("getId");
    if (!get_id) call.FailArgument(2, "a message without getId needs an id");
    id = get_id.Call();
  }
  if (const Value definition = CatalogueOf(call).Definition(id)) {
    // Looked up at each send, so the host may define or replace LuaNetProto after this module has
    // opened.
    call.RequiredGlobal("LuaNetProto.SendRawMessage").Call({definition, message, id});
  } else {
    call.Print("undefine message type id: " + Decimal(id));
  }
}

void GetProtoName(Call& call) { call.Return({NameOf(call, call.Argument(1))}); }

void ShowProtoDef(Call& call) {
  const net::Catalogue catalogue = CatalogueOf(call);
  const Value id = catalogue.Id(call.Argument(1));
  if (const Value definition = catalogue.Definition(id)) {
    call.Print(fmt::format("proto {}[{}]", NameOf(call, id).ToText(), Decimal(id)));
    PrintTableText(call, definition);
  } else {
    // With no id found, the caller's own argument is printed, so the log shows what was asked for.
    call.Print(fmt::format("proto id[{}] not found!", Decimal(id ? id : call.Argument(1))));
  }
}

void ShowMessageContent(Call& call) { PrintTableText(call, call.Argument(1)); }

void ShowMessageTemplate(Call& call) {
  PrintTableText(call, NewMessage(call, net::Lists::kOneElement));
}

// Reload instead of Require, so that the names are checked against the catalogue again at each
// call.
void GetHookedMessages(Call& call) { call.Return({lua::Reload(call, "NetMsgHook")}); }

void GetMsgSignatureInfo(Call& call) { call.Return({call.Require(kSignatureModule)}); }

void OnIncomingMessage(Call& call) {
  const Value id = call.Argument(1);
  if (!CatalogueOf(call).Definition(id)) call.Print("unknown netmsg id: " + Decimal(id));
  // The answer is false whether or not the id is known; an unknown one is only logged.
  call.Return({false});
}

}  // namespace

Value OpenNetworker(lua::Context context) {
  const Value table = context.Require(net::kCatalogueModule);
  const Value tool = context.Require("DatabaseTool");
  // Required for loading alone; the value is not used.
  context.Require("std.xstr");

  const net::Catalogue catalogue(table);
  if (const Value version = catalogue.Version()) {
    context.Print("lua proto version: " + Decimal(version));
  }
  const Value names = catalogue.NamesById();
  // The order must match kCatalogue, kNamesById and kDatabaseTool, which count from 1.
  const lua::Args captured = {table, names, tool};

  lua::Module(context.Globals())
      .Function("__Lua_Networker_NetMessageCallback", OnIncomingMessage, captured);

  const lua::Module module(context.NewTable());
  module.Function("CreateProto", CreateProto, captured);
  module.Function("SendMessage", SendMessage, captured);
  module.Function("GetProtoName", GetProtoName, captured);
  module.Function("ShowProtoDef", ShowProtoDef, captured);
  module.Function("ShowMessageContent", ShowMessageContent, captured);
  module.Function("ShowMessageTemplate", ShowMessageTemplate, captured);
  module.Function("GetHookedMessages", GetHookedMessages);
  module.Function("GetMsgSignatureInfo", GetMsgSignatureInfo);
  return module.table();
}

}  // namespace orvik::modules
