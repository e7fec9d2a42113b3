/*
 * Asks the host for a set of device facts while the module opens and returns them as a table. The
 * getters are not called again, so values that change, such as the available memory, stay as they
 * were at that moment.
 */
#include <array>
#include <utility>

#include "orvik/modules/openers.h"

namespace orvik::modules {
namespace {

// Each field of the device record, and the host's getter for it.
constexpr auto kFacts = std::to_array<std::pair<std::string_view, const char*>>({
    {"phoneBrand", "GetPhoneBrand"},
    {"phoneModel", "GetPhoneModel"},
    {"phoneMaxRAM", "GetPhoneMaxRAM"},
    {"phoneAvailableRAM", "GetAvavibleRAM"},
    {"phoneCpuName", "GetPhoneCPUName"},
    {"phoneCpuFrequency", "GetPhoneCPUFrequency"},
    {"phoneCpuCores", "GetPhoneCores"},
});

}  // namespace

lua::Value OpenDeviceInfo(lua::Context context) {
  const std::string getters = "PlatformHelper.DevicesInfo.";
  lua::Value record = context.NewTable();
  for (const auto& [field, getter] : kFacts) {
    // The path is joined for each getter, for example "PlatformHelper.DevicesInfo.GetPhoneBrand".
    record.RawSet(field, context.RequiredGlobal(getters + getter).Call());
  }
  context.Print("lua DeviceInfo exit.");
  return record;
}

}  // namespace orvik::modules
