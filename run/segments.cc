#include "run/segments.h"

#include <algorithm>
#include <cstdio>

#include "report/channel.h"
#include "report/errors.h"
#include "report/reporters.h"
#include "run/context.h"
#include "run/openfile.h"
#include "run/passes.h"
#include "scan/blockscan.h"

namespace paldrune {

CallPlan::Names CallPlan::names(const std::set<std::string>& defined) {
  if (!last_ || *last_ != defined) last_ = std::make_shared<const std::set<std::string>>(defined);
  return last_;
}

std::size_t CallPlan::begin(long entry, int depth, const std::set<std::string>& defined) {
  readings_.push_back(Reading{entry, depth, {}, {names(defined)}, 0, 0});
  parts_.push_back(Part{readings_.size() - 1, 0});
  return readings_.size() - 1;
}

void CallPlan::cut(std::size_t reading, long piece) { readings_[reading].cuts.push_back(piece); }

void CallPlan::resume(std::size_t reading, const std::set<std::string>& defined) {
  Reading& r = readings_[reading];
  r.defined.push_back(names(defined));
  parts_.push_back(Part{reading, r.defined.size() - 1});
}

namespace {

// The bytes of text that a reading read apart gathers before it hands them
// to the run, and the bytes that may wait for the run before the readings
// after the one it takes wait: for each thread, as each reads ahead, and at
// least for two.
constexpr std::size_t kBatchBytes = std::size_t{64} << 10;
constexpr std::size_t kWaitingPerThread = std::size_t{2} << 20;
constexpr std::size_t kLeastWaiting = 2 * kWaitingPerThread;

// The findings of a reading apart, kept for the run's sink.
class KeptFindings final : public FindingSink {
 public:
  explicit KeptFindings(std::vector<Finding>& into) : into_(into) {}
  void finding(const Finding& finding) override { into_.push_back(finding); }
  void statistics(const Statistics&) override {}
  void end(int) override {}

 private:
  std::vector<Finding>& into_;
};

// The report of a reading apart: the run's channels and sink as texts and
// findings, written as the run's consumer would, and handed to the run in
// batches.
class ApartReport final : public ReadWatch {
 public:
  ApartReport(const Run& run, CallWorkers& workers, std::size_t reading, const Counts& counts)
      : workers_(workers), reading_(reading), counts_(counts), kept_(findings_) {
    report.files = &run.files;
    report.quiet = run.out.quiet;
    report.listfile.capture(&list_);
    report.errorfile.capture(&errors_);
    if (run.out.findings != nullptr) report.findings = &kept_;
    if (run.out.console != nullptr) {
      console_.capture(&consoletext_);
      report.console = &console_;
    }
    consumer_ = makepartclassic(report, report.console);
    report.classic = consumer_.get();
  }

  // Before each read of the input: what was written goes to the run once
  // there is enough of it; the reading stops when the threads are stopped.
  bool goon() override {
    flush();
    if (consoletext_.size() + list_.size() + errors_.size() >= kBatchBytes) handover(false);
    return !workers_.stopping(reading_);
  }

  // The end of a part, with the counts up to it; `unread` when reading the
  // file failed there.
  void endpart(bool unread = false) {
    flush();
    handover(true, unread);
  }
  // What was written since the last batch, after the reading threw.
  void salvage() {
    try {
      flush();
      if (consoletext_.size() + list_.size() + errors_.size() + findings_.size() > 0) handover(false);
    } catch (...) {
    }
  }

  Report report;

 private:
  void flush() {
    console_.flush();
    report.listfile.flush();
    report.errorfile.flush();
  }
  void handover(bool partend, bool unread = false) {
    OutputBatch batch;
    batch.unread = unread;
    batch.console.swap(consoletext_);
    batch.list.swap(list_);
    batch.errors.swap(errors_);
    batch.findings.swap(findings_);
    batch.partend = partend;
    if (partend) {
      batch.calls = counts_.calls - ended_.calls;
      batch.errorcount = counts_.errors - ended_.errors;
      ended_ = counts_;
    }
    workers_.handover(reading_, std::move(batch));
  }

