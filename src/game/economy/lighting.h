#pragma once

#include <optional>
#include <vector>

#include "orvik/game/dataset.h"
#include "orvik/game/values.h"

// The lantern calendars: `Festival_Lighting`, and `SpringFestival_Lighting` where the name says so.
// Days count from 1.
namespace orvik::game::economy {

// The days and the cumulative rewards of a festival kind, in display order.
std::vector<Row> LightingCalendar(const Dataset& calendar, int kind);

std::optional<Row> LightingDay(const Dataset& calendar, int kind, int day);

// The cumulative rewards that a number of lit days has earned.
std::vector<Row> LightingMilestonesReached(const Dataset& calendar, int kind, int lit_days);

// The final reward is not a day.
std::optional<Row> SpringLightingDay(const Dataset& calendar, int day);

// For a row of either calendar.
std::vector<ItemCount> LightingReward(const Row& row);

// The price of lighting a missed day; nothing for a row that cannot be bought.
std::optional<MoneyAmount> LateLightingPrice(const Row& row);

}  // namespace orvik::game::economy
