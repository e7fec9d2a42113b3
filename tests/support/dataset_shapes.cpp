/*
 * Compares the exported file of each dataset in a family with its expected shape, then the set of
 * shapes with the sheets on disk.
 */
#include "support/dataset_shapes.h"

#include <set>
#include <string>

#include "orvik/base/file.h"
#include "support/shipped.h"

namespace orvik::test {

void ExpectShapes(std::string_view family, std::span<const DatasetShape> shapes) {
  std::set<std::string> sheets;
  for (const std::string& sheet :
       base::ListFiles(ORVIK_SOURCE "/data/Korea/" + std::string(family), ".csv")) {
    sheets.insert(base::FileStem(sheet));
  }
  std::set<std::string> shaped;
  for (const DatasetShape& shape : shapes) {
    SCOPED_TRACE(shape.dataset);
    shaped.emplace(shape.dataset);
    const ShippedFile file = ShippedFileOf(shape.dataset);
    EXPECT_EQ(file.rows, shape.rows);
    // Must come before begin() and rbegin(), which an empty map cannot serve. A failure here
    // leaves the whole function, so later shapes are not compared.
    ASSERT_FALSE(file.row_text.empty());
    EXPECT_EQ(file.row_text.begin()->first, shape.first_key);
    EXPECT_EQ(file.row_text.rbegin()->first, shape.last_key);
    if (shape.shared_tables) {
      EXPECT_EQ(file.shared_tables, *shape.shared_tables);
    }
    EXPECT_EQ(file.rows_under_several_keys, shape.shared_rows);
    EXPECT_EQ(file.keys_on_shared_rows, shape.keys_on_shared_rows);
  }
  // Fails both for a sheet without a shape and for a shape without a sheet.
  EXPECT_EQ(shaped, sheets) << family;
}

}  // namespace orvik::test
