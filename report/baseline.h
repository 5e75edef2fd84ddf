// Findings an author already knows of: a baseline file of earlier errors,
// and the filter that keeps them out of the editor and machine formats and
// out of the exit status.
#ifndef PALDRUNE_REPORT_BASELINE_H
#define PALDRUNE_REPORT_BASELINE_H

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "scan/finding.h"

namespace paldrune {

// True for the findings that a baseline records and knows: errors, but no
// fatal stop and no write error.
bool baselined(const Finding& finding);

// A finding's line in a baseline: its gcc line without ":LINE", so that a
// finding keeps its line when the lines before it change:
// "objects.t: error: Too few arguments in putVerb call: ioPutIn(actor)".
std::string baselineline(const Finding& finding);

// True when `line` has the form of a baseline line, "PATH: SEVERITY: TEXT"
// with SEVERITY error or warning, as baselineline() makes them.
bool isbaselineline(std::string_view line);

// The lines of a baseline file, each standing for one finding.
class Baseline {
 public:
  // A line of the file: its number (from 1) and its text.
  struct Line {
    long number = 0;
    std::string text;
    bool operator==(const Line&) const = default;
  };

  // Takes the lines of `text`: each ends at a line feed, a carriage return
  // before it is dropped, and a line that is empty or blanks alone is none.
  // 0, or the number of the first line that is no baseline line (one that
  // holds a NUL byte, or has not their form); the good lines are taken all
  // the same.
  long read(std::string_view text);
  // True when `line` is one of the lines not yet taken: it is taken, the
  // first in the file of those equal to it.
  bool take(const std::string& line);
  // The lines that no finding took.
  long unmatched() const;
  // The first `most` of them, in the file's order.
  std::vector<Line> unmatchedlines(std::size_t most) const;

 private:
  struct Same {
    std::vector<long> numbers;  // of the lines equal to it, in order
    std::size_t taken = 0;      // how many of them findings took
  };
  std::map<std::string, Same, std::less<>> lines_;
};

// Hands the findings of a run on to `inner`, the reporter of the format,
// but those that are known: a finding that a baseline line stands for, or
// one a suppression comment marks. Those go on only when `keepknown` (SARIF,
// which shows them as suppressed); they do not count for the exit status.
// When asked, it gathers the baseline line of every error and warning found,
// known ones included.
class KnownFilter final : public FindingSink {
 public:
  // `baseline` may be nullptr (only comments make findings known).
  KnownFilter(FindingSink& inner, Baseline* baseline, bool keepknown, bool gather)
      : inner_(inner), baseline_(baseline), keepknown_(keepknown), gather_(gather) {}
  // Drops the findings of the kinds `dropped` (by FindingKind, true for
  // each kind dropped) but for fatal stops and write errors, which are never
  // dropped: they are counted apart, still take their baseline lines and are
  // gathered, and do not count for the exit status.
  void drop(std::vector<bool> dropped) {
    dropped_ = std::move(dropped);
    dropping_ = true;
  }
  void finding(const Finding& finding) override;
  void statistics(const Statistics& statistics) override;
  void end(int status) override { inner_.end(status); }
  void flush() override { inner_.flush(); }
  bool terminal() const override { return inner_.terminal(); }
  long known() const override { return known_; }
  long knownwarnings() const override { return knownwarnings_; }
  long ignored() const override { return ignored_; }
  long ignoredwarnings() const override { return ignoredwarnings_; }
  // The baseline lines of the errors and warnings found, one a line.
  const std::string& gathered() const { return gathered_; }

 private:
  FindingSink& inner_;
  Baseline* baseline_;
  const bool keepknown_;
  const bool gather_;
  long known_ = 0;          // errors
  long knownwarnings_ = 0;  // and warnings
  std::vector<bool> dropped_;
  bool dropping_ = false;
  long ignored_ = 0;          // errors dropped
  long ignoredwarnings_ = 0;  // and warnings
  long ignorednotes_ = 0;     // and notes
  std::string gathered_;
};

}  // namespace paldrune

#endif