  CallWorkers& workers_;
  const std::size_t reading_;
  const Counts& counts_;
  Counts ended_;  // the counts up to the end of the part before
  std::string consoletext_;
  std::string list_;
  std::string errors_;
  std::vector<Finding> findings_;
  Channel console_;
  KeptFindings kept_;
  std::unique_ptr<ClassicConsumer> consumer_;
};

// The cuts of a reading apart: at each, its part ends, and the names are
// those defined as the next one begins.
class ReadingCuts final : public PartCuts {
 public:
  ReadingCuts(const CallPlan::Reading& reading, ApartReport& report, std::set<std::string>& defined)
      : reading_(reading), report_(report), defined_(defined) {}
  bool cut(long linenum) override {
    if (next_ >= reading_.cuts.size() || reading_.cuts[next_] != linenum) return false;
    report_.endpart();
    ++next_;
    defined_ = *reading_.defined[next_];
    return true;
  }
  std::size_t parts() const { return next_ + 1; }

 private:
  const CallPlan::Reading& reading_;
  ApartReport& report_;
  std::set<std::string>& defined_;
  std::size_t next_ = 0;
};

}  // namespace

// A reading under way: its input, reader, report and scan, kept while it
// waits at a cut.
class CallWorkers::Reading {
 public:
  Reading(const Run& run, CallWorkers& workers, std::size_t reading, std::FILE* input)
      : input_(input), plan_(workers.plan_.readings()[reading]),
        reader_(std::make_unique<LineReader>(static_cast<std::FILE*>(nullptr))), report_(run, workers, reading, counts_),
        where_{plan_.entry, 0, 0}, defined_(*plan_.defined.front()),
        // Only read: the table and the run are the run's, which does not
        // change them while the pass goes on.
        events_(report_.report, const_cast<Run&>(run).table), cuts_(plan_, report_, defined_),
        pass_(const_cast<Run&>(run), Checking{events_, counts_, const_cast<Run&>(run).table, *run.rules, where_},
              defined_, where_, cuts_) {
    // Pieces as the run's readers cut them, from the restart on.
    reader_->setpiece(run.rules->piece);
    reader_->setwatch(&report_);
    reader_->restart(input_.get());
    scan_ = openscanfor(run.engine, *run.rules, Looking::calls, *reader_, pass_);
    pass_.scan = scan_.get();
  }

  // What was written since the last batch, after the reading threw.
  void salvage() { report_.salvage(); }

  // Reads on to the next cut (false) or to the end (true).
  bool run() {
    if (!scan_->run()) return false;
    // Stopped: the run no longer takes what it gives.
    if (reader_->stopped()) return true;
    report_.endpart(reader_->failed());
    // A file that has lost include directives since the definition pass
    // read it: the files they read are read in their turn all the same.
    for (std::size_t part = cuts_.parts(); part < plan_.defined.size() && !reader_->failed(); ++part) {
      report_.endpart();
    }
    return true;
  }

 private:
  InputFile input_;
  const CallPlan::Reading& plan_;
  std::unique_ptr<LineReader> reader_;
  Counts counts_;
  ApartReport report_;
  Where where_;
  std::set<std::string> defined_;
  ReportEvents events_;
  ReadingCuts cuts_;
  CallPass pass_;
  std::unique_ptr<Scan> scan_;
};

CallWorkers::CallWorkers(const Run& run, const CallPlan& plan, long threads)
    : run_(run), plan_(plan), slots_(plan.readings().size()) {
  const std::size_t count = std::min(static_cast<std::size_t>(std::max(threads, 1L)), slots_.size());
  roomy_ = std::max(kLeastWaiting, count * kWaitingPerThread);
  threads_.reserve(count);
  try {
    for (std::size_t i = 0; i < count; ++i) threads_.emplace_back([this] { work(); });
  } catch (...) {
    stop();
    throw;
  }
}

CallWorkers::~CallWorkers() { stop(); }

void CallWorkers::stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  foridle_.notify_all();
  forblocked_.notify_all();
  for (std::thread& t : threads_) {
    if (t.joinable()) t.join();
  }
}

std::exception_ptr CallWorkers::thrown(std::size_t reading) {
  std::lock_guard<std::mutex> lock(mutex_);
  return slots_[reading].thrown;
}

