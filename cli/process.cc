#include "cli/process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace paldrune {

volatile std::sig_atomic_t stopsignal = 0;

namespace {

constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

void setaction(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (const int s : kStopSignals) sigaddset(&action.sa_mask, s);
  action.sa_flags = 0;  // no SA_RESTART: a blocked call returns with EINTR
  sigaction(signal, &action, nullptr);
}

// Runs with all three stop signals blocked, so it is never entered twice.
// Only calls that are safe in a signal handler.
void onstop(int signal) {
  const int saved = errno;
  if (stopsignal == 0) stopsignal = signal;
  for (const int s : kStopSignals) {
    struct sigaction now = {};
    if (sigaction(s, nullptr, &now) == 0 && now.sa_handler == onstop) setaction(s, SIG_DFL);
  }
  errno = saved;
}

}  // namespace

void openstandard() {
  for (int fd = 0; fd <= 2; ++fd) {
    struct stat st;
    if (fstat(fd, &st) == 0 || errno != EBADF) continue;
    // The lowest free descriptor is `fd`: those below it are open by now.
    const int opened = open("/dev/null", O_RDWR);
    if (opened < 0) return;
    if (opened != fd) {
      close(opened);
      return;
    }
  }
}

void catchsignals() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);
  sigaction(SIGXFSZ, &ignore, nullptr);
  for (const int s : kStopSignals) {
    struct sigaction before = {};
    if (sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    setaction(s, onstop);
  }
}

int dieby(int signal) {
  setaction(signal, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  std::raise(signal);
  return 128 + signal;
}

}  // namespace paldrune
