// The state of one whole run of the checker. Every routine works on a Run, or
// on the parts of it that it uses, so a run can be repeated in one process
// with a fresh context.
#ifndef PALDRUNE_DRIVER_CONTEXT_H
#define PALDRUNE_DRIVER_CONTEXT_H

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "driver/linereader.h"
#include "driver/openfile.h"
#include "driver/rules.h"
#include "driver/scanner.h"
#include "report/errors.h"
#include "verbs/table.h"

namespace paldrune {

// How an entry of the file table is opened; its name, as messages show it,
// is the entry of the same index in Report::at.files.
struct Source {
  Source(std::string w, long from) : written(std::move(w)), includer(from) {}
  std::string written;  // as the user or the include directive wrote it
  long includer;        // entry whose directive appended this one; -1 for entry 0
  // Where the reading of includes in place found the file before opening
  // it ("" for the usual tries), and the pass that last read it (-1 none).
  std::string located;
  int readin = -1;
  // The include directive that appended the entry, as findings name it; no
  // place for the main file.
  SourcePlace directive;
  // The bytes of a file that cannot be read twice, as the definition pass
  // read them, for the verification pass; nullptr for a file that is opened
  // again.
  std::unique_ptr<KeptInput> kept;
};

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
  Report out;
  VerbTable table;
  const Rules* rules = &kClassic;  // the reading
  Engine engine = kDefaultEngine;

  std::vector<Source> sources;        // one for each entry of the file table
  std::vector<std::string> includes;  // folders searched for included files
  FolderNames folders;                // as read for the case-blind tries
  std::string outdir;                 // of the list and error files; "" the working directory
  std::vector<std::string> defines;   // the names defined at the start of each pass
  std::set<std::string> defined;      // the names defined now
  int phase = 0;                // 0 definition pass, 1 verification pass

  // Reading includes in place: the entry of each name and of each file on
  // disk, and the entry that a directive asks to read now (-1 none).
  std::map<std::string, long> named;
  std::map<FileId, long> ondisk;
  long pending = -1;
  int depth = 0;  // of the file being read: 0 for the main file
  WaitingFiles* waiting = nullptr;

  std::size_t keepable = kMaxKept;  // bytes that may still be kept
  Channel* complaints = nullptr;    // where complaints about the run's circumstances go

  long lastverb = -1;
  long verb = -1;  // the verb being defined: the last one, unless modified
  long lastword = -1;
  long lastact = -1;

  // Appends an entry to the file table: `name` upper-cased, as messages show
  // it, and `written` as the command line or the directive of entry
  // `includer` (-1 for the main file) wrote it; that directive is the line
  // being read. Returns its index.
  long addentry(std::string name, std::string written, long includer) {
    const long entry = static_cast<long>(out.at.files.size());
    named.emplace(name, entry);  // the first of the name, where the classic reading has several
    out.at.files.push_back(std::move(name));
    out.at.paths.emplace_back();
    sources.emplace_back(std::move(written), includer);
    if (includer >= 0) sources.back().directive = hereplace(out);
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
  Checking checking() { return Checking{out, table, *rules}; }
};

}  // namespace paldrune

#endif
