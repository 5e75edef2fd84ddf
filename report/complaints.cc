/*
 * Holds the wording of the messages about the run itself: options, files that cannot be used,
 * failed writes, hints and the results of --init. Functions that take a Channel write finished
 * lines to it at once. Those that return a string word a problem without prefix or line feed, and
 * commandline() turns such a problem into the full text to show. No state is kept, and whether a
 * message is due is for the caller to decide.
 */
#include "report/complaints.h"

#include <cstring>

#include "report/kinds.h"

namespace paldrune {
namespace complaints {

// The limit is part of the wording and is not passed in, so a change of the real limit has to be
// made here too.
void keptoverflow(Channel& to, std::string_view name) {
  say(to, "paldrune: %s: more than 1 GiB of input that cannot be read twice\n", {name});
}

void mainisoutput(Channel& to, std::string_view name) { say(to, "paldrune: %s is an output file of this run\n", {name}); }

// `error` is an errno the caller has saved. strerror() may reuse its storage at the next call, so
// its text is used up within this statement and never kept.
void openerror(Channel& to, std::string_view name, int error) { say(to, "paldrune: %s: %s\n", {name, std::strerror(error)}); }

void writeerror(Channel& to, std::string_view path, int error) {
  say(to, "paldrune: error writing %s: %s\n", {path, std::strerror(error)});
}

// `first` may hold fewer lines than `count` says; the note gives the full number and the loop
// shows what it was handed, as "path:number: text". A count of 0 would still write a note, with
// the plural wording.
void stalebaseline(Channel& to, long count, std::string_view path, const std::vector<Baseline::Line>& first) {
  if (count == 1) {
    say(to, "paldrune: note: 1 baseline line matched nothing\n");
  } else {
    say(to, "paldrune: note: %d baseline lines matched nothing\n", {count});
  }
  for (const Baseline::Line& line : first) say(to, "%s:%d: %s\n", {path, line.number, line.text});
}

void warninghint(Channel& to, std::string_view message) { say(to, "paldrune: hint: %s\n", {message}); }

void tabhint(Channel& to, long count) {
  say(to,
      "paldrune: hint: %d lines start a verb definition after a tab, which the classic reading does not see; --tads "
      "reads them\n",
      {count});
}

void rereadhint(Channel& to, std::string_view name, long count) {
  say(to, "paldrune: hint: %s was read %d times; --tads reads each file once a pass\n", {name, count});
}

// Not interchangeable with the usage line that the classic console writes in cannotopen(), which
// has one closing brace.
void usage(Channel& to) { say(to, "Usage:  PALDRUNE {TADS .T file}}\n"); }

// `problem` must come without a line feed, as one is added here: "option '-f' needs an argument"
// becomes "paldrune: option '-f' needs an argument" with the pointer to --help on the next line.
std::string commandline(std::string_view problem) {
  std::string text = "paldrune: ";
  text.append(problem).append("\nTry 'paldrune --help' for more information.\n");
  return text;
}

// append() returns a reference to the temporary string; returning by value copies the text before
// that temporary is gone. The functions below built the same way rely on this too.
std::string needsargument(std::string_view spelt) {
  return std::string("option '").append(spelt).append("' needs an argument");
}

std::string commandonly(std::string_view spelt) {
  return std::string("option '").append(spelt).append("' is for the command line, not a project file");
}

std::string unknownoption(std::string_view name) { return std::string("unknown option '").append(name).append("'"); }

std::string unknownformat(std::string_view value) { return std::string("unknown format '").append(value).append("'"); }

std::string notcount(std::string_view spelt, std::string_view value) {
  return std::string(spelt).append(" takes a count of warnings, not '").append(value).append("'");
}

std::string notjobs(std::string_view spelt, std::string_view value) {
  return std::string(spelt).append(" takes a count of threads, 1 or more, not '").append(value).append("'");
}

std::string unknowncode(std::string_view spelt, std::string_view code) {
  std::string problem = std::string(spelt).append(": unknown code '").append(code).append("'; the codes are");
  const char* separator = " ";
  for (const KindRow& row : kKinds) {
    // Kinds without a code cannot be named in an option, so they are left out. The separator
    // changes only after a code is written: rows with X, no code and Y give "the codes are X, Y".
    // Since the list is read from kKinds, a new code appears in it by itself.
    if (row.code.empty()) continue;
    problem.append(separator).append(row.code);
    separator = ", ";
  }
  return problem;
}

std::string needs(std::string_view option, std::string_view needed) {
  return std::string(option).append(" needs ").append(needed);
}

// The machine formats are spelt out by hand here, so a new one has to be added to this text.
std::string needsformat(std::string_view option) { return needs(option, "--format gcc, json or sarif"); }

void projectunread(Channel& to, std::string_view path, int error) {
  say(to, "paldrune: cannot read project file %s: %s\n", {path, std::strerror(error)});
}

void projectfolder(Channel& to, std::string_view dir, int error) {
  say(to, "paldrune: cannot work in %s: %s\n", {dir, std::strerror(error)});
}

void entering(Channel& to, std::string_view dir) { say(to, "paldrune: Entering directory '%s'\n", {dir}); }

void leaving(Channel& to, std::string_view dir) { say(to, "paldrune: Leaving directory '%s'\n", {dir}); }

void initwritten(Channel& to, std::string_view path, std::string_view main) {
  say(to, "paldrune: wrote %s for the game %s\n", {path, main});
}

void initexists(Channel& to, std::string_view path) {
  say(to, "paldrune: %s exists already; it is left as it is\n", {path});
}

void initnosource(Channel& to) { say(to, "paldrune: no .t file in this folder to write a project file for\n", {}); }

void initcandidates(Channel& to, const std::vector<std::string>& names) {
  std::string list;
  // The separator depends on what is already in the list, so the first name gets none: a.t and b.t
  // give "a.t, b.t".
  for (const std::string& name : names) list.append(list.empty() ? "" : ", ").append(name);
  say(to, "paldrune: cannot tell the main file among %s; name it: paldrune --init FILE\n", {list});
}

void initnomain(Channel& to, std::string_view name) { say(to, "paldrune: no file %s here to be the main file\n", {name}); }

std::string notwith(std::string_view option, std::string_view other) {
  return std::string(option).append(" cannot be given with ").append(other);
}

// `to` must be a different channel from the one that failed, because a channel drops what is
// written to it after a failure.
void unwrittenoutput(Channel& to, int error) {
  say(to, "paldrune: error writing standard output: %s\n", {std::strerror(error)});
}

void interrupted(Channel& to) { say(to, "paldrune: interrupted\n"); }

}  // namespace complaints
}  // namespace paldrune
