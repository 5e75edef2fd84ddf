// timeit: runs a command once and reports its wall time and peak memory.
//
//   timeit [-C DIR] [-o FILE] COMMAND [ARG...]
//
// The command runs in DIR (default: here) with its standard output sent to
// FILE (default /dev/null). Prints one line: the wall time in seconds, the
// peak resident memory in KiB, and the exit status (128 + the signal number
// if it was killed by a signal).
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const char* dir = nullptr;
  const char* out = "/dev/null";
  int first = 1;
  while (first + 1 < argc && argv[first][0] == '-') {
    if (std::strcmp(argv[first], "-C") == 0) {
      dir = argv[first + 1];
    } else if (std::strcmp(argv[first], "-o") == 0) {
      out = argv[first + 1];
    } else {
      break;
    }
    first += 2;
  }
  if (first >= argc) {
    std::fprintf(stderr, "usage: timeit [-C DIR] [-o FILE] COMMAND [ARG...]\n");
    return 2;
  }
  const int sink = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (sink < 0) {
    std::perror(out);
    return 2;
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 2;
  }
  if (child == 0) {
    if (dir != nullptr && chdir(dir) != 0) {
      std::perror(dir);
      _exit(127);
    }
    dup2(sink, STDOUT_FILENO);
    close(sink);
    execvp(argv[first], argv + first);
    std::perror(argv[first]);
    _exit(127);
  }
  close(sink);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child) {
    std::perror("wait4");
    return 2;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // The peak memory in KiB, whatever unit the system gives it in.
#ifdef PALDRUNE_MAXRSS_BYTES
  const long peak = static_cast<long>(usage.ru_maxrss / 1024);
#else
  const long peak = static_cast<long>(usage.ru_maxrss);
#endif
  std::printf("%.6f %ld %d\n", seconds, peak, code);
  return 0;
}
