#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "orvik/lua/context.h"

// Reads dataset files without running them.
namespace orvik::dataset {

// The table that running `text` would answer, hooks and tags included. Throws base::Error with
// `source` and the line for a text that is not in the dataset format.
lua::Value ParseDatasetFile(lua::Context context, std::string_view text, const std::string& source);

// The file of a dataset in a region's folder; the dots of its name are folders.
std::string DatasetFile(const std::string& folder, std::string_view name);

// The names of all datasets in a region's folder, in byte order.
std::vector<std::string> DatasetNames(const std::string& folder);

// A loaded dataset, as the script loader would give it. Throws when there is no such file.
lua::Value ReadDataset(lua::Context context, const std::string& folder, std::string_view name);

}  // namespace orvik::dataset
