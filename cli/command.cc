#include "cli/command.h"

#include "cli/init.h"
#include "cli/options.h"
#include "cli/project.h"
#include "platform/system.h"
#include "report/complaints.h"
#include "report/usage.h"
#include "run/driver.h"
#include "run/openfile.h"

namespace paldrune {

namespace {

// The project file of a run, once it is found and read.
struct Project {
  std::string path;    // as the run names it in a complaint
  std::string folder;  // absolute; "" when the run has none
};

// Where the run finds its project file: `named` (--config), or else looked
// for from the working directory `workdir` up. false, complaint told, when
// it cannot be used.
bool locate(const std::string& named, const std::string& workdir, Project& project, Channel& diagnostics) {
  if (named.empty()) {
    int levels = 0;
    const auto exists = [](const std::string& path) {
      platform::PathStatus status;
      return platform::lookat(path, status);
    };
    project.folder = project::find(workdir, exists, levels);
    if (project.folder.empty()) return true;
    project.path.clear();
    for (int n = 0; n < levels; ++n) project.path += "../";
    project.path += project::kName;
    return true;
  }
  project.path = named;
  // The folder as the system spells it from the root, links followed: that
  // of the working directory is so too.
  const std::string parent = platform::parentfolder(named);
  if (const int error = platform::changedir(parent); error != 0) {
    complaints::projectunread(diagnostics, named, error);
    return false;
  }
  project.folder = platform::workdir();
  platform::changedir(workdir);
  return true;
}

}  // namespace

int command(const std::vector<std::string>& args, Channel& console, Channel& diagnostics,
            const CommandEnvironment& environment) {
  CommandLine line;
  OptionReader reader(line);
  reader.read(args);
  const auto printed = [&console](const std::string& text) {
    console.put(text);
    console.flush();
    return console.failed() ? 1 : 0;
  };
  switch (line.action) {
    case CommandLine::Action::help:
      return printed(helptext());
    case CommandLine::Action::version:
      return printed(versiontext());
    case CommandLine::Action::explain:
      return printed(explaintext(line.explained));
    case CommandLine::Action::codes:
      return printed(codestext());
    case CommandLine::Action::fail:
      diagnostics.put(line.problem);
      return 1;
    case CommandLine::Action::init:
      return initproject(line, console, diagnostics);
    case CommandLine::Action::check:
      break;
  }

  // The project file's options, then the command line's again on top of
  // them, its paths rebased to the project's folder.
  const std::string workdir = platform::workdir();
  Project project;
  if (!line.noconfig && !environment.noconfig && !workdir.empty()) {
    if (!locate(line.config, workdir, project, diagnostics)) return 1;
  }
  std::string base;
  if (!project.folder.empty()) {
    std::string text;
    if (const int error = readwhole(project.path, text); error != 0) {
      complaints::projectunread(diagnostics, project.path, error);
      return 1;
    }
    base = project::within(workdir, project.folder);
    line = project::withproject(project.path, project::lines(text), args, base);
  } else {
    OptionReader(line).finish();
  }
  if (line.action == CommandLine::Action::fail) {
    diagnostics.put(line.problem);
    return 1;
  }

  // The run works in the project's folder.
  const bool moved = !project.folder.empty() && !base.empty();
  if (moved) {
    if (const int error = platform::changedir(project.folder); error != 0) {
      complaints::projectfolder(diagnostics, project.folder, error);
      return 1;
    }
  }
  const bool told = moved && line.settings.format == Style::gcc;
  if (told) complaints::entering(console, project.folder);
  Settings settings = line.settings;
  settings.diagnostics = &diagnostics;
  settings.stop = environment.stop;
  settings.teardown = environment.teardown;
  int status = checkgame(line.files, console, settings);
  if (told) complaints::leaving(console, project.folder);
  if (moved) platform::changedir(workdir);
  return status;
}

}  // namespace paldrune
