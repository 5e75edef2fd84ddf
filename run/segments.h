// The verification pass on threads. Once the definition pass has finished
// the verb table, the calls of one file no longer depend on what another
// file holds: each file's reading can be checked on a thread of its own, its
// console, report files and findings gathered apart, and the run puts them
// back in the reading order, so that what it writes is byte for byte what
// one reading after another writes.
//
// The definition pass notes the readings as it meets them (CallPlan): which
// file each one reads, and where a reading waits for a file that it
// includes in place, with the names defined as it goes on after it. A
// reading read apart is cut into parts there.
#ifndef PALDRUNE_RUN_SEGMENTS_H
#define PALDRUNE_RUN_SEGMENTS_H

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "scan/finding.h"
#include "scan/linereader.h"

namespace paldrune {

struct Run;

// The readings of the verification pass as the definition pass met them.
class CallPlan {
 public:
  using Names = std::shared_ptr<const std::set<std::string>>;
  // One file's reading.
  struct Reading {
    long entry;  // of the file table
    int depth;   // of includes in place: 0 for the main file
    // The piece of the include directive at which each part but the last
    // ends, and the names defined as each part begins.
    std::vector<long> cuts;
    std::vector<Names> defined;
    // Where in parts() the parts after this reading and those within it
    // begin, and the readings within it (those numbered after it).
    std::size_t after = 0;
    std::size_t within = 0;
  };
  // The `index`-th part of reading `reading`.
  struct Part {
    std::size_t reading;
    std::size_t index;
  };

  // A reading of entry `entry` at `depth` begins, with the names `defined`;
  // its number.
  std::size_t begin(long entry, int depth, const std::set<std::string>& defined);
  // Reading `reading` waits at the include directive of piece `piece`, and
  // goes on after it with the names `defined`.
  void cut(std::size_t reading, long piece);
  void resume(std::size_t reading, const std::set<std::string>& defined);
  void end(std::size_t reading) {
    readings_[reading].after = parts_.size();
    readings_[reading].within = readings_.size() - reading - 1;
  }
  // The bytes that the readings read.
  void count(std::size_t bytes) { bytes_ += bytes; }

  // A reading that the plan cannot give apart: a file that cannot be read
  // again (its bytes were kept).
  void refuse() { refused_ = true; }
  bool refused() const { return refused_; }

  const std::vector<Reading>& readings() const { return readings_; }
  const std::vector<Part>& parts() const { return parts_; }
  std::size_t bytes() const { return bytes_; }

 private:
  Names names(const std::set<std::string>& defined);

  std::vector<Reading> readings_;
  std::vector<Part> parts_;
  Names last_;  // the names of the last part begun, shared while they stay the same
  std::size_t bytes_ = 0;
  bool refused_ = false;
};

// A piece of what a reading read apart gave, in its order: the texts of the
// console and the report files and the findings since the piece before,
// and whether its part ends with it, with the part's counts.
struct OutputBatch {
  std::string console;
  std::string list;
  std::string errors;
  std::vector<Finding> findings;
  bool partend = false;
  bool unread = false;  // reading the file failed: the part ends there
  long calls = 0;
  long errorcount = 0;
  std::size_t bytes() const { return console.size() + list.size() + errors.size(); }
};

// Reads the readings of a plan apart, on `threads` threads, in the plan's
// order. The run takes what they give in the reading order, batch by batch,
// as it comes. A reading waits at each of its cuts until the run or a
// thread with nothing else to do takes it up again, and a reading other
// than the one the run takes waits while the batches waiting for the run
// hold more than 2 MiB for each thread (4 at least), so that the memory
// held stays bounded however large the game is. The one the run takes never
// waits: a thread free takes it up first, and when no thread reads it the
// run reads it on its own thread.
class CallWorkers {
 public:
  CallWorkers(const Run& run, const CallPlan& plan, long threads);
  CallWorkers(const CallWorkers&) = delete;
  CallWorkers& operator=(const CallWorkers&) = delete;
  // Stops the threads.
  ~CallWorkers();

  // The next batch of reading `reading`, which the run takes now, into
  // `into`: true when there was one; false at its end, or when `stopping`
  // asks the run to stop while it waits (then `stopped`).
  bool take(std::size_t reading, OutputBatch& into, const std::function<bool()>& stopping, bool& stopped);
  // What reading `reading`, whose batches have all been taken, threw, if it
  // did. A reading whose file could not be opened gives no batch and throws
  // nothing.
  std::exception_ptr thrown(std::size_t reading);
  // Stops the threads.
  void stop();
  // The run reads the readings `from` up to `to` itself: what they give is
  // no longer needed.
  void drop(std::size_t from, std::size_t to);

  // From the reading of reading `reading`: hands `batch` to the run, then
  // waits while the reading is not the one the run takes and too much
  // waits.
  void handover(std::size_t reading, OutputBatch&& batch);
  // True when reading `reading` is to stop.
  bool stopping(std::size_t reading) const {
    return stopping_.load(std::memory_order_relaxed) || slots_[reading].dropped.load(std::memory_order_relaxed);
  }

  class Reading;  // a reading under way

 private:
  enum class State { waiting, reading, cut, done };
  struct Slot {
    State state = State::waiting;
    std::unique_ptr<Reading> reading;  // while it waits at a cut
    std::deque<OutputBatch> batches;
    std::atomic<bool> dropped{false};
    std::exception_ptr thrown;
  };
  void work();
  // Takes up reading `reading`, which `lock` holds as State::reading, and
  // reads it to its next cut or its end, without the lock.
  void step(std::size_t reading, std::unique_lock<std::mutex>& lock);
  // The reading at a cut that a thread with nothing else to do takes up:
  // the first; slots_.size() for none.
  std::size_t firstcut() const;

  const Run& run_;
  const CallPlan& plan_;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  // Whom a change wakes: the run, waiting for the reading it takes; the
  // threads with no reading; the threads that wait while too much waits.
  std::condition_variable forrun_;
  std::condition_variable foridle_;
  std::condition_variable forblocked_;
  std::size_t blocked_ = 0;  // threads that wait while too much waits
  std::size_t next_ = 0;     // the next reading to begin
  std::size_t head_ = 0;     // the reading the run takes
  std::size_t waiting_ = 0;  // bytes of the batches that wait for the run
  std::size_t roomy_ = 0;    // the bytes that may wait: 2 MiB a thread, at least 4
  std::size_t cuts_ = 0;     // readings that wait at a cut
  std::atomic<bool> stopping_{false};
  std::vector<std::thread> threads_;
};

}  // namespace paldrune

#endif
