// The reporter of --format=json and --format=sarif: it keeps the findings of
// the run and writes the whole document at its end.
#ifndef PALDRUNE_REPORT_MACHINEREPORTER_H
#define PALDRUNE_REPORT_MACHINEREPORTER_H

#include <string>
#include <utility>
#include <vector>

#include "report/channel.h"
#include "report/machine.h"
#include "scan/finding.h"

namespace paldrune {

class MachineReporter final : public FindingSink {
 public:
  enum class Format { json, sarif };
  // Writes to `out`; `record` holds the reading, the main file's path and
  // the working directory, and gathers the rest.
  MachineReporter(Channel& out, Format format, RunRecord record)
      : out_(out), format_(format), record_(std::move(record)) {}
  void finding(const Finding& finding) override { record_.findings.push_back(finding); }
  void statistics(const Statistics& statistics) override {
    record_.has_statistics = true;
    record_.statistics = statistics;
  }
  // The verb index of a run that lists one: the document's "verbs".
  void verbs(std::vector<ListedVerb> verbs) { record_.verbs = std::move(verbs); }
  void end(int status) override {
    record_.status = status;
    out_.put(format_ == Format::json ? jsondocument(record_) : sariflog(record_));
    out_.flush();
  }

 private:
  Channel& out_;
  const Format format_;
  RunRecord record_;
};

}  // namespace paldrune

#endif
