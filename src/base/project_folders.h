/*
 * Builds each path by joining text onto `root` without looking at the disk, so a folder may be
 * named before it exists.
 */
#pragma once

#include <string>

namespace orvik::base {

// Where things lie below a project root.
struct ProjectFolders {
  std::string Assets() const { return root + "/Assets"; }
  std::string StreamingAssets() const { return Assets() + "/StreamingAssets"; }
  std::string Datasets() const { return StreamingAssets() + "/Database"; }
  // With the root "Client", the region "Korea" lies at
  // "Client/Assets/StreamingAssets/Database/Korea".
  std::string Region(const std::string& region) const { return Datasets() + "/" + region; }
  std::string Scripts() const { return StreamingAssets() + "/LuaRoot"; }
  std::string Cutscenes() const { return StreamingAssets() + "/Cutscene"; }
  std::string ReaderCode() const { return Assets() + "/Code/Database"; }

  std::string root;
};

}  // namespace orvik::base
