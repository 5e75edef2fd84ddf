#include "scan/linereader.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "scan/bits.h"

namespace paldrune {

namespace {

constexpr char kCtrlZ = 0x1A;

// The size of a seekable file, leaving it at its start; -1 for a pipe, a
// device or an empty file, which are read to their end.
long seekablesize(std::FILE* input) {
  if (std::fseek(input, 0, SEEK_END) != 0) {
    std::clearerr(input);
    return -1;
  }
  const long size = std::ftell(input);
  if (std::fseek(input, 0, SEEK_SET) != 0) std::clearerr(input);
  return size > 0 ? size : -1;
}

}  // namespace

LineReader::LineReader(std::FILE* input) : input_(input), left_(input != nullptr ? seekablesize(input) : -1) {}

void LineReader::restart(std::FILE* input) {
  input_ = input;
  memory_ = {};
  chunks_ = nullptr;
  nextchunk_ = 0;
  keep_ = nullptr;
  budget_ = nullptr;
  left_ = input != nullptr ? seekablesize(input) : -1;
  size_ = whole_ = read_ = 0;
  cuts_.clear();
  ended_ = failed_ = stopped_ = overflowed_ = false;
  carriagereturns_ = linefeeds_ = false;
  at_ = 0;
  covered_ = nullptr;
  hidden_ = 0;
  surveys_[0] = surveys_[1] = nullptr;
  offset_ = 0;
  lines_ = blocklines_ = 0;
  nextstart_ = true;
}

void LineReader::restart(const KeptInput& kept) {
  restart(nullptr);
  chunks_ = &kept.chunks();
  left_ = static_cast<long>(kept.size());
}

void KeptInput::append(const char* bytes, std::size_t n) {
  size_ += n;
  while (n > 0) {
    if (chunks_.empty() || chunks_.back().size() == kChunk) chunks_.emplace_back();
    std::string& last = chunks_.back();
    const std::size_t part = std::min(n, kChunk - last.size());
    last.append(bytes, part);
    bytes += part;
    n -= part;
  }
}

LineReader::LineReader(std::string_view text) : memory_(text), left_(static_cast<long>(text.size())) {}

std::size_t LineReader::readinput(char* to, std::size_t want) {
  if (watch_ != nullptr && !watch_->goon()) {
    stopped_ = ended_ = true;
    return 0;
  }
  if (input_ != nullptr) {
    const std::size_t got = readfile(to, want);
    if (keep_ == nullptr) return got;
    if (got > *budget_) {
      overflowed_ = ended_ = true;
      return 0;
    }
    *budget_ -= got;
    keep_->append(to, got);
    return got;
  }
  std::size_t got = 0;
  while (got < want) {
    if (memory_.empty()) {
      if (chunks_ == nullptr || nextchunk_ == chunks_->size()) break;
      memory_ = (*chunks_)[nextchunk_++];
    }
    const std::size_t part = std::min(want - got, memory_.size());
    std::memcpy(to + got, memory_.data(), part);
    memory_.remove_prefix(part);
    got += part;
  }
  return got;
}

std::size_t LineReader::readfile(char* to, std::size_t want) {
  std::size_t got = 0;
  for (;;) {
    got += std::fread(to + got, 1, want - got, input_);
    if (got == want || !std::ferror(input_)) return got;
    if (errno != EINTR) {
      failed_ = true;
      return got;
    }
    std::clearerr(input_);
    if (watch_ != nullptr && !watch_->goon()) {
      stopped_ = ended_ = true;
      return got;
    }
  }
}

// Makes text_[from, to) DOS text in place: cut at a Ctrl-Z, which ends the
// input, and without carriage returns. Returns the new end.
std::size_t LineReader::normalize(std::size_t from, std::size_t to) {
  char* begin = text_ + from;
  char* end = text_ + to;
  if (const void* z = std::memchr(begin, kCtrlZ, to - from)) {
    end = static_cast<char*>(const_cast<void*>(z));
    ended_ = true;
  }
  // A line feed is looked for until one is found: once a block of most files.
  if (!linefeeds_) linefeeds_ = std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)) != nullptr;
  char* out = static_cast<char*>(std::memchr(begin, '\r', static_cast<std::size_t>(end - begin)));
  if (out == nullptr) return static_cast<std::size_t>(end - text_);
  carriagereturns_ = true;
  for (const char* in = out + 1; in < end;) {
    const char* cr = static_cast<const char*>(std::memchr(in, '\r', static_cast<std::size_t>(end - in)));
    const char* stop = cr != nullptr ? cr : end;
    std::memmove(out, in, static_cast<std::size_t>(stop - in));
    out += stop - in;
    in = stop + 1;
  }
  return static_cast<std::size_t>(out - text_);
}

// Marks the last byte of every piece of the block: each line feed, and where
// a line runs on past piece_ bytes, the byte that ends each full piece.
void LineReader::mapends() {
  const std::size_t words = (size_ + 63) / 64;
  maplinefeeds(words);
  cutlongpieces(words);
}

// Sets the bit of every line feed of the block, and no bit past its end.
void LineReader::maplinefeeds(std::size_t words) {
#ifdef __SSE2__
  const __m128i lf = _mm_set1_epi8('\n');
  for (std::size_t w = 0; w < words; ++w) {
    std::uint64_t bits = 0;
    for (std::size_t q = 0; q < 4; ++q) {
      const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text_ + 64 * w + 16 * q));
      bits |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, lf)))) << (16 * q);
    }
    ends_[w] = bits;
  }
