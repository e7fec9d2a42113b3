#pragma once

#include <string>
#include <vector>

#include "orvik/base/project_folders.h"

// What each command of the program does. A failure is an exception.
namespace orvik::cli {

// From --root and --region.
struct Project {
  std::string RegionFolder() const { return folders.Region(region); }

  // The region's datasets. Throws when it has none, which means a wrong root or region.
  std::vector<std::string> DatasetNames() const;

  base::ProjectFolders folders;
  std::string region = "Korea";
  bool region_given = false;  // rather than the default
};

// `Client` beside the program or, for an installed program, in its data folder.
std::string DefaultRoot();

// With an empty `script`, loads every dataset.
void Start(const Project& project, const std::string& script, bool editor);

// `command_line` is the script and then its arguments.
void Run(const std::vector<std::string>& command_line);

void Export(const Project& project, const std::string& sheets);
void Print(const Project& project, const std::string& name);

// Without names, for every dataset.
void Readers(const Project& project, const std::vector<std::string>& names);

// `female` is the sex of the player's character, which chooses the voices.
void Play(const Project& project, const std::string& suffix, bool female);

}  // namespace orvik::cli
