// The process around a run of the paldrune command: its standard descriptors
// and the signals that end it. Only the command sets these up; a run called
// in-process (by the tests, the fuzz target) gets none of it.
#ifndef PALDRUNE_PLATFORM_PROCESS_H
#define PALDRUNE_PLATFORM_PROCESS_H

#include <csignal>

namespace paldrune {

// The number of the first SIGINT, SIGTERM or SIGHUP that arrived since
// catchsignals(); 0 while none has. Only the signal handler sets it.
extern volatile std::sig_atomic_t stopsignal;

// Opens each of the descriptors 0, 1 and 2 that is closed on /dev/null, so
// that no file of the run takes the place of standard input, output or
// error.
void openstandard();

// Ignores SIGPIPE and SIGXFSZ: a write to a pipe that nobody reads, or past
// the file-size limit, fails instead of ending the process. SIGINT, SIGTERM and SIGHUP set stopsignal, without
// restarting the call they cut short: a blocked open or read returns with
// EINTR. Once one of them has arrived, all three have their default action
// again, so that a second one ends the process at once. A signal that was
// ignored when the process started (nohup, a background job) stays ignored.
void catchsignals();

// Ends the process by `signal` with its default action, as the shell sees a
// process that did not catch it. Returns 128 + signal, the status to exit
// with, only where the signal did not end the process.
int dieby(int signal);

}  // namespace paldrune

#endif
