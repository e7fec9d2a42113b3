/*
 * Answers script questions about the machine from the text files that Linux keeps under /proc and
 * /sys, and from uname where a name is not found there. SystemFact finds a line of text,
 * SystemNumber reads the number it begins with, and small functions choose the file and the unit.
 * Answering wraps each of them for the `DevicesInfo` table.
 */
#include <fstream>
#include <optional>
#include <thread>

#include <sys/utsname.h>

#include "orvik/base/bytes.h"
#include "orvik/base/number_text.h"
#include "orvik/host/services.h"

namespace orvik::host {
namespace {

// What follows the colon on the first line that begins with `label`; without a label, that line.
std::optional<std::string> SystemFact(const char* file, std::string_view label = {}) {
  // A file that cannot be opened yields no lines, so it ends in nullopt like a missing label.
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (!line.starts_with(label)) continue;
    // "MemTotal:  16384000 kB" gives "16384000 kB". In a labelled line without a colon, npos + 1
    // wraps to 0 and the whole line is kept.
    const std::string fact(base::Strip(label.empty() ? line : line.substr(line.find(':') + 1)));
    // A matching line with nothing in it does not end the search.
    if (!fact.empty()) return fact;
  }
  return std::nullopt;
}

// The number that a fact begins with, or 0.
lua::Integer SystemNumber(const char* file, std::string_view label = {}) {
  const std::string fact = SystemFact(file, label).value_or("");
  // The unit after the space is dropped and the cast cuts off decimals: "2400.123" becomes 2400.
  return static_cast<lua::Integer>(base::ParseNumber(base::Split(fact, ' ').front()).value_or(0));
}

utsname Kernel() {
  // Zeroed first, so the fields read as empty strings should uname fail.
  utsname kernel{};
  uname(&kernel);
  return kernel;
}

std::string Brand() {
  return SystemFact("/sys/class/dmi/id/sys_vendor").value_or(Kernel().sysname);
}

std::string Model() {
  return SystemFact("/sys/class/dmi/id/product_name").value_or(Kernel().machine);
}

std::string CpuName() {
  return SystemFact("/proc/cpuinfo", "model name").value_or(Kernel().machine);
}

// The file counts in kB, so 16384000 becomes 16000 MiB.
lua::Integer TotalMemory() { return SystemNumber("/proc/meminfo", "MemTotal") / 1024; }

lua::Integer FreeMemory() { return SystemNumber("/proc/meminfo", "MemAvailable") / 1024; }

lua::Integer CpuFrequency() {
  const lua::Integer khz = SystemNumber("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  // The first file holds kHz, so 3600000 becomes 3600; the fallback is in MHz already.
  return khz > 0 ? khz / 1000 : SystemNumber("/proc/cpuinfo", "cpu MHz");
}

// The fact is looked up anew at each call, so free memory is current.
template <typename Fact>
lua::Function Answering(Fact fact) {
  return [fact](lua::Call& call) { call.Return({fact()}); };
}

}  // namespace

void InstallDeviceFacts(lua::Context context) {
  const lua::Module facts(context.NewTable());
  facts.Function("GetPhoneBrand", Answering(Brand));
  facts.Function("GetPhoneModel", Answering(Model));
  facts.Function("GetPhoneMaxRAM", Answering(TotalMemory));
  facts.Function("GetAvavibleRAM", Answering(FreeMemory));
  facts.Function("GetPhoneCPUName", Answering(CpuName));
  facts.Function("GetPhoneCPUFrequency", Answering(CpuFrequency));
  facts.Function("GetPhoneCores", Answering(std::thread::hardware_concurrency));
  context.Globals().Set("PlatformHelper", context.NewRecord({{"DevicesInfo", facts.table()}}));
}

}  // namespace orvik::host
