/*
 * Runs one session of the reference host: it starts the host, prints the device, then either runs
 * the given script or loads the region's datasets, and stops the host.
 */
#include <algorithm>

#include <fmt/core.h>

#include "orvik/cli/commands.h"
#include "orvik/host/reference_host.h"

namespace orvik::cli {
namespace {

void PrintDevice(lua::Context context) {
  const lua::Value device = context.Require("DeviceInfo");
  const auto fact = [&device](std::string_view field) { return device.Get(field).ToText(); };
  context.Print(fmt::format("host: device {} {}, {}, {} cores at {} MHz, {} of {} MiB free",
                            fact("phoneBrand"), fact("phoneModel"), fact("phoneCpuName"),
                            fact("phoneCpuCores"), fact("phoneCpuFrequency"),
                            fact("phoneAvailableRAM"), fact("phoneMaxRAM")));
}

// Answers a line that says how much was loaded.
std::string LoadRegion(lua::Context context, const Project& project) {
  const lua::Value load = context.RequiredGlobal("DatabaseTool.Load");
  const std::vector<std::string> names = project.DatasetNames();
  std::ptrdiff_t rows = 0;
  for (const std::string& name : names) {
    // Only entries that are tables count as rows. A dataset with three row tables and a text entry
    // for its name adds 3.
    rows += std::ranges::count_if(load.Call({name}).Entries(),
                                  [](const lua::Entry& entry) { return entry.value.IsTable(); });
  }
  return fmt::format("Loaded {} datasets with {} rows from region {}.", names.size(), rows,
                     project.region);
}

}  // namespace

void Start(const Project& project, const std::string& script, bool editor) {
  host::ReferenceHost host(
      {.folders = project.folders, .region = project.region, .editor = editor});
  const lua::Context context = host.context();
  // Compiled before the host starts but called after it. The empty value stands for no script and
  // selects the loading below.
  const lua::Value chunk = script.empty() ? lua::Value() : context.CompileFile(script);
  host.Start();
  PrintDevice(context);
  if (chunk) {
    // The script finds its own path at index 0 of `arg`, as under `orvik run`.
    context.Global("arg").Set(0, script);
    chunk.Call();
  } else {
    context.Print(LoadRegion(context, project));
  }
  host.Stop();
}

}  // namespace orvik::cli
