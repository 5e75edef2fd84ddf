// A finding of a run as data: what a reporter needs to write it in any
// format, handed from the checks to the run's finding sink as it is found.
#ifndef PALDRUNE_SCAN_FINDING_H
#define PALDRUNE_SCAN_FINDING_H

#include <string>
#include <string_view>
#include <vector>

namespace paldrune {

// The kinds of findings. What the reporters say of each (its code, its
// error record's number and first part, its severity, its SARIF rule) is its
// row of the table of kinds, report/kinds.h, which has one row for each of
// these in this order.
enum class FindingKind : int {
  none,
  definition_syntax,
  definition_name,
  call_syntax,
  call_name,
  too_many_arguments,
  too_few_arguments,
  io_form,
  wrong_case,
  duplicate_verb_name,
  shared_action,
  fatal,
  write_error,
  cr_only_lines,
  nothing_found,
  unknown_action,
  unused_method,
  refused_method,
  half_handled_action,
  tabbed_definitions,
  file_read_again,
  count  // the number of kinds; no kind
};

// How the formats name each is in the table of severities, report/kinds.h.
enum class Severity { error, warning, note, fatal };

// A place in the source: the path through which the file was opened and the
// line as an editor counts it. An empty path is no place.
struct SourcePlace {
  std::string path;
  long line = 0;
  bool known() const { return !path.empty(); }
};

// A note that goes with a finding, at a place of its own (where the action
// of a wrong call is defined, say).
struct RelatedNote {
  SourcePlace place;
  std::string message;
};

struct Finding {
  FindingKind kind = FindingKind::none;
  Severity severity = Severity::error;
  // The message, as the compiler line says it between the severity and the
  // source text: "Too few arguments in putVerb call".
  std::string message;
  SourcePlace place;     // where it was found; unknown for a stop at no line
  std::string text;      // the source text it shows; "" when it shows none
  std::string verb;      // the verb it concerns, "" for none
  std::string action;    // the action it concerns, "" for none
  long expected = -1;    // count errors: the arguments the action takes
  long found = -1;       // and those the call passes; -1 elsewhere
  std::vector<RelatedNote> related;
  // A finding the author already knows of: one of the baseline, or one a
  // suppression comment marks. Only a SARIF log shows such findings.
  enum class Known { no, baseline, comment } known = Known::no;
};

// The statistics of a run that was not stopped.
struct Statistics {
  long verbs = 0;
  long names = 0;
  long actions = 0;
  long calls = 0;
  long errors = 0;
  long known = -1;  // the errors and warnings that are known; -1 when nothing makes any known
  long warnings = 0;  // the warnings found, which do not change the status
  long librarywarnings = 0;  // warnings in library files, counted and not listed
  long ignored = -1;  // the errors and warnings that --ignore or --select dropped; -1 when neither is given
};

// Where a run hands its findings, one at a time as they are found, and at
// its end what it counted: a reporter of one output format.
class FindingSink {
 public:
  virtual ~FindingSink() = default;
  virtual void finding(const Finding& finding) = 0;
  // The statistics of a run that was not stopped, after its last finding.
  virtual void statistics(const Statistics& statistics) = 0;
  // The run is over and ends with `status` (128 + N when signal N stopped
  // it).
  virtual void end(int status) = 0;
  // Hands what is written so far on (before a read that may wait).
  virtual void flush() {}
  // True when the findings go to a terminal.
  virtual bool terminal() const { return false; }
  // The errors, and the warnings, handed in so far that were known ones.
  virtual long known() const { return 0; }
  virtual long knownwarnings() const { return 0; }
  // The errors, and the warnings, that the run's choice of codes dropped.
  virtual long ignored() const { return 0; }
  virtual long ignoredwarnings() const { return 0; }
};

}  // namespace paldrune

#endif
