// The build's step from data/cutscenes to the sequence files.

#include <cstdio>
#include <exception>

#include "orvik/cutscene/export.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: export_sequences SOURCES FOLDER\n", stderr);
    // Status 2 tells a wrong call apart from a failed export, which returns 1.
    return 2;
  }
  try {
    // A warning goes to standard error and leaves the exit status alone, so an export with
    // warnings can still return 0.
    const auto warn = [](const std::string& message) {
      std::fprintf(stderr, "warning: %s\n", message.c_str());
    };
    const size_t count = orvik::cutscene::ExportSequences(argv[1], argv[2], warn);
    std::printf("Exported %zu sequences to %s\n", count, argv[2]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "export_sequences: %s\n", error.what());
    return 1;
  }
}
