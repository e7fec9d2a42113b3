#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>

#include "orvik/base/error.h"
#include "orvik/cli/commands.h"

namespace orvik::cli {
namespace {

int RunProgram(int argc, char** argv) {
  CLI::App app("Orvik: the workstation tool and reference host of the client's script side.",
               "orvik");
  app.require_subcommand(0, 1);

  Project project{.folders = {DefaultRoot()}};
  const auto add_project_command = [&](const std::string& name, const std::string& description) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("--root", project.folders.root, "The project root")->capture_default_str();
    command->add_option("--region", project.region, "The region's folder")->capture_default_str();
    return command;
  };
  std::string subject;
  std::vector<std::string> subjects;
  bool editor = false;
  bool female = false;

  CLI::App* command =
      add_project_command("start", "Start the reference host and load every dataset");
  command->add_option("SCRIPT", subject, "Run this inside the host in place of the loading");
  command->add_flag("--editor", editor, "Play the editor with the native runtime; writes link.xml");
  command->callback([&] { Start(project, subject, editor); });

  command = app.add_subcommand("run", "Run a tool script, without a host")->positionals_at_end();
  command->add_option("SCRIPT", subject, "The script")->required();
  command->add_option("ARG", subjects, "The project root, then the script's other arguments");
  // Taken from argv, because the parser would split an argument such as "[a,b]" into a list.
  command->callback([&] {
    const int script = std::string_view(argv[2]) == "--" ? 3 : 2;
    Run({argv + script, argv + argc});
  });

  command = add_project_command("export", "Export sheets to dataset files");
  command->add_option("SHEETS", subject, "A sheet, or a folder of sheets")->required();
  command->callback([&] { Export(project, subject); });

  command = add_project_command("print", "Print a dataset's rows and defaults");
  command->add_option("NAME", subject, "The dataset")->required();
  command->callback([&] { Print(project, subject); });

  command = add_project_command("readers", "Write C# reader classes into the code root");
  command->add_option("NAME", subjects, "The datasets; all by default");
  command->callback([&] { Readers(project, subjects); });

  command = add_project_command("play", "Play a cutscene, with a line for each thing that happens");
  command->add_option("SUFFIX", subject, "The sequence, such as map2010_1")->required();
  command->add_flag("--female", female, "Voice the dialog for a female player character");
  command->callback([&] { Play(project, subject, female); });

  CLI11_PARSE(app, argc, argv);
  if (app.get_subcommands().empty()) throw base::Error("a command is required\n{}", app.help());
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    throw base::Error("cannot write to standard output");
  }
  return 0;
}

}  // namespace
}  // namespace orvik::cli

int main(int argc, char** argv) {
  try {
    return orvik::cli::RunProgram(argc, argv);
  } catch (const std::exception& error) {
    std::fflush(stdout);
    std::fprintf(stderr, "orvik: %s\n", error.what());
    return 1;
  }
}