void CallWorkers::drop(std::size_t from, std::size_t to) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (std::size_t r = from; r < to && r < slots_.size(); ++r) {
    Slot& slot = slots_[r];
    slot.dropped = true;
    for (const OutputBatch& batch : slot.batches) waiting_ -= batch.bytes();
    slot.batches.clear();
    if (slot.state == State::cut) {
      slot.reading.reset();
      --cuts_;
    }
    if (slot.state != State::reading) slot.state = State::done;
  }
  forblocked_.notify_all();
}

void CallWorkers::handover(std::size_t reading, OutputBatch&& batch) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (slots_[reading].dropped) return;
  waiting_ += batch.bytes();
  slots_[reading].batches.push_back(std::move(batch));
  if (reading == head_) forrun_.notify_one();
  const auto goon = [&] { return stopping_ || slots_[reading].dropped || reading == head_ || waiting_ < roomy_; };
  if (goon()) return;
  ++blocked_;
  forblocked_.wait(lock, goon);
  --blocked_;
}

std::size_t CallWorkers::firstcut() const {
  if (cuts_ == 0) return slots_.size();
  for (std::size_t r = 0; r < slots_.size(); ++r) {
    if (slots_[r].state == State::cut) return r;
  }
  return slots_.size();
}

void CallWorkers::step(std::size_t reading, std::unique_lock<std::mutex>& lock) {
  Slot& slot = slots_[reading];
  std::unique_ptr<Reading> under = std::move(slot.reading);
  lock.unlock();
  std::exception_ptr thrown;
  bool ended = true;
  try {
    if (!under) {
      // A file that cannot be opened gives nothing: the run reads it.
      const Opened opened = openpath(run_.files[plan_.readings()[reading].entry].path);
      if (opened.file != nullptr) under = std::make_unique<Reading>(run_, *this, reading, opened.file);
    }
    if (under) ended = under->run();
  } catch (...) {
    thrown = std::current_exception();
    // What it wrote before (the message of a stop) goes to the run too.
    if (under) under->salvage();
  }
  if (ended) under.reset();
  lock.lock();
  if (slot.dropped) {
    slot.state = State::done;
    return;
  }
  if (!ended) {
    slot.reading = std::move(under);
    slot.state = State::cut;
    ++cuts_;
    foridle_.notify_one();
  } else {
    slot.state = State::done;
    slot.thrown = thrown;
  }
  if (reading == head_) forrun_.notify_one();
}

void CallWorkers::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    foridle_.wait(lock, [this] { return stopping_ || next_ < slots_.size() || cuts_ > 0; });
    if (stopping_) return;
    // The reading the run takes first, when no thread reads it; then the
    // next to begin; then one that waits at a cut.
    std::size_t reading = slots_.size();
    if (head_ < slots_.size() && slots_[head_].state == State::cut) {
      reading = head_;
      --cuts_;
    } else if (next_ < slots_.size()) {
      reading = next_++;
      if (slots_[reading].dropped) continue;
    } else {
      reading = firstcut();
      --cuts_;
    }
    slots_[reading].state = State::reading;
    step(reading, lock);
  }
}

bool CallWorkers::take(std::size_t reading, OutputBatch& into, const std::function<bool()>& stopping, bool& stopped) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (head_ != reading) {
    head_ = reading;
    if (blocked_ > 0) forblocked_.notify_all();
    if (slots_[reading].state == State::cut) foridle_.notify_one();
  }
  Slot& slot = slots_[reading];
  for (;;) {
    if (!slot.batches.empty()) {
      into = std::move(slot.batches.front());
      slot.batches.pop_front();
      waiting_ -= into.bytes();
      if (blocked_ > 0 && waiting_ < roomy_) forblocked_.notify_all();
      return true;
    }
    if (slot.state == State::done) return false;
    if (stopping()) {
      stopped = true;
      return false;
    }
    // No thread reads it: the run does, on its own thread.
    if (slot.state == State::cut || (slot.state == State::waiting && next_ == reading)) {
      if (slot.state == State::cut) {
        --cuts_;
      } else {
        ++next_;
      }
      slot.state = State::reading;
      step(reading, lock);
      continue;
    }
    // Woken by a batch or the reading's end; asks again after a while
    // whether the run is to stop.
    forrun_.wait_for(lock, std::chrono::milliseconds(50));
  }
}

}  // namespace paldrune
