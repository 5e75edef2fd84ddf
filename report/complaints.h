// The complaints about a run's circumstances and its hints, written to
// standard error (or where the run's complaints go), and the texts of the
// command line's complaints.
#ifndef PALDRUNE_REPORT_COMPLAINTS_H
#define PALDRUNE_REPORT_COMPLAINTS_H

#include <string>
#include <string_view>
#include <vector>

#include "report/baseline.h"
#include "report/channel.h"

namespace paldrune {
namespace complaints {

// An input file `name` that is no regular file and past what a run keeps,
// the main file that is one of the run's output files, an open of `name`
// that failed with `error` (besides the usual messages), and a report file
// at `path` whose write failed with `error` as the run was stopped.
void keptoverflow(Channel& to, std::string_view name);
void mainisoutput(Channel& to, std::string_view name);
void openerror(Channel& to, std::string_view name, int error);
void writeerror(Channel& to, std::string_view path, int error);
// At the end of a run, `count` lines of the baseline at `path` that matched
// no finding, the first of them `first`.
void stalebaseline(Channel& to, long count, std::string_view path, const std::vector<Baseline::Line>& first);
// The hints of a classic run: `count` lines that begin a verb definition
// after a tab, and a file, `name`, read `count` times.
void tabhint(Channel& to, long count);
void rereadhint(Channel& to, std::string_view name, long count);
// A warning told as a hint: `message`.
void warninghint(Channel& to, std::string_view message);

// The usage line of a run not given one file, as the classic console has it.
void usage(Channel& to);

// The command line's complaints, each a whole text of lines: `problem`
// with the line that points to --help after it; and what `problem` says of
// an option spelt `spelt` (such as "-f" or "--baseline"), an option `name`
// that is not known, a format `value` that is not, and an option `option`
// that needs `needed`, or a machine format.
std::string commandline(std::string_view problem);
std::string needsargument(std::string_view spelt);
// An option that only the command line may give, found in a project file.
std::string commandonly(std::string_view spelt);
std::string unknownoption(std::string_view name);
std::string unknownformat(std::string_view value);
std::string notcount(std::string_view spelt, std::string_view value);
std::string notjobs(std::string_view spelt, std::string_view value);
// A value of --ignore or --select (`spelt`) that is no code, with the codes.
std::string unknowncode(std::string_view spelt, std::string_view code);
std::string needs(std::string_view option, std::string_view needed);
std::string needsformat(std::string_view option);
// A project file at `path` that cannot be read (`error`), a folder `dir` in
// which the run cannot work, and, for -f gcc, the lines in make's words
// that tell an editor the folder of the file names between them.
void projectunread(Channel& to, std::string_view path, int error);
void projectfolder(Channel& to, std::string_view dir, int error);
void entering(Channel& to, std::string_view dir);
void leaving(Channel& to, std::string_view dir);
// What --init did: wrote the project file `path` for the main file `main`;
// found one at `path` already; found no .t file; cannot tell the main file
// among `names` (those that no other includes, or all when each is
// included); was given a main file `name` that is not there.
void initwritten(Channel& to, std::string_view path, std::string_view main);
void initexists(Channel& to, std::string_view path);
void initnosource(Channel& to);
void initcandidates(Channel& to, const std::vector<std::string>& names);
void initnomain(Channel& to, std::string_view name);

// An option `option` that the option `other` rules out.
std::string notwith(std::string_view option, std::string_view other);
// The standard output that could not be written (`error`), and a run that
// a signal stopped.
void unwrittenoutput(Channel& to, int error);
void interrupted(Channel& to);

}  // namespace complaints
}  // namespace paldrune

#endif
