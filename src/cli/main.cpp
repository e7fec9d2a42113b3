/*
 * Reads the command line, runs the chosen command and turns the outcome into an exit status.
 * RunProgram gives each subcommand a callback, which the parser calls from within app.parse, so
 * the command's whole work happens inside that call. The callbacks share the local variables that
 * the options fill, which works because at most one subcommand is accepted. Failures travel as
 * exceptions to main, which prints them to standard error.
 */
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "orvik/base/error.h"
#include "orvik/cli/commands.h"

namespace orvik::cli {
namespace {

// A slip in the command line rather than a failure of the command.
class UsageError : public base::Error {
 public:
  using base::Error::Error;
};

// Exit statuses, as shells and build tools read them.
constexpr int kFailure = 1;
constexpr int kUsage = 2;

// The parser's own message, with a pointer to the help of the command that was being read.
UsageError Slip(CLI::App& app, const CLI::ParseError& error) {
  // These are the commands found in the arguments, not all that exist. A slip after `orvik export`
  // points to `orvik export --help`, and one before any command to `orvik --help`.
  const std::vector<CLI::App*> commands = app.get_subcommands();
  const std::string help = commands.empty()
                               ? "orvik --help"
                               : fmt::format("orvik {} --help", commands.back()->get_name());
  return UsageError("{}\nSee `{}`.", error.what(), help);
}

// Output that never reached its file, such as a full disk's, is a failure too.
void RequireStandardOutputWritten() {
  // Output is buffered, so a failed write may show only at the flush. The error flag also tells of
  // writes that failed earlier.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    throw base::Error("cannot write to standard output");
  }
}

int RunProgram(int argc, char** argv) {
  CLI::App app("Orvik: the workstation tool and reference host of the client's script side.",
               "orvik");
  // Zero commands pass the parser, so that the check after the parse can answer with the full
  // help.
  app.require_subcommand(0, 1);
  app.set_version_flag("--version", "orvik " ORVIK_VERSION);

  Project project{.folders = {DefaultRoot()}};
  const auto add_project_command = [&](const std::string& name, const std::string& description) {
    CLI::App* command = app.add_subcommand(name, description);
    command->add_option("--root", project.folders.root, "The project root")->capture_default_str();
    // The default never reaches `each`, so `--region Korea` can be told from no option at all.
    command->add_option("--region", project.region, "The region's folder")
        ->capture_default_str()
        ->each([&](const std::string&) { project.region_given = true; });
    return command;
  };
  // The options and callbacks hold references to these, so they must live until the parse is over.
  std::string subject;
  std::vector<std::string> subjects;
  bool editor = false;
  bool female = false;

  CLI::App* command =
      add_project_command("start", "Start the reference host and load every dataset");
  command->add_option("SCRIPT", subject, "Run this inside the host in place of the loading");
  command->add_flag("--editor", editor, "Play the editor with the native runtime; writes link.xml");
  command->callback([&] { Start(project, subject, editor); });

  // After the script's name, everything belongs to the script, even an argument that looks like an
  // option.
  command = app.add_subcommand("run", "Run a tool script, without a host")->positionals_at_end();
  command->add_option("SCRIPT", subject, "The script")->required();
  command->add_option("ARG", subjects, "The project root, then the script's other arguments");
  // Taken from argv, because the parser would split an argument such as "[a,b]" into a list.
  command->callback([&] {
    // `run` is argv[1], as the options that may stand before it end the parse. `orvik run -- a.lua
    // x` thus starts at argv[3] and passes {"a.lua", "x"}. SCRIPT is required, so the list is not
    // empty.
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

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // Help and the version end the parse with success.
    if (error.get_exit_code() == 0) {
      app.exit(error);
      RequireStandardOutputWritten();
      return 0;
    }
    throw Slip(app, error);
  }
  if (app.get_subcommands().empty()) throw UsageError("a command is required\n{}", app.help());
  RequireStandardOutputWritten();
  return 0;
}

}  // namespace
}  // namespace orvik::cli

int main(int argc, char** argv) {
  namespace cli = orvik::cli;
  const auto report = [](const std::exception& error) {
    // Flushed first, so that earlier output comes before the message where both streams share a
    // terminal.
    std::fflush(stdout);
    std::fprintf(stderr, "orvik: %s\n", error.what());
  };
  try {
    return cli::RunProgram(argc, argv);
  } catch (const cli::UsageError& error) {
    // This handler must come before the one for std::exception, which would catch a UsageError too
    // and return 1.
    report(error);
    return cli::kUsage;
  } catch (const std::exception& error) {
    report(error);
    return cli::kFailure;
  }
}
