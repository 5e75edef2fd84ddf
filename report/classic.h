// The classic reporter: every text of the checker's own console, of the list
// file (PALDRUNE.LST), of the error file (PALDRUNE.ERR) and of the findings'
// messages, and the complaints of a run on standard error, written where the
// run's events happen; the error records and fatal stops of report/errors.h
// are written here too. The console is the run's console channel; with a
// machine format (Report::console nullptr) none of its texts is formatted.
// The list file and the error file are written in every format.
#ifndef PALDRUNE_REPORT_CLASSIC_H
#define PALDRUNE_REPORT_CLASSIC_H

#include <string_view>
#include <vector>

#include "report/baseline.h"
#include "report/errors.h"

namespace paldrune {
namespace classic {

// The console.
void banner(Report& out);                        // up to "Opening output files..."
void outputfailed(Report& out, bool list);       // the list or error file cannot be created: also a finding
void opening(Report& out, std::string_view name);
void compiling(Report& out, std::string_view name);
void verificationbegins(Report& out);
void verificationends(Report& out, long errors);
void namesbegin(Report& out);
void closing(Report& out);
void writefailed(Report& out, std::string_view name);  // also a finding
void statistics(Report& out, const Statistics& s);
// An input file that cannot be opened or read, on the console with the usage
// line after it, and as a fatal finding: at `directive`, the include
// directive that named it, when it has one, with a note of the paths that
// were `tried`.
void cannotopen(Report& out, std::string_view name, const SourcePlace& directive, const std::vector<std::string>& tried);
// The usage line of a run not given one file.
void usage(Channel& channel);
// The fatal stops of include directives at the line `at` (showing `line`,
// the directive): one not understood, one more file than the table holds,
// and a file `name` that includes itself.
[[noreturn]] void notinterpreted(Report& out, const Where& at, const char* line);
[[noreturn]] void toomanyincludes(Report& out, const Where& at);
[[noreturn]] void includesitself(Report& out, const Where& at, std::string_view name);

// Complaints about the run's circumstances, on standard error: an input
// file `name` that is no regular file and past what a run keeps, the main
// file that is one of the run's output files, an open of `name` that failed
// with `error` (besides the usual messages), and a report file at `path`
// whose write failed with `error` as the run was stopped.
void keptoverflow(Channel& complaints, std::string_view name);
void mainisoutput(Channel& complaints, std::string_view name);
void openerror(Channel& complaints, std::string_view name, int error);
// A baseline at `path` that cannot be read (with `error`), or whose line
// `line` is no baseline line, as the fatal finding of a run that stops
// before it begins; and, at the end of a run, `count` lines of it that
// matched no finding, the first of them `first`.
Finding unreadablebaseline(std::string_view path, int error);
Finding notbaseline(std::string_view path, long line);
void stalebaseline(Channel& complaints, long count, std::string_view path, const std::vector<Baseline::Line>& first);
// The fatal findings of --write-baseline `path`: it names a file the run
// reads or writes, or its folder cannot take the new baseline (`error`).
Finding baselineclash(std::string_view path);
Finding unwritablebaseline(std::string_view path, int error);
// The hints of a classic run: `count` lines that begin a verb definition
// after a tab, and a file, `name`, read `count` times.
void tabhint(Channel& complaints, long count);
void rereadhint(Channel& complaints, std::string_view name, long count);
void writeerror(Channel& complaints, std::string_view path, int error);

// The quotes of a definition are wrong: of verb names, or of an action.
void badquotes(Report& out, bool action);
// The finding of a run stopped by such quotes.
std::string_view badquotesfinding(bool action);

// A call is right: "Verified ...", `lead` ("" or "pass ") and the call.
// Written straight into the console's buffer: a run has one for most of
// its calls.
void verified(Report& out, const Where& at, std::string_view lead, std::string_view call);
// The console block of a call error at `at`, showing the whole `line`.
void callerror(Report& out, const Where& at, std::string_view line);

// The list file: a verb's header (or its "modify") at `at`, and a
// definition line.
void verbheader(Report& out, const Where& at, std::string_view ident, bool modified);
void definitionline(Report& out, std::string_view text);

// An action named by two verbs, `a` before `b` (with their header files),
// at the line `at`: on the console, in the error file and as a note.
void sharedaction(Report& out, const Where& at, std::string_view name, std::string_view a, std::string_view afile, std::string_view b,
                  std::string_view bfile);
// A verb name of two verbs, `a` before `b` (with their header files), whose
// verb lines stand at `aplace` and `bplace`: on the console, in the error
// file and as an error, one a suppression comment marks when `ignored`.
void duplicatename(Report& out, std::string_view word, std::string_view a, std::string_view afile, std::string_view b,
                   std::string_view bfile, const SourcePlace& aplace, const SourcePlace& bplace, bool ignored);

// The note of a call error of kind `errkind` that goes with it where the
// action it names, `entry`, is defined: what the call's method (its prefix
// `prefix`, of call form `form`) takes, and for a count error, how many the
// call has (`found`). A verIo or io call of a doAction, whatever its error,
// is told that the action has no such method.
RelatedNote definednote(const Report& out, const VerbTable& table, const ActionEntry& entry, std::string_view prefix,
                        CallForm form, FindingKind errkind, long found);

// A fatal stop's lines: the message after an empty line, and the
// ERROR-EXIT line.
void fatalmessage(Report& out, std::string_view message);
void errorexit(Report& out, FatalCode code, std::string_view msg);
void outofmemory(Report& out);

}  // namespace classic
}  // namespace paldrune

#endif
