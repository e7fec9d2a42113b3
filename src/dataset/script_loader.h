#pragma once

#include <string>
#include <string_view>

#include "orvik/lua/context.h"

// The store that serves when the host has no dataset library. It runs dataset files in the
// interpreter and keeps what they answer in the global `Database`.
namespace orvik::dataset {

struct LoaderFolders {
  std::string region;
  std::string scripts;  // tried when the region's file does not compile
};

// The dataset of that name, read now unless it is loaded. Throws, and registers nothing, when no
// file loads or when the name has no place in `Database`.
lua::Value LoadByScript(lua::Context context, const LoaderFolders& folders, std::string_view name);

// Forgets the dataset. Its old table stays under its path until a new load replaces it.
void UnloadByScript(lua::Context context, std::string_view name);

void UnloadAllByScript(lua::Context context);

}  // namespace orvik::dataset
