/*
 * Pairs each sheet with the dataset folder of its region and exports all pairs in one call. A
 * region that the sheet itself names is used first, and the project's region fills in where it
 * names none. Because the pairs are complete before ExportSheets runs, an unknown region or a
 * clash with --region stops the command ahead of it.
 */
#include "orvik/dataset/export.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "orvik/base/error.h"
#include "orvik/cli/commands.h"

namespace orvik::cli {
namespace {

// A region that no sheets folder names must have been exported before, so that a misspelt
// --region is not taken for a new one.
void RequireKnownRegion(const Project& project) {
  namespace fs = std::filesystem;
  const std::string& region = project.region;
  // The name becomes a single folder below Datasets(), and any of these would lead to a different
  // level.
  if (region.empty() || region == "." || region == ".." || region.find('/') != std::string::npos) {
    throw base::Error("--region \"{}\" is no region's name", region);
  }
  std::error_code ignored;
  // The default region passes without a look at the disk, even when its folder is absent.
  if (!project.region_given || fs::is_directory(project.RegionFolder(), ignored)) return;
  std::vector<std::string> known;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(project.folders.Datasets(), ignored)) {
    if (entry.is_directory(ignored)) known.push_back(entry.path().filename().string());
  }
  std::ranges::sort(known);
  throw base::Error(
      "unknown region \"{}\": {} has {}. A new region starts from sheets in {}/{}/<family>/",
      region, project.folders.Datasets(),
      known.empty() ? "no region" : fmt::format("only {}", fmt::join(known, ", ")),
      dataset::kSheetsFolder, region);
}

}  // namespace

void Export(const Project& project, const std::string& sheets) {
  std::vector<dataset::SheetTarget> targets;
  bool checked = false;
  for (std::string& sheet : dataset::SheetFiles(sheets)) {
    std::string region = dataset::SheetRegion(sheet);
    if (region.empty()) {
      // The answer is the same for each sheet without a region, so one check serves them all.
      if (!checked) RequireKnownRegion(project);
      checked = true;
      region = project.region;
    } else if (project.region_given && region != project.region) {
      throw base::Error("{}: a sheet of the region {}, but --region says {}", sheet, region,
                        project.region);
    }
    targets.push_back({std::move(sheet), project.folders.Region(region)});
  }
  for (const auto& [folder, count] : dataset::ExportSheets(targets)) {
    fmt::print("Exported {} dataset{} to {}\n", count, count == 1 ? "" : "s", folder);
  }
}

}  // namespace orvik::cli
