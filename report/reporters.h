// The reporters of the formats, by the format a run is asked for.
#ifndef PALDRUNE_REPORT_REPORTERS_H
#define PALDRUNE_REPORT_REPORTERS_H

#include <memory>
#include <string>

#include "report/channel.h"
#include "report/consumer.h"
#include "report/progress.h"
#include "report/verbindex.h"
#include "scan/finding.h"

namespace paldrune {

struct Report;

// How findings reach standard output.
enum class Style {
  classic,  // the checker's own console: progress, Verified lines, error blocks, statistics
  gcc,      // one line per finding, PATH:LINE: error: TEXT, as compilers write them
  json,     // one JSON document of the findings and the statistics, at the end
  sarif,    // a SARIF 2.1.0 log, at the end, for code-scanning services
};

// What a machine format's document tells of the run besides its findings:
// the reading ("classic" or "tads"), the main file's path as given, and the
// working directory.
struct RunAbout {
  std::string reading;
  std::string mainpath;
  std::string workdir;
};

// The reporter of the findings in the format `format`, writing to
// `console`; nullptr for the classic console, which consumes the run's events
// itself (makeclassic).
std::unique_ptr<FindingSink> makereporter(Style format, Channel& console, RunAbout about);

// The progress lines of a run in the format `format` on `console`: the
// classic console's, or none.
std::unique_ptr<Progress> makeprogress(Style format, Channel& console);

// The consumer of the run's events for `out` in the format `format`: the
// list and error file's writer in every format, with the console's on
// `console` in the classic format alone (report/classic.h). A run that
// lists its verb index (`index`) writes no list or error file: the classic
// format shows its definition errors on `console` (classic::IndexConsole),
// and the others' consumer writes nothing.
std::unique_ptr<ClassicConsumer> makeclassic(Style format, Report& out, Channel& console, bool index = false);

// The consumer of a part of a check's events written apart into `out`, as
// the run's own writes them: with the console's on `console` when it is
// given (the classic format), else the list and error file's alone.
std::unique_ptr<ClassicConsumer> makepartclassic(Report& out, Channel* console);

// Writes the verb index `listing` in the format `format` (not sarif): the
// text and gcc forms on `console` at once, the JSON form into the document
// of `reporter`, the run's reporter as makereporter() made it.
void showindex(Style format, VerbListing listing, Channel& console, FindingSink* reporter);

}  // namespace paldrune

#endif
