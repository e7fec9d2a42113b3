#pragma once

#include <string>

#include "orvik/host/class_binder.h"
#include "orvik/lua/context.h"

// What the reference host offers to scripts. An embedder may install any of these on its own.
namespace orvik::host {

// `<engine namespace>.Application`, with `isEditor` and `dataPath`.
HostClass ApplicationClass(const std::string& engine_namespace, bool is_editor,
                           std::string data_path);

// `BrovelKit.Core.AssetManager`. With no engine behind it, it logs each asset's first preload.
HostClass AssetManagerClass();

// `PlatformHelper.DevicesInfo` for this machine: memory in MiB, frequency in MHz (0 if unknown).
void InstallDeviceFacts(lua::Context context);

// `DBLib` over a region's folder, and `createtable`. Dataset files are parsed, never run.
void InstallDatasetLibrary(lua::Context context, const std::string& region_folder);

// `LuaNetProto`. With no transport behind it, it logs what it is handed.
void InstallNetworkSender(lua::Context context);

}  // namespace orvik::host
