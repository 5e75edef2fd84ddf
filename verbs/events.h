// What the definition routines and the checks hand on as they read: the
// lines of the list file, the errors and notes they find, each Verified call
// and the stops, as events to the run's reporters. None of them writes text
// itself. Each event names the place it concerns.
#ifndef PALDRUNE_VERBS_EVENTS_H
#define PALDRUNE_VERBS_EVENTS_H

#include <string_view>

#include "scan/filetable.h"
#include "scan/finding.h"
#include "verbs/table.h"

namespace paldrune {

struct Rules;  // of the reading: scan/rules.h

// What a run counts for its statistics besides the verb table's entries.
struct Counts {
  long errors = 0;       // errors recorded
  long calls = 0;        // verb calls found
  long actoraction = 0;  // well-formed "action" definitions
  long warnings = 0;     // warnings found
  long librarywarnings = 0;  // of them, those placed in library files and not listed
};

// A call that names a verb action but is wrong: of kind `kind`, on action
// entry `action`, called with the prefix `prefix` of form `form`. `text` is
// the call from its prefix to the end
// of the line, `line` the whole line. A count error has the arguments the
// action takes (`expected`) and those the call passes (`found`).
struct CallError {
  FindingKind kind;
  long action;
  std::string_view prefix;
  CallForm form;
  long expected = -1;
  long found = -1;
  const char* text = nullptr;
  std::string_view line = {};
};

// The code that the ERROR-EXIT line of a fatal stop shows, by what stopped
// the run.
enum class FatalCode : long {
  include_not_interpreted = 1,  // an include directive whose file name cannot be read
  include_includes_itself = 2,
  too_many_includes = 3,        // the file table is full
  no_memory_for_verb = 11,      // and for anything outside the verb table's own checks
  no_memory_for_verb_name = 12,
  no_memory_for_action = 13,
  unclosed_verb_name = 20,
  blank_verb_name = 21,
  unclosed_action_name = 22,
  blank_action_name = 23,
};

// Thrown to end a run early; caught at the entry point, which returns
// `status` as the exit status.
struct FatalExit {
  int status;
};

class CheckEvents {
 public:
  virtual ~CheckEvents() = default;

  // The list file: a verb's header (or its "modify") at `at`, and a
  // definition line.
  virtual void verbheader(const Where& at, std::string_view ident, bool modified) = 0;
  virtual void definitionline(std::string_view text) = 0;

  // A definition of verb `verb` whose record kind is `kind`, showing `text`.
  virtual void definitionerror(const Where& at, FindingKind kind, long verb, const char* text) = 0;
  // The quotes of a definition are wrong: of an action when `action` is
  // set, else of verb names. Its error event follows.
  virtual void badquotes(bool action) = 0;
  // Action `name` of verb `later` is named by verb `earlier` too.
  virtual void sharedaction(const Where& at, std::string_view name, long earlier, long later) = 0;

  // A call is right: `lead` ("" or "pass ") and the call's text.
  virtual void verified(const Where& at, std::string_view lead, std::string_view call) = 0;
  virtual void callerror(const Where& at, const CallError& error) = 0;

  // The check of verb names begins; two live verb names with the same word,
  // `first` before `second`.
  virtual void namesbegin() = 0;
  virtual void duplicatename(const WordEntry& first, const WordEntry& second) = 0;

  // Ends the run at quotes of the line at `at` that cannot be read (of an
  // action when `action` is set), with the code `code`: throws FatalExit.
  [[noreturn]] virtual void quotestop(const Where& at, bool action, FatalCode code) = 0;
  // Ends the run for want of memory, with `code`: throws FatalExit.
  [[noreturn]] virtual void outofmemory(const Where& at, FatalCode code) = 0;
};

// The parts of a run that the definition and call routines work on.
struct Checking {
  CheckEvents& events;
  Counts& counts;
  VerbTable& table;
  const Rules& rules;
  const Where& at;  // the line being read
};

}  // namespace paldrune

#endif
