// Work of a run done on a thread of its own beside the passes: the reading
// of objects, fed as the definition pass reads (ObjectsFeed), and the
// handler checks, which need only what the definition pass left.
#ifndef PALDRUNE_RUN_BACKGROUND_H
#define PALDRUNE_RUN_BACKGROUND_H

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "objects/reader.h"
#include "scan/scanner.h"

namespace paldrune {

// One piece of work on a thread of its own: wait() waits for its end and
// hands on what it threw; the destructor waits too.
class Background {
 public:
  Background() = default;
  Background(const Background&) = delete;
  Background& operator=(const Background&) = delete;
  ~Background() {
    if (thread_.joinable()) thread_.join();
  }
  void start(std::function<void()> work);
  bool started() const { return thread_.joinable(); }
  void wait();

 private:
  std::thread thread_;
  std::exception_ptr thrown_;
};

// What the definition pass hands the reading of objects, in its order: at
// once, or, once `direct` bytes have been read so, in batches that a thread
// of its own reads while the pass goes on. A few batches at most wait at a
// time, so that the memory held stays small however large the game is. The
// reader sees the same calls in the same order either way.
class ObjectsFeed {
 public:
  // `threads`: whether the reading may have a thread of its own.
  ObjectsFeed(objects::Reader& reader, bool threads, std::size_t direct);
  ObjectsFeed(const ObjectsFeed&) = delete;
  ObjectsFeed& operator=(const ObjectsFeed&) = delete;
  // Stops the thread, dropping what waits.
  ~ObjectsFeed();

  void beginfile(long entry);
  void endfile();
  void text(const char* bytes, std::size_t n, TextKind kind);
  void directive(const char* line);
  // Waits until all that was fed has been read; hands on what the reading
  // threw.
  void finish();

 private:
  enum class Op : unsigned char { beginfile, endfile, text, directive };
  struct Item {
    Op op;
    TextKind kind;
    long entry;          // of beginfile
    std::size_t start;   // of the text or the line in `bytes`
    std::size_t length;
  };
  struct Batch {
    std::string bytes;
    std::vector<Item> items;
  };
  static constexpr std::size_t kBatchBytes = 256 * 1024;
  static constexpr std::size_t kWaiting = 4;  // batches that may wait

  // True when the calls go to the reader at once.
  bool direct();
  void send();  // hands the batch being filled to the thread
  void work();  // the thread's loop
  void replay(const Batch& batch);

  objects::Reader& reader_;
  const bool threads_;
  const std::size_t directbytes_;
  std::size_t fed_ = 0;
  Batch filling_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Batch> waiting_;
  std::vector<Batch> spare_;  // emptied batches, whose buffers are used again
  bool busy_ = false;         // the thread is reading a batch
  bool stopping_ = false;
  std::exception_ptr thrown_;
  std::thread thread_;
};

}  // namespace paldrune

#endif
