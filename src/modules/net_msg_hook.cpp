/*
 * Checks the hooked message names against the catalogue when the module opens: a name with an id
 * goes into the returned list, one without is printed and left out.
 */
#include <array>

#include "orvik/modules/openers.h"
#include "orvik/net/catalogue.h"

namespace orvik::modules {
namespace {

constexpr std::array kHookedNames = {"MSG_GS2U_PetInfoList"};

}  // namespace

lua::Value OpenNetMsgHook(lua::Context context) {
  const net::Catalogue catalogue(context.Require(net::kCatalogueModule));
  lua::Value hooked = context.NewTable();
  for (const std::string name : kHookedNames) {
    if (catalogue.Id(context.NewValue(name))) {
      hooked.Append(name);
    } else {
      context.Print("invalid message type: " + name);
    }
  }
  return hooked;
}

}  // namespace orvik::modules
