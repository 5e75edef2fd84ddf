// The reporter of --format=gcc: one line for each finding, as compilers
// write them, and a closing line with the counts.
#ifndef PALDRUNE_REPORT_GCC_H
#define PALDRUNE_REPORT_GCC_H

#include "report/channel.h"
#include "scan/finding.h"

namespace paldrune {

class GccReporter final : public FindingSink {
 public:
  explicit GccReporter(Channel& out) : out_(out) {}
  // "PATH:LINE: SEVERITY: MESSAGE: TEXT", without ": TEXT" for a finding
  // without a text, and "paldrune: SEVERITY: MESSAGE" for one of no place.
  void finding(const Finding& finding) override;
  void statistics(const Statistics& statistics) override;
  void end(int) override {}
  void flush() override { out_.flush(); }
  bool terminal() const override { return out_.terminal(); }

 private:
  Channel& out_;
};

}  // namespace paldrune

#endif