#else
  for (std::size_t w = 0; w < words; ++w) ends_[w] = 0;
  for (std::size_t i = 0; i < size_; ++i) {
    if (text_[i] == '\n') setbit(ends_, i);
  }
#endif
  // The bytes past size_ are slack or stale; their bits go.
  if (size_ % 64 != 0) ends_[size_ / 64] &= (std::uint64_t{1} << (size_ % 64)) - 1;
  ends_[words] = 0;
  ends_[words + 1] = 0;
}

// Adds the ends of full pieces to the line feeds' bits, and sets where the
// block's whole pieces end. It walks the lines a word at a time: a line feed
// ends a line whatever its length, so only a stretch of more than piece_
// bytes without one needs the ends of full pieces added.
void LineReader::cutlongpieces(std::size_t words) {
  std::size_t start = 0;  // where the current piece begins
  cuts_.clear();
  for (std::size_t w = 0; w < words; ++w) {
    const std::uint64_t word = ends_[w];
    const std::size_t stop = word == 0 ? std::min(64 * (w + 1), size_) : 64 * w + static_cast<std::size_t>(std::countr_zero(word));
    while (start + piece_ - 1 < stop) {
      setbit(ends_, start + piece_ - 1);
      cuts_.push_back(start + piece_ - 1);
      start += piece_;
    }
    if (word != 0) start = 64 * w + 64 - static_cast<std::size_t>(std::countl_zero(word));
  }
  if (ended_) {
    // The last line may end without a line feed.
    if (start < size_) setbit(ends_, size_ - 1);
    whole_ = size_;
  } else {
    whole_ = start;
  }
}

bool LineReader::fill() {
  carryover();
  readblock();
  if (failed_ || stopped_ || overflowed_ || size_ == 0) {
    size_ = whole_ = 0;
    return false;
  }
  mapends();
  if (surveys_[0] != nullptr && whole_ != 0) surveyblock();
  return true;
}

// Ends the block that was read: its last piece's next byte put back, its
// pieces counted into the offset and the lines, and the rest of a piece that
// goes on in the file moved to the front.
void LineReader::carryover() {
  if (covered_ != nullptr) {
    *covered_ = hidden_;
    covered_ = nullptr;
  }
  offset_ += whole_;
  lines_ += blocklines_;
  blocklines_ = 0;
  const std::size_t tail = size_ - whole_;
  if (tail != 0) std::memmove(text_, text_ + whole_, tail);
  size_ = tail;
  whole_ = 0;
  at_ = 0;
}

// Reads until the block holds a whole piece, or the file is done.
void LineReader::readblock() {
  while (!ended_ && size_ <= piece_) {
    std::size_t want = kBlockBytes - size_;
    if (left_ >= 0 && static_cast<unsigned long>(left_) < want) want = static_cast<std::size_t>(left_);
    const std::size_t got = want == 0 ? 0 : readinput(text_ + size_, want);
    if (left_ >= 0) left_ -= static_cast<long>(got);
    read_ += got;
    if (got < want || left_ == 0) ended_ = true;
    size_ = normalize(size_, size_ + got);
  }
}

// Shows the surveys the block's whole pieces, before the scan can change
// their bytes, with the lines the block holds.
void LineReader::surveyblock() {
  const bool start = nextstart_;
  // The line feeds are the piece ends but the cuts and a last line's end
  // without one: the bit map counts them.
  const auto cutsin = static_cast<long>(std::lower_bound(cuts_.begin(), cuts_.end(), whole_) - cuts_.begin());
  const bool lastcut = cutsin > 0 && cuts_[static_cast<std::size_t>(cutsin - 1)] == whole_ - 1;
  blocklines_ = static_cast<long>(countbits(ends_, 0, whole_)) - cutsin -
                (text_[whole_ - 1] != '\n' && !lastcut ? 1 : 0);
  nextstart_ = text_[whole_ - 1] == '\n';
  for (BlockSurvey* survey : surveys_) {
    if (survey != nullptr) survey->block(text_, whole_, offset_, lines_, start);
  }
}

char* LineReader::next(std::size_t& length) {
  // Put back the byte after the last piece only when it was overwritten: a
  // store there, where the next piece begins, would make its loads wait.
  if (covered_ != nullptr) {
    if (*covered_ != hidden_) *covered_ = hidden_;
    covered_ = nullptr;
  }
  if (at_ == whole_ && !fill()) return nullptr;
  const std::size_t end = nextbit(ends_, at_);
  char* piece = text_ + at_;
  length = end + 1 - at_;
  at_ = end + 1;
  covered_ = piece + length;
  hidden_ = *covered_;
  return piece;
}

bool LineReader::skip(long pieces) {
  while (pieces > 0) {
    if (at_ == whole_ && !fill()) return false;
    const long here = static_cast<long>(countbits(ends_, at_, whole_));
    if (here <= pieces) {
      pieces -= here;
      at_ = whole_;
      continue;
    }
    for (; pieces > 0; --pieces) at_ = nextbit(ends_, at_) + 1;
  }
  return true;
}

bool LineReader::read(char* line) {
  std::size_t length = 0;
  const char* piece = next(length);
  if (piece == nullptr) return false;
  std::memcpy(line, piece, length);
  line[length] = '\0';
  return true;
}

}  // namespace paldrune
