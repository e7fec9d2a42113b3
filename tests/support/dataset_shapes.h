#pragma once

#include <optional>
#include <span>
#include <string_view>

// For the tests that hold a family's datasets to the size and the sharing the game gives them.
namespace orvik::test {

// What the exported file of one dataset is to show.
struct DatasetShape {
  std::string_view dataset;
  int rows = 0;
  long long first_key = 0;
  long long last_key = 0;
  std::optional<int> shared_tables;  // where the game fixes their number
  int shared_rows = 0;               // shared tables that stand as the row of two keys or more
  int keys_on_shared_rows = 0;
};

// Expects each sheet in data/Korea/<family> to have one of `shapes`, and its file to match it.
void ExpectShapes(std::string_view family, std::span<const DatasetShape> shapes);

}  // namespace orvik::test
