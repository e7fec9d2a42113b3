#pragma once

#include <string>
#include <vector>

#include "orvik/lua/value.h"

namespace orvik::dataset {

// Plain, writable copies of a dataset's rows, each with the own fields that `exclude` leaves.
//
// An entry of `exclude` is a field's exact name, or "@" and a Lua pattern that excludes the fields
// in which it makes a capture, whatever their case. With any pattern, the remaining localized
// columns ("name_eng") also take the place of their base field ("name").
lua::Value TrimDataset(const lua::Value& dataset, const std::vector<std::string>& exclude);

}  // namespace orvik::dataset
