// The progress of a run: the lines that tell where it stands (the banner,
// each file opened and read, the passes, the closing and the statistics).
// The run hands them to a Progress; the classic console writes them
// (ClassicProgress, report/classic.h), and the machine formats, whose
// standard output is their document alone, take this one, which writes
// nothing.
#ifndef PALDRUNE_REPORT_PROGRESS_H
#define PALDRUNE_REPORT_PROGRESS_H

#include <string_view>

#include "scan/finding.h"

namespace paldrune {

class Progress {
 public:
  virtual ~Progress() = default;
  // Up to "Opening output files...".
  virtual void banner() {}
  // The input file `name` is opened, and its verb data read (the definition
  // pass).
  virtual void opening(std::string_view /*name*/) {}
  virtual void compiling(std::string_view /*name*/) {}
  // The verification pass begins, and it ends having found `errors`.
  virtual void verificationbegins() {}
  virtual void verificationends(long /*errors*/) {}
  virtual void closing() {}
  virtual void statistics(const Statistics& /*counts*/) {}
};

// The progress of a run that shows none.
inline Progress& noprogress() {
  static Progress none;
  return none;
}

}  // namespace paldrune

#endif
