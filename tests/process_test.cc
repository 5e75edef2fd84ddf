// The paldrune command as a process, run with standard descriptors set up
// here: a standard output that cannot be written, standard descriptors that
// are closed, an interrupt during a long run and while the run waits or reads
// without end, and a main file that is one of the run's own output files.
//
// Every wait is bounded. An interrupt is sent only once the run is where the
// test means to catch it: in the middle of its console (the console pipe is
// not read on, so the run cannot get to its end), or sleeping in an open or a
// read (seen in /proc), or past a mark that a terminal console shows.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/slurp.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(60);  // the bound of every wait

const fs::path kExamples = EXAMPLES_DIR;

// A folder of its own under /tmp, the working directory of a run; it stays
// for a look when the test failed. Files whose names begin with ".." hold
// what the test captured and are no part of the run.
class Scratch {
 public:
  Scratch() {
    char pattern[] = "/tmp/paldrune-process-XXXXXX";
    if (mkdtemp(pattern) != nullptr) path_ = pattern;
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    if (!path_.empty() && !testing::Test::HasFailure()) fs::remove_all(path_);
  }
  bool ready() const { return !path_.empty(); }
  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

 private:
  fs::path path_;
};

void writefile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// The names in `dir` but for the test's own files.
std::set<std::string> listing(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("..", 0) != 0) names.insert(name);
  }
  return names;
}

