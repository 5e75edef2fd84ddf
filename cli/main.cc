// paldrune: checks the verbs of a TADS 2 game's sources.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/options.h"
#include "report/complaints.h"
#include "report/usage.h"
#include "platform/process.h"
#include "platform/system.h"
#include "run/driver.h"

namespace {

// Prints `text` on `stream`; the exit status of having done so.
int print(const char* text, std::FILE* stream) {
  const bool written = std::fputs(text, stream) >= 0;
  return std::fflush(stream) == 0 && written ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // Before anything is opened: no file of the run may become descriptor 0, 1
  // or 2.
  paldrune::openstandard();
  paldrune::platform::binarystreams();
  const std::vector<std::string> args = paldrune::platform::arguments(argc, argv);
  const paldrune::CommandLine line = paldrune::readline(args);
  switch (line.action) {
    case paldrune::CommandLine::Action::help:
      return print(paldrune::helptext(), stdout);
    case paldrune::CommandLine::Action::version:
      return print(paldrune::versiontext(), stdout);
    case paldrune::CommandLine::Action::explain:
      return print(paldrune::explaintext(line.explained).c_str(), stdout);
    case paldrune::CommandLine::Action::codes:
      return print(paldrune::codestext().c_str(), stdout);
    case paldrune::CommandLine::Action::fail:
      print(line.problem.c_str(), stderr);
      return 1;
    case paldrune::CommandLine::Action::check:
      break;
  }
  paldrune::catchsignals();
  paldrune::Channel console;
  console.attach(stdout, paldrune::Channel::LineEnd::lf);
  paldrune::Channel diagnostics;
  diagnostics.attach(stderr, paldrune::Channel::LineEnd::lf);
  paldrune::Settings settings = line.settings;
  settings.diagnostics = &diagnostics;
  settings.stop = &paldrune::stopsignal;
  int status = paldrune::checkgame(line.files, console, settings);
  // A console that could not be written was dropped: the run went on to its
  // end, so that the list and error files are whole.
  if (console.failed()) {
    paldrune::complaints::unwrittenoutput(diagnostics, console.error());
    status = 1;
  }
  // An interrupt ends the process by its signal, once all is written out.
  const int stopped = paldrune::stopsignal;
  if (stopped != 0) paldrune::complaints::interrupted(diagnostics);
  diagnostics.flush();
  return stopped != 0 ? paldrune::dieby(stopped) : status;
}
