// The state of one whole run of the checker. Every routine works on a Run, or
// on the parts of it that it uses, so a run can be repeated in one process
// with a fresh context.
#ifndef PALDRUNE_RUN_CONTEXT_H
#define PALDRUNE_RUN_CONTEXT_H

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "objects/model.h"
#include "objects/reader.h"
#include "check/handlers.h"
#include "run/background.h"
#include "report/baseline.h"
#include "report/errors.h"
#include "run/openfile.h"
#include "run/segments.h"
#include "scan/filetable.h"
#include "scan/linereader.h"
#include "scan/rules.h"
#include "scan/scanner.h"
#include "verbs/events.h"
#include "verbs/table.h"

namespace paldrune {

// The most bytes of input that cannot be read twice that one run keeps.
constexpr std::size_t kMaxKept = std::size_t{1} << 30;

// The files that wait, open, while the files they include are read.
class WaitingFiles {
 public:
  virtual ~WaitingFiles() = default;
  // Closes those that can be opened again and read on from where they stand
  // (regular files), when the process has no descriptor left: true when it
  // closed any.
  virtual bool closesome() = 0;
};

struct Run {
  Run() { out.files = &files; }
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // What the run reads and how: the files, the reading's rules and engine,
  // and where it stands.
  FileTable files;  // every file the run reads
  const Rules* rules = &kClassic;  // the reading
  Engine engine = kDefaultEngine;
  Phase phase = Phase::definitions;
  Where at;  // the line being read

  // What the checks build and find: the verb table, the statistics, and the
  // events they hand to the reports.
  VerbTable table;
  long verb = -1;  // the verb being defined: the last one, unless modified
  Counts counts;   // of the statistics, besides the verb table's entries
  Report out;
  ReportEvents events{out, table};

  // The command line's settings: where files are looked for and written,
  // and the names defined.
  std::vector<std::string> includes;  // folders searched for included files
  FolderNames folders;                // as read for the case-blind tries
  std::string outdir;                 // of the list and error files; "" the working directory
  long maxwarnings = -1;              // more warnings make the status 2; -1 none
  std::vector<std::string> defines;   // the names defined at the start of each pass
  std::vector<std::string> macros;    // NAME=VALUE of the command line
  std::vector<std::string> libraries; // named library files and folders
  bool allfiles = false;              // warnings in library files are listed
  bool indexing = false;              // the definition pass alone, for the verb index
  std::set<std::string> defined;      // the names defined now

  // Reading includes in place: the entry of each name and of each file on
  // disk, and the entry that a directive asks to read now (-1 none).
  std::map<std::string, long> named;
  std::map<FileId, long> ondisk;
  long pending = -1;
  int depth = 0;  // of the file being read: 0 for the main file
  WaitingFiles* waiting = nullptr;

  // The inputs' bounds: every input file opened, by its id, and the bytes
  // that may still be kept of those that cannot be read twice.
  std::set<FileId> read;
  std::size_t keepable = kMaxKept;
  // The readings of the verification pass, as the definition pass met them.
  CallPlan plan;

  // The reading of objects, in the compiler reading's definition pass
  // (nullptr in the classic reading), and the game's objects it reads.
  std::unique_ptr<objects::Model> model;
  std::unique_ptr<objects::Reader> objects;
  // What the definition pass hands the reading: at once, or to a thread of
  // its own (the run's threads allowing).
  std::unique_ptr<ObjectsFeed> feed;
  // The threads a run may use besides its own (Settings::jobs made a
  // count), and whether the count was asked for, which uses them however
  // small the game is.
  long jobs = 1;
  bool jobsgiven = false;
  // The handler checks, on a thread of their own while the call pass reads,
  // and what they found, with the library files they judged by.
  Background handlerwork;
  HandlerWarningList handlerfound;
  std::vector<bool> library;

  // Hints for the classic reading are gathered (standard error is a
  // terminal). The filter of known findings, when one is in use, and the
  // file its baseline of this run's errors goes to (nullptr none).
  bool hints = false;
  // The warnings found, in order, as the classic console tells them at its
  // end (a run whose findings go to a sink has reported them already).
  struct KeptWarning {
    long entry;
    long line;
    std::string message;
  };
  std::vector<KeptWarning> warnings;
  const KnownFilter* known = nullptr;
  BaselineFile* baselineout = nullptr;
  Channel* complaints = nullptr;  // where complaints about the run's circumstances go

  // Appends an entry to the file table: `name` upper-cased, as messages show
  // it, and `written` as the command line or the directive of entry
  // `includer` (-1 for the main file) wrote it; that directive is the line
  // being read. Returns its index.
  long addentry(std::string name, std::string written, long includer) {
    const long entry = static_cast<long>(files.size());
    named.emplace(name, entry);  // the first of the name, where the classic reading has several
    files.add(std::move(name), std::move(written), includer, includer >= 0 ? files.place(at) : SourcePlace{});
    return entry;
  }

  // Calls `attempt` (an open or a look-up, whose result has an `error`) until
  // it no longer fails for want of a descriptor, or closing waiting files
  // cannot help.
  template <class Attempt>
  auto withdescriptors(Attempt attempt) {
    for (;;) {
      auto result = attempt();
      if (!outofdescriptors(result.error) || waiting == nullptr || !waiting->closesome()) return result;
    }
  }

  // The parts that the definition and call routines work on.
  Checking checking() { return Checking{events, counts, table, *rules, at}; }
};

}  // namespace paldrune

#endif
