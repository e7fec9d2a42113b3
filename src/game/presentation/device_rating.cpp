/*
 * Rates a device by exact name, trying its model first and its graphics processor second, both in
 * the same table.
 */
#include "orvik/game/presentation/device_rating.h"

#include "orvik/game/select.h"
#include "orvik/game/values.h"

namespace orvik::game::presentation {
namespace {

constexpr int kModel = 0;
constexpr int kGraphicsProcessor = 1;

std::optional<Row> FindDevice(const Dataset& ratings, int type, std::string_view name) {
  // Type and name must match in the same row, so a processor's name never matches a model's row.
  return FindFirst(ratings, [&](const Row& row) {
    return row.Int("DeviceType") == type && row.Text("DeviceName") == name;
  });
}

}  // namespace

std::optional<int> RateDevice(const Dataset& ratings, std::string_view model,
                              std::string_view graphics_processor) {
  std::optional<Row> device = FindDevice(ratings, kModel, model);
  // The processor is a fallback for an unlisted model; it does not override a model's rating.
  if (!device) device = FindDevice(ratings, kGraphicsProcessor, graphics_processor);
  return IntOf(device, "Level");
}

}  // namespace orvik::game::presentation
