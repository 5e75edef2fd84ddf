// The machine formats of a run's findings: a JSON document of paldrune's own
// and a SARIF 2.1.0 log, each written whole at the end of the run.
//
// Source bytes and file names reach the JSON strings as they are where they
// are valid UTF-8. A finding any of whose strings is not has all of them
// written as Latin-1 (byte n as the code point U+00nn) and is marked
// "latin1", so that every byte can be got back. In SARIF, locations are URI
// references with each byte of the path outside the unreserved set
// percent-encoded; a relative path is taken against SRCROOT, the working
// directory.
#ifndef PALDRUNE_REPORT_MACHINE_H
#define PALDRUNE_REPORT_MACHINE_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/verbindex.h"
#include "scan/finding.h"

namespace paldrune {

// What a run hands to the machine formats at its end.
struct RunRecord {
  std::string reading;            // "classic" or "tads"
  std::vector<Finding> findings;  // in the order found
  bool has_statistics = false;    // false after a fatal stop or an interrupt
  Statistics statistics;
  int status = 0;                 // the exit status: 0, 1, 2, or 128+N for an interrupt
  std::string mainpath;           // the main file's path as given ("game.t"), for SARIF results without a place
  std::string workdir;            // the absolute working directory ("/home/a/game"), for SARIF's SRCROOT
  // The verb index of a run that lists the verbs instead of checking calls
  // (none for a check): the JSON document's "verbs".
  std::optional<std::vector<ListedVerb>> verbs;
};

// The JSON document of a run, ending with a line feed: the number of its
// layout ("schema"), the program's version, the reading, the verb index one
// verb a line (only when the run lists one), the findings one a line, the statistics (null when there are none; their "known" is 0 when
// nothing makes an error known) and the exit status. A finding's file and line are null when its place is not
// known, and its line is null too when it is before the first.
std::string jsondocument(const RunRecord& run);

// The SARIF 2.1.0 log of a run, ending with a line feed: one run, with a
// rule for each code its results use and a result for each finding. A result
// has a location even when its finding has no place: the main file's first
// line. SRCROOT is given only when the run's working directory is.
std::string sariflog(const RunRecord& run);

// True when `text` is well-formed UTF-8: no overlong form, no surrogate,
// nothing above U+10FFFF, no sequence cut short.
bool validutf8(std::string_view text);

// `path` as a URI reference: a backslash becomes '/', and every byte but an
// unreserved one (A-Z a-z 0-9 - . _ ~) and '/' is written %XX, in upper-case
// hex.
std::string uripath(std::string_view path);

}  // namespace paldrune

#endif
