// The maker of findings: every Finding of a run is built here, from the
// events of the checks and of the run, with the severity its kind has in the
// table of kinds (report/kinds.h). The classic console, the list file and
// the error file are written from the same events (report/classic.h); a
// finding is handed to the run's finding sink, the reporter of gcc lines,
// JSON or SARIF. The texts that a finding and the classic console both tell
// are kept here, once.
#ifndef PALDRUNE_REPORT_FINDINGS_H
#define PALDRUNE_REPORT_FINDINGS_H

#include <string>
#include <string_view>
#include <vector>

#include "check/handlers.h"
#include "scan/finding.h"
#include "verbs/table.h"

namespace paldrune {
namespace findings {

// The texts of the findings that the classic console shows as they are:
// an input file that cannot be opened, an output file that cannot be
// written, the list or error file that cannot be created, the quotes of a
// definition that stop the run (of an action's, or of verb names), and the
// lack of memory.
std::string cannotopen(std::string_view name);
std::string writefailed(std::string_view name);
std::string_view outputfailed(bool list);
std::string_view badquotes(bool action);
inline constexpr std::string_view kNoMemory = "Sorry, not enough memory to complete analysis.";

// A finding of `kind` that says `message` at `place`.
Finding make(FindingKind kind, std::string message, SourcePlace place = {});

// The finding of an error record: `named` (an action, where the kind's first
// part names one) and `verb` (the verb's name, "(none)" for none) make the
// message from the kind's first part, and `text` (without its line feed) is
// its text; a kind without a first part says `text` alone. `verbname` is
// the verb handed on ("" for none).
Finding record(FindingKind kind, SourcePlace place, std::string_view named, std::string_view verb,
               std::string_view verbname, std::string_view text);

// An input file `name` that cannot be opened, at `directive`, the include
// directive that named it, when it has one, with a note of the paths that
// were `tried`.
Finding cannotopen(std::string_view name, const SourcePlace& directive, const std::vector<std::string>& tried);

// An action `name` of two verbs, `a` before `b`, at `place`.
Finding sharedaction(std::string_view name, std::string_view a, std::string_view b, SourcePlace place);
// A verb name of two verbs, `a` before `b`, whose verb lines stand at
// `aplace` and `bplace`.
Finding duplicatename(std::string_view word, std::string_view a, std::string_view b, const SourcePlace& aplace,
                      const SourcePlace& bplace);

// The note of a call error of kind `errkind` that goes with it where the
// action it names, `entry`, is defined at `place` by the verb `verb`: what
// the call's method (its prefix `prefix`, of call form `form`) takes, and for
// a count error, how many the call has (`found`). A verIo or io call of a
// doAction, whatever its error, is told that the action has no such method.
RelatedNote definednote(SourcePlace place, std::string_view verb, const ActionEntry& entry, std::string_view prefix,
                        CallForm form, FindingKind errkind, long found);

// The fatal findings of a baseline at `path` that cannot be read (with
// `error`), or whose line `line` is no baseline line; and of
// --write-baseline `path` that names a file the run reads or writes, or
// whose folder cannot take the new baseline (`error`).
Finding unreadablebaseline(std::string_view path, int error);
Finding notbaseline(std::string_view path, long line);
Finding baselineclash(std::string_view path);
Finding unwritablebaseline(std::string_view path, int error);

// The warnings of a game the checker cannot read as TADS: a file at `place`
// (its line 1) with carriage returns and no line feeds, and a game whose
// main file is at `place` in which no file holds a verb definition or a
// verb call.
Finding cronlylines(SourcePlace place);
Finding nothingfound(SourcePlace place);

// A warning of the handler checks at `place`, with its note at `noteplace`
// when it has one.
Finding handler(const HandlerWarning& warning, SourcePlace place, SourcePlace noteplace);

// The hints of the classic reading as notes of the machine formats: `count`
// verb definitions after a tab, the first at `place`; a file `name` read
// `count` times.
Finding tabbeddefinitions(long count, SourcePlace place);
Finding filereadagain(std::string_view name, long count);

}  // namespace findings
}  // namespace paldrune

#endif
