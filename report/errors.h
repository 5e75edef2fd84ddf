// What a run reports: the three output channels, and the events of the checks
// and of the run, each handed to the run's classic consumer
// (report/consumer.h), which writes the list file and the error file and, in
// the classic format, the console, and made into a finding
// (report/findings.h) for the run's finding sink. The progress lines go to
// the run's Progress (report/progress.h).
#ifndef PALDRUNE_REPORT_ERRORS_H
#define PALDRUNE_REPORT_ERRORS_H

#include <string>
#include <string_view>
#include <vector>

#include "report/channel.h"
#include "report/consumer.h"
#include "report/progress.h"
#include "scan/filetable.h"
#include "scan/finding.h"
#include "verbs/events.h"
#include "verbs/table.h"

namespace paldrune {

struct Report {
  // Standard output, or a capture, when the classic console writes it (the
  // run flushes it); nullptr in a machine format.
  Channel* console = nullptr;
  Channel listfile;            // PALDRUNE.LST
  Channel errorfile;           // PALDRUNE.ERR
  const FileTable* files = nullptr;  // the run's, which names the places
  // Where findings go as data (the reporter of --format=gcc, json or
  // sarif); nullptr for the classic console alone.
  FindingSink* findings = nullptr;
  bool quiet = false;  // no Verified lines
  // What writes the classic reporter's channels: the list and error file's
  // writer, and the console's too in the classic format (report/classic.h).
  ClassicConsumer* classic = &noconsumer();
  // Where the run's progress lines go: the classic console's, or none.
  Progress* progress = &noprogress();
};

// The identifier of verb `verb`, or "(none)" for -1, the owner of definitions
// read before the first verb header.
std::string_view verbname(const VerbTable& table, long verb);
// The file of the header of verb `verb`, or "(none)" for -1.
std::string_view verbfile(const Report& out, const VerbTable& table, long verb);

// What a finding of an error record tells besides the record: the action
// it concerns, for an argument count error what the action takes and what
// the call passes, and the notes that go with it.
struct Detail {
  std::string_view action;
  long expected = -1;
  long found = -1;
  std::vector<RelatedNote> related = {};
};

// Writes one error record of kind `errkind` naming verb `verb` and showing
// `text` to the error file, located at the line `at`, and hands it on as a
// finding. An unknown kind gives a
// record without its first part. A kind that names an action as well (31,
// an action name in the wrong case) shows `action` in its first part; the
// other kinds only hand it on, with the rest of `detail`.
void errorrecord(Report& out, const VerbTable& table, const Where& at, FindingKind errkind, long verb, const char* text,
              Detail detail = {});

// Hands `finding` to the run's finding sink, when it has one.
void reportfinding(Report& out, const Finding& finding);

// The events of the run. The list file (`list`) or the error file cannot be
// created; a file `name` cannot be written; an input file `name` cannot be
// opened or read (told at `directive`, the include directive that named it,
// when it has one, with a note of the paths that were `tried`).
void outputfailed(Report& out, bool list);
void writefailed(Report& out, std::string_view name);
void cannotopen(Report& out, std::string_view name, const SourcePlace& directive, const std::vector<std::string>& tried);
// The fatal stops of include directives at the line `at` (showing `line`,
// the directive): one not understood, one more file than the table holds,
// and a file `name` that includes itself.
[[noreturn]] void notinterpreted(Report& out, const Where& at, const char* line);
[[noreturn]] void toomanyincludes(Report& out, const Where& at);
[[noreturn]] void includesitself(Report& out, const Where& at, std::string_view name);

// Closes the list file and the error file, when they are open; the console
// stays open. The run closes them at its end, whatever way it ended, and
// before it tells whether they could be written. A run's input file is
// closed by its owner as the run unwinds.
void closeall(Report& out);

// Ends the run after a fatal condition: prints the ERROR-EXIT line with `code`
// and `msg` and unwinds to the entry point with status 1, where the files are
// closed.
[[noreturn]] void errexit(Report& out, FatalCode code, const char* msg);

// Ends the run at a fatal condition of the line `at`: prints `message` on
// the console on a line of its own after an empty one, hands it on as a
// fatal finding, then ends as errexit does with `code` and `msg`.
[[noreturn]] void fatalat(Report& out, const Where& at, std::string_view message, FatalCode code, const char* msg);

// Prints the out-of-memory message and ends the run with `code`.
[[noreturn]] void outofmemory(Report& out, const Where& at, FatalCode code);

// The events of the definition routines and the checks, handed to the run's
// classic consumer (the console, the list file and the error file) and, made
// into findings, to the run's finding sink.
class ReportEvents final : public CheckEvents {
 public:
  ReportEvents(Report& out, const VerbTable& table) : out_(out), table_(table) {}
  void verbheader(const Where& at, std::string_view ident, bool modified) override;
  void definitionline(std::string_view text) override;
  void definitionerror(const Where& at, FindingKind kind, long verb, const char* text) override;
  void badquotes(bool action) override;
  void sharedaction(const Where& at, std::string_view name, long earlier, long later) override;
  void verified(const Where& at, std::string_view lead, std::string_view call) override;
  void callerror(const Where& at, const CallError& error) override;
  void namesbegin() override;
  void duplicatename(const WordEntry& first, const WordEntry& second) override;
  [[noreturn]] void quotestop(const Where& at, bool action, FatalCode code) override;
  [[noreturn]] void outofmemory(const Where& at, FatalCode code) override;

 private:
  Report& out_;
  const VerbTable& table_;
};

}  // namespace paldrune

#endif
