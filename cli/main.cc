// paldrune: checks the verbs of a TADS 2 game's sources.
#include <string>
#include <vector>

#include "cli/command.h"
#include "platform/process.h"
#include "platform/system.h"
#include "report/channel.h"
#include "report/complaints.h"

int main(int argc, char** argv) {
  // Before anything is opened: no file of the run may become descriptor 0, 1
  // or 2.
  paldrune::openstandard();
  paldrune::platform::binarystreams();
  paldrune::platform::sharedheap();
  const std::vector<std::string> args = paldrune::platform::arguments(argc, argv);
  paldrune::catchsignals();
  paldrune::Channel console;
  console.attach(stdout, paldrune::Channel::LineEnd::lf);
  paldrune::Channel diagnostics;
  diagnostics.attach(stderr, paldrune::Channel::LineEnd::lf);
  paldrune::CommandEnvironment environment;
  const std::string noconfig = paldrune::platform::environment("PALDRUNE_NO_CONFIG");
  environment.noconfig = !noconfig.empty() && noconfig != "0";
  environment.stop = &paldrune::stopsignal;
  environment.teardown = paldrune::Settings::Teardown::leave;
  int status = paldrune::command(args, console, diagnostics, environment);
  console.flush();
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