// A descriptor of the test's own, closed when it goes; never inherited by a
// run but as one of its standard descriptors.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd& operator=(Fd&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~Fd() { reset(); }
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }
  void reset(int fd = -1) {
    if (fd_ >= 0) close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

Fd openat(const fs::path& path, int flags) { return Fd(open(path.c_str(), flags | O_CLOEXEC, 0644)); }

struct Pipe {
  Fd read;
  Fd write;
};

Pipe makepipe() {
  int ends[2] = {-1, -1};
  // pipe() and then close-on-exec: macOS has no pipe2().
  if (pipe(ends) != 0) return {};
  fcntl(ends[0], F_SETFD, FD_CLOEXEC);
  fcntl(ends[1], F_SETFD, FD_CLOEXEC);
  return Pipe{Fd(ends[0]), Fd(ends[1])};
}

// What descriptors 0, 1 and 2 of a run are: a descriptor of the test, put in
// their place, or kClosed.
constexpr int kClosed = -1;
using Standard = std::array<int, 3>;

// A limit of the run's resources: RLIMIT_FSIZE, say, and its value.
struct Limit {
  int resource;
  rlim_t value;
};

// Starts the paldrune command in `dir` with `args` and the standard
// descriptors `fds`, and with the default action of the signals it handles,
// none of them blocked, whatever the test itself was started with; and under
// `limits`.
pid_t start(const fs::path& dir, const std::vector<std::string>& args, const Standard& fds,
            const std::vector<Limit>& limits = {}) {
  std::vector<std::string> words{PALDRUNE_BIN};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string where = dir.string();
  for (const int fd : fds) {
    if (fd != kClosed && fd <= 2) return -1;  // it would be overwritten on the way
  }
  // No project file found above a scratch folder changes a run.
  setenv("PALDRUNE_NO_CONFIG", "1", 1);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child: only calls that are safe after a fork.
  if (chdir(where.c_str()) != 0) _exit(126);
  for (int target = 0; target <= 2; ++target) {
    if (fds[static_cast<std::size_t>(target)] == kClosed) {
      close(target);
    } else if (dup2(fds[static_cast<std::size_t>(target)], target) < 0) {
      _exit(126);
    }
  }
  struct sigaction standard = {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  for (const int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) sigaction(s, &standard, nullptr);
  for (const Limit& limit : limits) {
    const rlimit both{limit.value, limit.value};
    if (setrlimit(limit.resource, &both) != 0) _exit(126);
  }
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  execv(argv[0], argv.data());
  _exit(127);
}

// Calls `done` until it is true, for at most kPatience; false if it never was.
bool waitfor(const std::function<bool()>& done) {
  const auto deadline = Clock::now() + kPatience;
  while (!done()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

// How the run ended: "exit N" or "signal N"; "killed" when it did not end in
// time (it is then killed), "lost" when it cannot be waited for.
std::string finish(pid_t pid, std::chrono::steady_clock::duration patience = kPatience) {
  if (pid <= 0) return "lost";
  const auto deadline = Clock::now() + patience;
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return "lost";
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return "killed";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "lost";
}

// Reads from `fd` onto `text` until `until` is in it (or, with no `until`,
// until the end of the input), for at most kPatience. False when the mark
// did not come.
bool readuntil(int fd, std::string& text, const std::string& until = "") {
  const auto deadline = Clock::now() + kPatience;
  while (until.empty() || text.find(until) == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char buffer[65536];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return until.empty();  // EIO from a terminal whose other side is gone, too
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

// True when process `pid` sleeps in a call that waits for something (the
// open or the read of a FIFO); Linux names the state in /proc.
bool sleeping(pid_t pid) {
  const std::string stat = slurp("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t paren = stat.rfind(')');
  return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] == 'S';
}

bool haveproc() { return fs::exists("/proc/self/stat"); }

// The text with each CR LF made a line feed, as a terminal's output is read.
std::string unixlines(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// A start of `whole`, shorter or as long; a message shows where not.
testing::AssertionResult startof(const std::string& part, const std::string& whole) {
  if (part.size() <= whole.size() && whole.compare(0, part.size(), part) == 0) return testing::AssertionSuccess();
  std::size_t at = 0;
  while (at < part.size() && at < whole.size() && part[at] == whole[at]) ++at;
  return testing::AssertionFailure() << "the " << part.size() << " bytes are no start of the " << whole.size()
                                     << " bytes of a whole run: they differ at byte " << at;
}

// What a run left: its console, standard error and the two files.
struct Outputs {
  std::string console;
  std::string errors;  // standard error
  std::string list;
  std::string record;  // PALDRUNE.ERR
};

void readfiles(const fs::path& dir, Outputs& out) {
  out.list = slurp(dir / "PALDRUNE.LST");
  out.record = slurp(dir / "PALDRUNE.ERR");
}

void putexample(const fs::path& dir) {
  for (const char* file : {"game.t", "verbs.t", "objects.t"}) fs::copy_file(kExamples / file, dir / file);
}

Outputs expectedexample() {
  Outputs out;
  out.console = slurp(kExamples / "expected" / "stdout");
  out.list = slurp(kExamples / "expected" / "PALDRUNE.LST");
  out.record = slurp(kExamples / "expected" / "PALDRUNE.ERR");
  return out;
}

// A game of `verbs` verbs in one file, with a call of every verb's action
// that is right and, for every seventh verb, one with too many arguments:
// some megabytes of console, list file and error file.
std::string biggame(int verbs = 20000) {
  std::string text;
  for (int i = 0; i < verbs; ++i) {
    const std::string n = std::to_string(i);
    text += "v" + n + "Verb: deepverb\n  verb = 'w" + n + "z'\n  doAction = 'A" + n + "z'\n;\n";
  }
  for (int i = 0; i < verbs; ++i) {
    const std::string n = std::to_string(i);
    text += "o" + n + ": thing\n  verDoA" + n + "z(actor) = { }\n  doA" + n + "z(actor) = { }\n";
    if (i % 7 == 0) text += "  verDoA" + n + "z(actor, dobj) = { }\n";
    text += ";\n";
  }
  return text;
}

// The outputs of an undisturbed run of biggame(), made once.
const Outputs& bigwhole() {
  static const Outputs whole = [] {
    Outputs out;
    Scratch dir;
    if (!dir.ready()) return out;
    writefile(dir / "game.t", biggame());
    const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
    const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
    const Fd in = openat("/dev/null", O_RDONLY);
    const std::string how = finish(start(dir.path(), {"game.t"}, {in.get(), console.get(), errors.get()}));
    EXPECT_EQ(how, "exit 2") << "the undisturbed run of the big game";
    out.console = slurp(dir / "..stdout");
    out.errors = slurp(dir / "..stderr");
    readfiles(dir.path(), out);
    return out;
  }();
  return whole;
}

// A run of biggame() in `dir`, under `limits`, whose console is a pipe that
// the test reads from `console` and whose standard error goes to ..stderr.
struct BigRun {
  pid_t pid = -1;
  Fd console;
};

BigRun startbig(const Scratch& dir, const std::vector<Limit>& limits = {}) {
  writefile(dir / "game.t", biggame());
  const Fd in = openat("/dev/null", O_RDONLY);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  Pipe console = makepipe();
  if (console.read.get() < 0) return {};
  BigRun run;
  run.pid = start(dir.path(), {"game.t"}, {in.get(), console.write.get(), errors.get()}, limits);
  run.console = std::move(console.read);
  return run;
}

// ---------------------------------------------------------------------------
// A standard output that cannot be written: the run goes on to its end
// without it, says so once on standard error and ends with status 1.

enum class Game { example, big };

struct Unwritable {
  const char* name;
  Game game;
  enum { gone_reader, reader_leaves, full_disk } out;
  int error;  // the errno that the message names
};

class StandardOutputUnwritable : public testing::TestWithParam<Unwritable> {};

TEST_P(StandardOutputUnwritable, ReportFilesAreWholeAndTheFailureIsTold) {
  const Unwritable& c = GetParam();
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  Outputs whole;
  if (c.game == Game::example) {
    putexample(dir.path());
    whole = expectedexample();
  } else {
    writefile(dir / "game.t", biggame());
    whole = bigwhole();
  }
  const Fd in = openat("/dev/null", O_RDONLY);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  Pipe console = makepipe();
  Fd full = openat("/dev/full", O_WRONLY);
  if (c.out == Unwritable::full_disk && full.get() < 0) GTEST_SKIP() << "no /dev/full (Linux has one, macOS not)";
  ASSERT_GE(console.read.get(), 0);
  const int out = c.out == Unwritable::full_disk ? full.get() : console.write.get();
  ASSERT_GE(out, 0);
  if (c.out == Unwritable::gone_reader) console.read.reset();

  const pid_t pid = start(dir.path(), {"game.t"}, {in.get(), out, errors.get()});
  console.write.reset();
  full.reset();
  if (c.out == Unwritable::reader_leaves) {
    // Like `| head`: the reader takes the first bytes and quits.
    std::string first;
    EXPECT_TRUE(readuntil(console.read.get(), first, "Opening GAME.T for input..."));
    console.read.reset();
  }
  EXPECT_EQ(finish(pid), "exit 1");

  Outputs got;
  got.errors = slurp(dir / "..stderr");
  readfiles(dir.path(), got);
  EXPECT_EQ(got.errors, "paldrune: error writing standard output: " + std::string(std::strerror(c.error)) + "\n");
  EXPECT_TRUE(got.list == whole.list) << "PALDRUNE.LST: " << startof(got.list, whole.list).message();
  EXPECT_TRUE(got.record == whole.record) << "PALDRUNE.ERR: " << startof(got.record, whole.record).message();
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardOutputUnwritable,
                         testing::Values(Unwritable{"PipeWithoutReader", Game::example, Unwritable::gone_reader, EPIPE},
                                         Unwritable{"ReaderQuitsEarly", Game::big, Unwritable::reader_leaves, EPIPE},
                                         Unwritable{"FullDisk", Game::example, Unwritable::full_disk, ENOSPC},
                                         Unwritable{"FullDiskLongConsole", Game::big, Unwritable::full_disk, ENOSPC}),
                         [](const testing::TestParamInfo<Unwritable>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Closed standard descriptors are opened on /dev/null before anything else:
// no output file takes their place.

struct Closed {
  const char* name;
  bool in, out, err;  // which are closed
};

class StandardDescriptorsClosed : public testing::TestWithParam<Closed> {};

TEST_P(StandardDescriptorsClosed, RunAsWithDevNull) {
  const Closed& c = GetParam();
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  putexample(dir.path());
  const Fd null = openat("/dev/null", O_RDWR);
  const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  const pid_t pid = start(dir.path(), {"game.t"},
                          {c.in ? kClosed : null.get(), c.out ? kClosed : console.get(), c.err ? kClosed : errors.get()});
  EXPECT_EQ(finish(pid), "exit 2");

  const Outputs whole = expectedexample();
  Outputs got;
  readfiles(dir.path(), got);
  EXPECT_TRUE(got.list == whole.list) << "PALDRUNE.LST: " << startof(got.list, whole.list).message();
  EXPECT_TRUE(got.record == whole.record) << "PALDRUNE.ERR: " << startof(got.record, whole.record).message();
  EXPECT_EQ(slurp(dir / "..stdout"), c.out ? "" : whole.console);
  EXPECT_EQ(slurp(dir / "..stderr"), "");
  EXPECT_EQ(listing(dir.path()), (std::set<std::string>{"PALDRUNE.ERR", "PALDRUNE.LST", "game.t", "objects.t", "verbs.t"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardDescriptorsClosed,
                         testing::Values(Closed{"Input", true, false, false}, Closed{"Output", false, true, false},
                                         Closed{"Error", false, false, true}, Closed{"All", true, true, true}),
                         [](const testing::TestParamInfo<Closed>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// An interrupt in the middle of a long run, while the run waits to write a
// console that is not read on: the write is not tried again, and the run
// stops at once, whether the reader reads on after the signal or never
// again. The console and both files get what the run had up to its stop,
// each a start of a whole run's, the files ending at a whole line; the run
// says so and ends by the signal.

struct LongRunStop {
  const char* name;
  int signal;
  bool readson;  // the console is read on after the signal
};

class InterruptLongRun : public testing::TestWithParam<LongRunStop> {};

// What a stopped run left (`got`, its console read already): "paldrune:
// interrupted" on standard error, and of each output a start of a whole
// run's, the console shorter than the whole.
void expectstoppedstart(const Scratch& dir, const Outputs& whole, Outputs& got) {
  got.errors = slurp(dir / "..stderr");
  readfiles(dir.path(), got);
  EXPECT_EQ(got.errors, "paldrune: interrupted\n");
  EXPECT_TRUE(startof(got.console, whole.console));
  EXPECT_LT(got.console.size(), whole.console.size());
  EXPECT_TRUE(startof(got.list, whole.list)) << "PALDRUNE.LST";
  EXPECT_TRUE(startof(got.record, whole.record)) << "PALDRUNE.ERR";
}

TEST_P(InterruptLongRun, LeavesStartsOfAWholeRunAndEndsByTheSignal) {
  const LongRunStop& c = GetParam();
  const Outputs& whole = bigwhole();
  ASSERT_FALSE(whole.console.empty());
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  BigRun run = startbig(dir);
  ASSERT_GE(run.console.get(), 0);
  const pid_t pid = run.pid;
  Fd& console = run.console;

  // Once the verification pass has begun, the console is no longer read:
  // the run soon waits for the pipe, megabytes before its end.
  Outputs got;
  const bool begun = readuntil(console.get(), got.console, "Beginning Verb Call verification");
  EXPECT_TRUE(begun);
  if (begun) {
    if (haveproc()) {
      EXPECT_TRUE(waitfor([&] { return sleeping(pid); })) << "the run never waited for the console";
    }
    kill(pid, c.signal);
  }
  if (c.readson) {
    EXPECT_TRUE(readuntil(console.get(), got.console));
    EXPECT_EQ(finish(pid), "signal " + std::to_string(c.signal));
  } else {
    EXPECT_EQ(finish(pid, std::chrono::seconds(10)), "signal " + std::to_string(c.signal))
        << "one signal must end a run that waits to write its console";
    EXPECT_TRUE(readuntil(console.get(), got.console));
  }

  expectstoppedstart(dir, whole, got);
  for (const std::string* file : {&got.list, &got.record}) {
    EXPECT_TRUE(file->empty() || file->ends_with("\r\n")) << "a file cut in a line";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, InterruptLongRun,
                         testing::Values(LongRunStop{"SIGINT", SIGINT, true}, LongRunStop{"SIGTERM", SIGTERM, true},
                                         LongRunStop{"SIGHUP", SIGHUP, true},
                                         LongRunStop{"SIGTERMReaderStopped", SIGTERM, false}),
                         [](const testing::TestParamInfo<LongRunStop>& info) { return std::string(info.param.name); });

// The write that waits has already handed part of its block to the pipe:
// the signal makes it return that part, not fail, and the run stops as it
// does when the write fails for the signal. A write into a full pipe waits
// before it has written anything; taking some bytes out lets it write a part
// and wait again.
TEST(InterruptLongRunWrite, ThatHasPartlyWritten) {
  if (!haveproc()) GTEST_SKIP() << "no /proc to see the run wait";
  const Outputs& whole = bigwhole();
  ASSERT_FALSE(whole.console.empty());
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  BigRun run = startbig(dir);
  ASSERT_GE(run.console.get(), 0);
  const int console = run.console.get();
  Outputs got;
  EXPECT_TRUE(readuntil(console, got.console, "Beginning Verb Call verification"));
  EXPECT_TRUE(waitfor([&] { return sleeping(run.pid); })) << "the run never waited for the console";
  int full = 0;
  ASSERT_EQ(ioctl(console, FIONREAD, &full), 0);
  // More than a page of the pipe, so that at least one is free.
  constexpr int kTaken = 16384;
  char taken[kTaken];
  for (int got_now = 0; got_now < kTaken;) {
    const ssize_t n = read(console, taken + got_now, static_cast<std::size_t>(kTaken - got_now));
    ASSERT_GT(n, 0);
    got.console.append(taken + got_now, static_cast<std::size_t>(n));
    got_now += static_cast<int>(n);
  }
  EXPECT_TRUE(waitfor([&] {
    int held = 0;
    return ioctl(console, FIONREAD, &held) == 0 && held > full - kTaken && sleeping(run.pid);
  })) << "the run never wrote a part and waited again";

  kill(run.pid, SIGTERM);
  EXPECT_EQ(finish(run.pid, std::chrono::seconds(1)), "signal " + std::to_string(SIGTERM))
      << "a stop must end a write that has written a part";
  EXPECT_TRUE(readuntil(console, got.console));
  expectstoppedstart(dir, whole, got);
}

// ---------------------------------------------------------------------------
// An interrupt while the run waits: in the open of an included FIFO that no
// one writes, or in its read, or while it reads an endless file. The console
// shows what came before the wait while the run waits, and the run stops.

// A game whose main file includes `include`.
void putincluder(const fs::path& dir, const std::string& include) {
  writefile(dir / "game.t", "takeVerb: deepverb\n  verb = 'take'\n  doAction = 'Take'\n;\n#include \"" + include + "\"\n");
}

const std::string kUpToInclude =
    "\n\nPALDRUNE: Verb Call and Name Verifier for TADS files.\nVersion 1.0\n\nOpening output files...\n"
    "Opening GAME.T for input...\n\nCompiling verb data from GAME.T...\n";

TEST(InterruptWhileWaiting, InTheOpenOfAFifo) {
  if (!haveproc()) GTEST_SKIP() << "no /proc to see the run wait";
  // The FIFO found by the last of the tries of the include name, the one
  // that ignores case, and by the first, which later tries would find again:
  // the open that the signal cuts short is tried no further either way.
  for (const char* disk : {"Pipe.t", "pipe.t"}) {
    SCOPED_TRACE(disk);
    Scratch dir;
    ASSERT_TRUE(dir.ready());
    putincluder(dir.path(), "pipe.t");
    ASSERT_EQ(mkfifo((dir / disk).c_str(), 0644), 0);
    const Fd in = openat("/dev/null", O_RDONLY);
    const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
    const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
    const pid_t pid = start(dir.path(), {"game.t"}, {in.get(), console.get(), errors.get()});

    const std::string shown = kUpToInclude + "Opening PIPE.T for input...\n";
    const bool waiting = waitfor([&] { return slurp(dir / "..stdout") == shown && sleeping(pid); });
    EXPECT_TRUE(waiting) << "the console while the run waits: " << slurp(dir / "..stdout");
    if (waiting) kill(pid, SIGINT);
    EXPECT_EQ(finish(pid, std::chrono::seconds(10)), "signal " + std::to_string(SIGINT))
        << "one interrupt must end a run that waits in an open";
    EXPECT_EQ(slurp(dir / "..stdout"), shown);
    EXPECT_EQ(slurp(dir / "..stderr"), "paldrune: interrupted\n");
    EXPECT_EQ(slurp(dir / "PALDRUNE.LST"), "\r\nDefine VERB: takeVerb                           [ File: GAME.T, Line 1 ]\r\n"
                                           "verb = 'take'\r\ndoAction = 'Take'\r\n");
  }
}

TEST(InterruptWhileWaiting, InTheReadOfAFifo) {
  if (!haveproc()) GTEST_SKIP() << "no /proc to see the run wait";
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  putincluder(dir.path(), "data.t");
  ASSERT_EQ(mkfifo((dir / "data.t").c_str(), 0644), 0);
  const Fd in = openat("/dev/null", O_RDONLY);
  const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  const pid_t pid = start(dir.path(), {"game.t"}, {in.get(), console.get(), errors.get()});

  // A writer that never writes: the open succeeds once the run has the FIFO
  // open for reading, and the read waits.
  Fd writer;
  EXPECT_TRUE(waitfor([&] {
    writer = openat(dir / "data.t", O_WRONLY | O_NONBLOCK);
    return writer.get() >= 0;
  }));
  const std::string shown = kUpToInclude + "Opening DATA.T for input...\n";
  const bool waiting = writer.get() >= 0 && waitfor([&] { return slurp(dir / "..stdout") == shown && sleeping(pid); });
  EXPECT_TRUE(waiting) << "the console while the run waits: " << slurp(dir / "..stdout");
  if (waiting) kill(pid, SIGINT);
  EXPECT_EQ(finish(pid), "signal " + std::to_string(SIGINT));
  EXPECT_EQ(slurp(dir / "..stdout"), shown + "\nCompiling verb data from DATA.T...");
  EXPECT_EQ(slurp(dir / "..stderr"), "paldrune: interrupted\n");
}

// In the compiler reading, an include of a file that the pass has read
// already is passed over after a look-up that opens nothing: a FIFO named
// again by another path is not opened a second time in a pass, where the
// open would wait for a writer that never comes. Nor is it opened again in
// the verification pass, which reads the bytes that the definition pass
// kept.
TEST(CompilerReading, AFifoReadOnceIsLookedUpWithoutOpening) {
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  writefile(dir / "game.t", "#include \"pipe.t\"\n#include \"./pipe.t\"\nbox: thing\n  verDoTake(actor) = { }\n;\n");
  ASSERT_EQ(mkfifo((dir / "pipe.t").c_str(), 0644), 0);
  const Fd in = openat("/dev/null", O_RDONLY);
  const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  const pid_t pid = start(dir.path(), {"--tads", "-q", "game.t"}, {in.get(), console.get(), errors.get()});
  // One writer, once the run has the FIFO open for reading.
  const std::string verb = "takeVerb: deepverb\n  verb = 'take'\n  doAction = 'Take'\n;\n";
  Fd writer;
  ASSERT_TRUE(waitfor([&] {
    writer = openat(dir / "pipe.t", O_WRONLY | O_NONBLOCK);
    return writer.get() >= 0;
  }));
  ASSERT_EQ(write(writer.get(), verb.data(), verb.size()), static_cast<ssize_t>(verb.size()));
  writer.reset();
  EXPECT_EQ(finish(pid, std::chrono::seconds(20)), "exit 0");
  const std::string shown = slurp(dir / "..stdout");
  EXPECT_NE(shown.find("verification:\n\n\nOpening GAME.T for input...\n\nOpening PIPE.T for input...\n"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("   Total Verb Calls    = 1.\n"), std::string::npos) << shown;
  EXPECT_EQ(slurp(dir / "..stderr"), "");
}

// ---------------------------------------------------------------------------
// A file that can be read only once (a pipe on standard input named as
// /dev/stdin, a FIFO), as the main file or as an include, is checked as the
// same bytes in a regular file are: the verification pass reads what the
// definition pass kept.

struct ReadOnce {
  const char* name;
  bool tads;
  bool fifo;     // a FIFO named game.t or bad.t, else a pipe on standard input
  bool include;  // the bytes are those of a file that the main file includes
};

class ReadOnceInput : public testing::TestWithParam<ReadOnce> {};

// A game with a mistake in every pass's eyes: a verb and a call with too
// many arguments.
const std::string kBadGame =
    "takeVerb: deepverb\n  verb = 'take'\n  doAction = 'Take'\n;\nbox: thing\n  verDoTake(actor, dobj) = { }\n"
    "  doTake(actor) = { }\n;\n";

// Runs the case with the bad game's bytes in a regular file (`once` false)
// or in a pipe or FIFO, in `dir`; the console goes to ..stdout, standard
// error to ..stderr. Returns how the run ended.
std::string runreadonce(const ReadOnce& c, const Scratch& dir, bool once) {
  const std::string name = c.fifo ? (c.include ? "bad.t" : "game.t") : "/dev/stdin";
  if (c.include) writefile(dir / "game.t", "#include \"" + name + "\"\n");
  // Output files of an earlier run: the main file is compared with them
  // before the run, without being opened.
  writefile(dir / "PALDRUNE.LST", "old\n");
  writefile(dir / "PALDRUNE.ERR", "old\n");
  Fd in = openat("/dev/null", O_RDONLY);
  Pipe pipe = makepipe();
  if (c.fifo) {
    if (once) {
      if (mkfifo((dir / name).c_str(), 0644) != 0) return "no fifo";
    } else {
      writefile(dir / name, kBadGame);
    }
  } else if (once) {
    if (write(pipe.write.get(), kBadGame.data(), kBadGame.size()) != static_cast<ssize_t>(kBadGame.size())) return "no pipe";
    pipe.write.reset();
    in = std::move(pipe.read);
  } else {
    writefile(dir / "..stdin", kBadGame);
    in = openat(dir / "..stdin", O_RDONLY);
  }
  std::vector<std::string> args{c.include ? "game.t" : name};
  if (c.tads) args.insert(args.begin(), "--tads");
  const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  const pid_t pid = start(dir.path(), args, {in.get(), console.get(), errors.get()});
  if (c.fifo && once) {
    Fd writer;
    if (!waitfor([&] {
          writer = openat(dir / name, O_WRONLY | O_NONBLOCK);
          return writer.get() >= 0;
        })) {
      kill(pid, SIGKILL);
    } else if (write(writer.get(), kBadGame.data(), kBadGame.size()) != static_cast<ssize_t>(kBadGame.size())) {
      kill(pid, SIGKILL);
    }
  }
  return finish(pid, std::chrono::seconds(20));
}

TEST_P(ReadOnceInput, IsCheckedAsTheSameBytesInARegularFile) {
  const ReadOnce& c = GetParam();
  Scratch regular;
  Scratch once;
  ASSERT_TRUE(regular.ready() && once.ready());
  const std::string want = runreadonce(c, regular, false);
  EXPECT_EQ(want, "exit 2") << "the run of the regular file";
  EXPECT_EQ(runreadonce(c, once, true), want);
  for (const char* file : {"..stdout", "..stderr", "PALDRUNE.LST", "PALDRUNE.ERR"}) {
    EXPECT_EQ(slurp(once / file), slurp(regular / file)) << file;
  }
  EXPECT_NE(slurp(once / "..stdout").find("   Total Verb Calls    = 2.\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadOnceInput,
                         testing::Values(ReadOnce{"StdinMain", false, false, false},
                                         ReadOnce{"StdinInclude", false, false, true},
                                         ReadOnce{"FifoMain", false, true, false},
                                         ReadOnce{"FifoInclude", false, true, true},
                                         ReadOnce{"TadsStdinMain", true, false, false},
                                         ReadOnce{"TadsStdinInclude", true, false, true},
                                         ReadOnce{"TadsFifoMain", true, true, false},
                                         ReadOnce{"TadsFifoInclude", true, true, true}),
                         [](const testing::TestParamInfo<ReadOnce>& info) { return std::string(info.param.name); });

// Each entry of the file table keeps its own bytes: a second include of the
// same pipe reads what the pipe still gives, which is nothing.
TEST(ReadOnceInput, ASecondEntryOfThePipeReadsWhatIsLeft) {
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  writefile(dir / "game.t", "#include \"/dev/stdin\"\n#include \"/dev/stdin\"\n");
  Pipe pipe = makepipe();
  ASSERT_EQ(write(pipe.write.get(), kBadGame.data(), kBadGame.size()), static_cast<ssize_t>(kBadGame.size()));
  pipe.write.reset();
  const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  EXPECT_EQ(finish(start(dir.path(), {"-q", "game.t"}, {pipe.read.get(), console.get(), errors.get()})), "exit 2");
  const std::string shown = slurp(dir / "..stdout");
  EXPECT_NE(shown.find("   Total Verb Calls    = 2.\n\n   Total Errors found  = 1.\n"), std::string::npos) << shown;
  EXPECT_EQ(slurp(dir / "..stderr"), "");
}

// Past 1 GiB of bytes kept from input that cannot be read twice, the run
// stops with a fatal error.
TEST(ReadOnceInput, MoreThanAGibibyteIsAFatalError) {
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  writefile(dir / "game.t", "#include \"/dev/zero\"\n");
  const Fd in = openat("/dev/null", O_RDONLY);
  const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  EXPECT_EQ(finish(start(dir.path(), {"game.t"}, {in.get(), console.get(), errors.get()})), "exit 1");
  EXPECT_EQ(slurp(dir / "..stderr"), "paldrune: /DEV/ZERO: more than 1 GiB of input that cannot be read twice\n");
  EXPECT_EQ(slurp(dir / "..stdout"), kUpToInclude + "Opening /DEV/ZERO for input...\n\nCompiling verb data from /DEV/ZERO...");
}

// ---------------------------------------------------------------------------
// A file-size limit makes a write of a report file fail, as a full disk
// does: the run says so and ends with status 1, not killed by SIGXFSZ.
TEST(FileSizeLimit, IsAWriteFailure) {
  const Outputs& whole = bigwhole();
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  constexpr rlim_t kLimit = 64 * 1024;
  BigRun run = startbig(dir, {Limit{RLIMIT_FSIZE, kLimit}});
  ASSERT_GE(run.console.get(), 0);
  Outputs got;
  EXPECT_TRUE(readuntil(run.console.get(), got.console));
  EXPECT_EQ(finish(run.pid), "exit 1");
  readfiles(dir.path(), got);
  EXPECT_NE(got.console.find("\nCouldn't write to PALDRUNE.LST.\nCouldn't write to PALDRUNE.ERR.\nStatistics:\n"),
            std::string::npos)
      << got.console.substr(got.console.size() > 400 ? got.console.size() - 400 : 0);
  EXPECT_EQ(got.list.size(), kLimit);
  EXPECT_TRUE(startof(got.list, whole.list)) << "PALDRUNE.LST";
  EXPECT_TRUE(startof(got.record, whole.record)) << "PALDRUNE.ERR";
  EXPECT_EQ(slurp(dir / "..stderr"), "");
}

// A pseudo-terminal: the side the test reads, and the terminal a run is
// given. `made` is false where the system gives none; `named` false when it
// has no name to open it by.
struct Terminal {
  Fd master;
  Fd terminal;
  bool made = false;
  bool named = false;
};

Terminal maketerminal() {
  Terminal t;
  t.master = Fd(posix_openpt(O_RDWR | O_NOCTTY));
  if (t.master.get() < 0 || grantpt(t.master.get()) != 0 || unlockpt(t.master.get()) != 0) return t;
  t.made = true;
  fcntl(t.master.get(), F_SETFD, FD_CLOEXEC);
  const char* name = ptsname(t.master.get());
  if (name == nullptr) return t;
  t.named = true;
  t.terminal = openat(name, O_RDWR | O_NOCTTY);
  return t;
}

// A terminal console is flushed before each read as well: it shows the
// announcement of a file that is being read when the run waits in the read,
// or reads without end.
struct Endless {
  const char* name;
  const char* include;  // the include name
  const char* upper;    // as messages show it
  bool fifo;
};

class InterruptTerminalConsole : public testing::TestWithParam<Endless> {};

TEST_P(InterruptTerminalConsole, ShowsTheFileBeingRead) {
  const Endless& c = GetParam();
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  putincluder(dir.path(), c.include);
  if (c.fifo) {
    ASSERT_EQ(mkfifo((dir / c.include).c_str(), 0644), 0);
  }

  Terminal tty = maketerminal();
  if (!tty.made) GTEST_SKIP() << "no terminal";
  ASSERT_TRUE(tty.named);
  ASSERT_GE(tty.terminal.get(), 0);
  const Fd& master = tty.master;
  Fd& terminal = tty.terminal;

  const Fd in = openat("/dev/null", O_RDONLY);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  const pid_t pid = start(dir.path(), {"game.t"}, {in.get(), terminal.get(), errors.get()});
  terminal.reset();
  Fd writer;
  if (c.fifo) {
    EXPECT_TRUE(waitfor([&] {
      writer = openat(dir / c.include, O_WRONLY | O_NONBLOCK);
      return writer.get() >= 0;
    }));
  }
  const std::string reading = std::string("Compiling verb data from ") + c.upper + "...";
  std::string shown;
  const bool seen = readuntil(master.get(), shown, reading);
  EXPECT_TRUE(seen) << "the terminal shows: " << shown;
  if (seen) kill(pid, SIGINT);
  EXPECT_TRUE(readuntil(master.get(), shown));
  EXPECT_EQ(finish(pid), "signal " + std::to_string(SIGINT));
  EXPECT_EQ(unixlines(shown), kUpToInclude + "Opening " + c.upper + " for input...\n\n" + reading);
  EXPECT_EQ(slurp(dir / "..stderr"), "paldrune: interrupted\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, InterruptTerminalConsole,
                         testing::Values(Endless{"ReadOfAFifo", "data.t", "DATA.T", true},
                                         Endless{"EndlessFile", "/dev/zero", "/DEV/ZERO", false}),
                         [](const testing::TestParamInfo<Endless>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// A main file that is an output file of the run would be emptied before it
// is read: it is refused, and no file is touched.

struct Clash {
  const char* name;
  std::vector<std::string> args;
  const char* main;  // as the message names it; nullptr when the run is not refused
};

class MainFileIsOutput : public testing::TestWithParam<Clash> {};

TEST_P(MainFileIsOutput, IsRefusedBeforeAnythingIsWritten) {
  const Clash& c = GetParam();
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  // Output files of an earlier run, both in the working directory and in
  // out/, each holding a game of its own.
  const std::string game = slurp(kExamples / "game.t");
  fs::create_directory(dir / "out");
  for (const char* file : {"PALDRUNE.LST", "out/PALDRUNE.ERR"}) writefile(dir / file, game);
  putexample(dir.path());
  fs::create_symlink("PALDRUNE.LST", dir / "link.t");
  fs::create_hard_link(dir / "out/PALDRUNE.ERR", dir / "hard.t");
  const auto before = listing(dir.path());
  const auto before_out = listing(dir / "out");

  const Fd in = openat("/dev/null", O_RDONLY);
  const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  const std::string how = finish(start(dir.path(), c.args, {in.get(), console.get(), errors.get()}));

  if (c.main == nullptr) {
    EXPECT_NE(how, "exit 1");
    EXPECT_EQ(slurp(dir / "..stderr"), "");
    return;
  }
  EXPECT_EQ(how, "exit 1");
  EXPECT_EQ(slurp(dir / "..stderr"), std::string("paldrune: ") + c.main + " is an output file of this run\n");
  EXPECT_EQ(slurp(dir / "..stdout"), "");
  EXPECT_EQ(slurp(dir / "PALDRUNE.LST"), game);
  EXPECT_EQ(slurp(dir / "out/PALDRUNE.ERR"), game);
  EXPECT_EQ(listing(dir.path()), before);
  EXPECT_EQ(listing(dir / "out"), before_out);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MainFileIsOutput,
    testing::Values(Clash{"ListFile", {"PALDRUNE.LST"}, "PALDRUNE.LST"},
                    Clash{"ListFileByPath", {"./PALDRUNE.LST"}, "./PALDRUNE.LST"},
                    Clash{"ListFileFoundUpperCased", {"paldrune.lst"}, "paldrune.lst"},
                    Clash{"ListFileThroughASymlink", {"link.t"}, "link.t"},
                    Clash{"ErrorFileOfTheOutputDirectory", {"-o", "out", "out/PALDRUNE.ERR"}, "out/PALDRUNE.ERR"},
                    Clash{"ErrorFileThroughAHardLink", {"-o", "out", "hard.t"}, "hard.t"},
                    Clash{"ListFileOfAnotherDirectory", {"-o", "out", "PALDRUNE.LST"}, nullptr},
                    Clash{"GameBesideOldOutputFiles", {"game.t"}, nullptr}),
    [](const testing::TestParamInfo<Clash>& info) { return std::string(info.param.name); });

// An included file that is an output file is read as it stands when its
// turn comes, as any include is.
TEST(MainFileIsOutput, AnIncludedOutputFileIsRead) {
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  writefile(dir / "PALDRUNE.ERR", "old\n");
  writefile(dir / "game.t", "#include \"PALDRUNE.ERR\"\n");
  const Fd in = openat("/dev/null", O_RDONLY);
  const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  EXPECT_EQ(finish(start(dir.path(), {"game.t"}, {in.get(), console.get(), errors.get()})), "exit 0");
  EXPECT_EQ(slurp(dir / "..stderr"), "");
  EXPECT_NE(slurp(dir / "..stdout").find("Opening PALDRUNE.ERR for input..."), std::string::npos);
}

}  // namespace

// ---------------------------------------------------------------------------
// A baseline in a CI job: written once for the cellar game under --tads,
// read back by a run that then exits 0 with nothing but its closing line; a
// new mistake, with every line below it moved, is the only error written.
TEST(Baseline, WrittenOnceThenReadInAJob) {
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  fs::copy(kExamples / "cellar", dir.path(), fs::copy_options::recursive);
  const Fd in = openat("/dev/null", O_RDONLY);
  const auto run = [&](std::vector<std::string> args, const std::string& status) {
    const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
    const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
    args.insert(args.begin(), {"--tads", "-I", "lib", "-f", "gcc"});
    args.push_back("game.t");
    EXPECT_EQ(finish(start(dir.path(), args, {in.get(), console.get(), errors.get()})), status);
    return slurp(dir / "..stdout");
  };
  const std::string all = run({"--write-baseline", "known.txt"}, "exit 2");
  // 4 errors and 2 warnings, their notes and the closing line
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 13) << all;
  const std::string baseline = slurp(dir / "known.txt");
  EXPECT_EQ(std::count(baseline.begin(), baseline.end(), '\n'), 6) << baseline;
  EXPECT_EQ(run({"--baseline", "known.txt"}, "exit 0"),
            "paldrune: 11 verbs, 21 verb names, 13 verb actions, 28 verb calls, 4 errors, 6 known, 2 warnings, 1 in library "
            "files\n");
  EXPECT_EQ(slurp(dir / "..stderr"), "");

  const std::string objects = slurp(dir / "objects.t");
  writefile(dir / "objects.t", "// one line more\r\n" + objects + "lamp2: item\r\n  verDoLight(actor, x) = { }\r\n;\r\n");
  const std::string after = run({"--baseline", "known.txt"}, "exit 2");
  EXPECT_EQ(after.substr(0, after.find('\n')), "objects.t:" + std::to_string(std::count(objects.begin(), objects.end(), '\n') + 3) +
                                                    ": error: Too many arguments in lightVerb call: verDoLight(actor, x) = { }")
      << after;
  EXPECT_NE(after.find("29 verb calls, 5 errors, 6 known, 2 warnings, 1 in library files\n"), std::string::npos) << after;
  EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 3) << after;  // the error, its note, the closing line
}

// ---------------------------------------------------------------------------
// --write-baseline never replaces a file that the run reads or writes, by
// whatever name it is given: one known before the run (the main file, a
// report file) stops it before anything is written; an included file, known
// at the end, keeps the baseline from being written once the findings are
// told. The file named is left as it was, and no new file is left behind.

struct Overwrite {
  const char* name;
  std::vector<std::string> args;  // before the main file, game.t
  const char* named;              // the file --write-baseline names
  bool before;                    // refused before the run
};

class WriteBaselineRefused : public testing::TestWithParam<Overwrite> {};

TEST_P(WriteBaselineRefused, LeavesTheFileAsItWas) {
  const Overwrite& c = GetParam();
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  putexample(dir.path());
  fs::create_directory(dir / "out");
  for (const char* file : {"PALDRUNE.LST", "PALDRUNE.ERR", "out/PALDRUNE.LST", "out/PALDRUNE.ERR"}) {
    writefile(dir / file, std::string("last run's ") + file + "\r\n");
  }
  fs::create_symlink("game.t", dir / "link.t");
  fs::create_hard_link(dir / "verbs.t", dir / "hard.t");
  std::map<std::string, std::string> before;
  for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
    if (entry.is_regular_file()) before[entry.path().string()] = slurp(entry.path());
  }
  const auto names = listing(dir.path());

  const Fd in = openat("/dev/null", O_RDONLY);
  const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
  const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
  std::vector<std::string> args{"--tads", "-f", "gcc"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  args.insert(args.end(), {"--write-baseline", c.named, "game.t"});
  EXPECT_EQ(finish(start(dir.path(), args, {in.get(), console.get(), errors.get()})), "exit 1");

  const std::string refusal =
      std::string("paldrune: fatal error: --write-baseline ") + c.named + " names a file this run reads or writes\n";
  const std::string out = slurp(dir / "..stdout");
  EXPECT_EQ(slurp(dir / "..stderr"), "");
  EXPECT_EQ(listing(dir.path()), names);
  EXPECT_TRUE(fs::is_symlink(dir / "link.t"));
  if (c.before) {
    // Nothing was run, and every file is as it was.
    EXPECT_EQ(out, refusal);
    for (const auto& [path, bytes] : before) EXPECT_EQ(slurp(path), bytes) << path;
    return;
  }
  // The findings, then the refusal in place of the baseline, then the
  // closing line.
  const std::size_t told = out.find(refusal);
  ASSERT_NE(told, std::string::npos) << out;
  EXPECT_LT(out.find("verbs.t:52: error: Syntax Error on jumpVerb verb definition"), told) << out;
  EXPECT_EQ(out.substr(told + refusal.size()),
            "paldrune: 9 verbs, 18 verb names, 9 verb actions, 19 verb calls, 6 errors, 1 warnings\n");
  for (const char* file : {"game.t", "verbs.t", "objects.t"}) EXPECT_EQ(slurp(dir / file), slurp(kExamples / file)) << file;
  // A run that went to its end wrote its report files.
  EXPECT_NE(slurp(dir / "PALDRUNE.ERR").find("Duplicate Verb Name: 'put down'"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WriteBaselineRefused,
    testing::Values(Overwrite{"MainFile", {}, "game.t", true}, Overwrite{"MainFileThroughALink", {}, "link.t", true},
                    Overwrite{"ErrorFile", {}, "PALDRUNE.ERR", true},
                    Overwrite{"ListFileOfTheOutputFolder", {"-o", "out"}, "out/PALDRUNE.LST", true},
                    Overwrite{"IncludedFile", {}, "verbs.t", false},
                    Overwrite{"IncludedFileThroughAHardLink", {}, "hard.t", false}),
    [](const testing::TestParamInfo<Overwrite>& info) { return std::string(info.param.name); });

// An old baseline is replaced whole by the new one, and through a link the
// file it leads to is: the link stays. A run that stops (a missing include)
// or whose write fails part way (a limit of the file size below the new
// baseline's) leaves the old baseline whole, and no new file beside it.
TEST(WriteBaseline, ReplacesTheOldOneWholeOrNotAtAll) {
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  putexample(dir.path());
  fs::create_directory(dir / "ci");
  writefile(dir / "ci/known.txt", "game.t: error: an old error\n");
  fs::create_symlink("ci/known.txt", dir / "known.txt");
  const Fd in = openat("/dev/null", O_RDONLY);
  const auto run = [&](const std::string& game) {
    const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
    return finish(start(dir.path(), {"--tads", "-f", "gcc", "--write-baseline", "known.txt", game},
                        {in.get(), console.get(), console.get()}));
  };
  writefile(dir / "stops.t", "#include \"nothere.t\"\n");
  EXPECT_EQ(run("stops.t"), "exit 1");
  EXPECT_EQ(slurp(dir / "ci/known.txt"), "game.t: error: an old error\n");
  EXPECT_EQ(listing(dir / "ci"), std::set<std::string>{"known.txt"});
  // The console goes where no limit holds.
  const Fd none = openat("/dev/null", O_WRONLY);
  EXPECT_EQ(finish(start(dir.path(), {"--tads", "-f", "gcc", "--write-baseline", "known.txt", "game.t"},
                         {in.get(), none.get(), none.get()}, {Limit{RLIMIT_FSIZE, 200}})),
            "exit 1");
  EXPECT_EQ(slurp(dir / "ci/known.txt"), "game.t: error: an old error\n");
  EXPECT_EQ(listing(dir / "ci"), std::set<std::string>{"known.txt"});

  EXPECT_EQ(run("game.t"), "exit 2");
  EXPECT_TRUE(fs::is_symlink(dir / "known.txt"));
  const std::string written = slurp(dir / "ci/known.txt");
  EXPECT_EQ(written.substr(0, written.find('\n')), "verbs.t: error: Syntax Error on jumpVerb verb definition: verb = \"jump\"");
  EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 7) << written;  // 6 errors and a warning
  EXPECT_EQ(listing(dir / "ci"), std::set<std::string>{"known.txt"});
}

// ---------------------------------------------------------------------------
// Hints of the classic reading, on a standard error that is a terminal (the
// classic console; the machine formats have them as notes instead): the
// cellar game's tab-indented definitions and its header read three times.
// Standard output and the report files are those of a run whose standard
// error is no terminal; --tads and a game without either give no hint.
struct Hinted {
  const char* title;
  const char* game;  // a folder of examples/, "" for the example game
  std::vector<std::string> args;
  const char* hints;
  std::vector<std::pair<const char*, const char*>> files = {};  // written in place of a game
};

class Hints : public testing::TestWithParam<Hinted> {};

TEST_P(Hints, OnlyOnATerminal) {
  const Hinted& c = GetParam();
  Scratch dir;
  ASSERT_TRUE(dir.ready());
  if (!c.files.empty()) {
    for (const auto& [file, text] : c.files) writefile(dir / file, text);
  } else if (std::string(c.game).empty()) {
    putexample(dir.path());
  } else {
    fs::copy(kExamples / c.game, dir.path(), fs::copy_options::recursive);
  }
  std::vector<std::string> args = c.args;
  args.push_back("game.t");
  const Fd in = openat("/dev/null", O_RDONLY);

  // Standard error a file: nothing on it.
  Outputs plain;
  std::string plainstatus;
  {
    const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
    const Fd errors = openat(dir / "..stderr", O_WRONLY | O_CREAT | O_TRUNC);
    plainstatus = finish(start(dir.path(), args, {in.get(), console.get(), errors.get()}));
    EXPECT_EQ(slurp(dir / "..stderr"), "") << c.title;
    plain.console = slurp(dir / "..stdout");
    readfiles(dir.path(), plain);
  }

  Terminal tty = maketerminal();
  if (!tty.made) GTEST_SKIP() << "no terminal";
  ASSERT_TRUE(tty.named);
  ASSERT_GE(tty.terminal.get(), 0);
  const Fd& master = tty.master;
  Fd& terminal = tty.terminal;
  const Fd console = openat(dir / "..stdout", O_WRONLY | O_CREAT | O_TRUNC);
  const pid_t pid = start(dir.path(), args, {in.get(), console.get(), terminal.get()});
  terminal.reset();
  std::string shown;
  EXPECT_TRUE(readuntil(master.get(), shown));
  Outputs hinted;
  const std::string status = finish(pid);
  hinted.console = slurp(dir / "..stdout");
  readfiles(dir.path(), hinted);
  EXPECT_EQ(unixlines(shown), c.hints) << c.title;
  EXPECT_EQ(status, plainstatus) << c.title;
  EXPECT_EQ(hinted.console, plain.console) << c.title;
  EXPECT_EQ(hinted.list, plain.list) << c.title;
  EXPECT_EQ(hinted.record, plain.record) << c.title;
}

constexpr const char* kCellarHints =
    "paldrune: hint: 2 lines start a verb definition after a tab, which the classic reading does not see; --tads "
    "reads them\n"
    "paldrune: hint: THINGS.T was read 3 times; --tads reads each file once a pass\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, Hints,
    testing::Values(Hinted{"classic", "cellar", {"-I", "lib"}, kCellarHints},
                    Hinted{"quiet", "cellar", {"-q", "-I", "lib"}, kCellarHints},
                    // The machine formats have them as notes among their
                    // findings (golden cases hints-as-notes-*), whatever
                    // standard error is.
                    Hinted{"gcc", "cellar", {"-f", "gcc", "-I", "lib"}, ""},
                    Hinted{"json", "cellar", {"-f", "json", "-I", "lib"}, ""},
                    Hinted{"compiler reading", "cellar", {"--tads", "-I", "lib"}, ""},
                    Hinted{"no tabs, no header read again", "", {}, ""},
                    // A tabbed file read four times counts once; a tab that
                    // is not in a line's leading blanks, or a word that only
                    // begins with a keyword, counts not at all.
                    Hinted{"a file read four times",
                           "",
                           {},
                           "paldrune: hint: 3 lines start a verb definition after a tab, which the classic reading "
                           "does not see; --tads reads them\n"
                           "paldrune: hint: V.T was read 4 times; --tads reads each file once a pass\n",
                           {{"game.t", "#include \"v.t\"\n#include \"v.t\"\n#include \"v.t\"\n#include \"v.t\"\n"},
                            {"v.t", "takeVerb: deepverb\n \tverb = 'take'\n\tdoAction = 'Take'\r\n"
                                    "\tverbose = true\n  x\tverb\n\taction(actor) = { }\n;\n"}}},
                    // The warnings of the console, which gcc has as findings
                    // and --tads as blocks of its own.
                    Hinted{"warnings on the console",
                           "",
                           {},
                           "paldrune: hint: game.t has carriage returns but no line feeds: it is read as one line\n"
                           "paldrune: hint: no verb definitions or verb calls found; is game.t a TADS 2 game?\n",
                           {{"game.t", "verbs: deepverb\r  verb = 'x'\r;\r"}}},
                    Hinted{"warnings as findings", "", {"-f", "gcc"}, "", {{"game.t", ""}}},
                    Hinted{"warnings as blocks", "", {"--tads"}, "", {{"game.t", ""}}}),
    [](const testing::TestParamInfo<Hinted>& info) {
      std::string name = info.param.title;
      for (char& ch : name) {
        if (!((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))) ch = '_';
      }
      return name;
    });
