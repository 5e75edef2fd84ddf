/*
 * Moves work off the calling thread and brings its exceptions back. Background runs one job, and
 * wait() joins it. ObjectsFeed passes calls straight to the reader until enough text has come,
 * then collects them in batches that one worker replays in order. The mutex guards the queue, the
 * spare batches and the flags; the batch being filled belongs to the caller, so one thread must
 * make all the calls, ending with finish().
 */
#include "run/background.h"

#include <utility>

namespace paldrune {

void Background::start(std::function<void()> work) {
  thread_ = std::thread([this, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      // An exception that left the thread's function would end the program, so it is kept for
      // wait().
      thrown_ = std::current_exception();
    }
  });
}

void Background::wait() {
  // Joining comes first, so that `thrown_` is no longer being written when it is read.
  if (thread_.joinable()) thread_.join();
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

ObjectsFeed::ObjectsFeed(objects::Reader& reader, bool threads, std::size_t direct)
    : reader_(reader), threads_(threads), directbytes_(direct) {}

ObjectsFeed::~ObjectsFeed() {
  if (!thread_.joinable()) return;
  {
    // Batches still queued are dropped, but one being replayed is completed before the join
    // returns.
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

bool ObjectsFeed::direct() {
  if (thread_.joinable()) return false;
  // text() counts its bytes before asking, so the text that reaches the limit is itself queued.
  if (!threads_ || fed_ < directbytes_) return true;
  thread_ = std::thread([this] { work(); });
  return false;
}

void ObjectsFeed::beginfile(long entry) {
  if (direct()) return reader_.beginfile(entry);
  filling_.items.push_back(Item{Op::beginfile, TextKind::code, entry, 0, 0});
}

void ObjectsFeed::endfile() {
  if (direct()) return reader_.endfile();
  filling_.items.push_back(Item{Op::endfile, TextKind::code, 0, 0, 0});
  if (filling_.bytes.size() >= kBatchBytes) send();
}

void ObjectsFeed::text(const char* bytes, std::size_t n, TextKind kind) {
  fed_ += n;
  if (direct()) return reader_.text(bytes, n, kind);
  // An offset is kept, not a pointer, because appending can move the buffer.
  filling_.items.push_back(Item{Op::text, kind, 0, filling_.bytes.size(), n});
  filling_.bytes.append(bytes, n);
  if (filling_.bytes.size() >= kBatchBytes) send();
}

void ObjectsFeed::directive(const char* line) {
  if (direct()) return reader_.directive(line);
  const std::string_view text(line);
  filling_.items.push_back(Item{Op::directive, TextKind::code, 0, filling_.bytes.size(), text.size()});
  // Kept with its terminator: the reader takes a NUL-terminated line.
  filling_.bytes.append(text).push_back('\0');
}

void ObjectsFeed::send() {
  std::unique_lock<std::mutex> lock(mutex_);
  // The bound on the queue makes a fast caller wait for the reader instead of piling up text.
  changed_.wait(lock, [this] { return waiting_.size() < kWaiting || thrown_; });
  // What the reading threw ends the pass, as it would have at once.
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
  waiting_.push_back(std::move(filling_));
  filling_ = Batch{};
  if (!spare_.empty()) {
    filling_ = std::move(spare_.back());
    spare_.pop_back();
  }
  lock.unlock();
  changed_.notify_all();
}

void ObjectsFeed::finish() {
  if (!thread_.joinable()) return;
  if (!filling_.items.empty()) send();
  std::unique_lock<std::mutex> lock(mutex_);
  // The worker takes a batch off the queue before replaying it, so an empty queue alone does not
  // mean that all is read.
  changed_.wait(lock, [this] { return (waiting_.empty() && !busy_) || thrown_; });
  if (thrown_) std::rethrow_exception(std::exchange(thrown_, nullptr));
}

void ObjectsFeed::replay(const Batch& batch) {
  for (const Item& item : batch.items) {
    switch (item.op) {
      case Op::beginfile: reader_.beginfile(item.entry); break;
      case Op::endfile: reader_.endfile(); break;
      case Op::text: reader_.text(batch.bytes.data() + item.start, item.length, item.kind); break;
      case Op::directive: reader_.directive(batch.bytes.data() + item.start); break;
    }
  }
}

void ObjectsFeed::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
    if (stopping_) return;
    Batch batch = std::move(waiting_.front());
    waiting_.pop_front();
    busy_ = true;
    lock.unlock();
    std::exception_ptr thrown;
    try {
      replay(batch);
    } catch (...) {
      thrown = std::current_exception();
    }
    batch.bytes.clear();
    batch.items.clear();
    lock.lock();
    busy_ = false;
    if (thrown) {
      thrown_ = thrown;
      // Later batches must not reach a reader that stopped partway.
      waiting_.clear();
    } else if (spare_.size() < kWaiting) {
      spare_.push_back(std::move(batch));
    }
    changed_.notify_all();
    if (thrown) return;
  }
}

}  // namespace paldrune
