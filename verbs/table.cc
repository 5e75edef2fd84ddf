#include "verbs/table.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "scan/chars.h"

namespace paldrune {

namespace {

// The hash of a name for LastOfText: NameIndex's, with the high half folded
// into the low bits that pick the slot.
std::uint32_t namehash(std::string_view name) {
  const std::uint64_t h = NameIndex<ExactKeys>::hash(name);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

}  // namespace

namespace {

// A block of `size` bytes left as they are (what the library's
// make_unique_for_overwrite makes, where it has it).
std::unique_ptr<char[]> block(std::size_t size) { return std::unique_ptr<char[]>(new char[size]); }

}  // namespace

const char* TextPool::keep(std::string_view text, std::string_view more) {
  const std::size_t size = text.size() + more.size();
  if (size == 0) return "";  // a text is never null: it may go to memcmp
  char* kept = nullptr;
  if (size > kBlock / 4) {
    // A long text takes a block of its own, and the last block's free end
    // stays for the next short ones.
    blocks_.push_back(block(size));
    kept = blocks_.back().get();
  } else {
    if (size > left_) {
      blocks_.push_back(block(kBlock));
      free_ = blocks_.back().get();
      left_ = kBlock;
    }
    kept = free_;
    free_ += size;
    left_ -= size;
  }
  if (!text.empty()) std::memcpy(kept, text.data(), text.size());
  if (!more.empty()) std::memcpy(kept + text.size(), more.data(), more.size());
  return kept;
}

template <class Keys>
bool NameIndex<Keys>::maybe(std::uint64_t hash) const {
  // Two bits of the filter for each name, from the low and the high half.
  const std::size_t a = hash % kFilterBits;
  const std::size_t b = (hash >> 40) % kFilterBits;
  return ((filter_[a / 64] >> (a % 64)) & (filter_[b / 64] >> (b % 64)) & 1) != 0;
}

template <class Keys>
const typename NameIndex<Keys>::Slot* NameIndex<Keys>::find(const char* text, std::size_t length,
                                                             std::uint64_t hash) const {
  if (!maybe(hash)) return nullptr;
  const std::uint32_t h = static_cast<std::uint32_t>(hash);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.first == kEmpty) return nullptr;
    if (slot.hash != h || slot.length != length) continue;
    const char* keys = length <= kInline ? slot.keys : pool_.data() + slot.start;
    if constexpr (Keys::folds) {
      std::size_t k = 0;
      while (k < length && Keys::key(text[k]) == keys[k]) ++k;
      if (k == length) return &slot;
    } else {
      if (std::memcmp(keys, text, length) == 0) return &slot;
    }
  }
}

template <class Keys>
SameName NameIndex<Keys>::add(std::string_view name, long index, ActionKind kind, bool& fresh) {
  const std::uint64_t hash = NameIndex::hash(name);
  const auto entry = static_cast<std::uint32_t>(index);
  if (links_.size() <= entry) links_.resize(std::size_t{entry} + 1, kEmpty);
  if (const Slot* found = find(name.data(), name.size(), hash)) {
    fresh = false;
    Slot* slot = const_cast<Slot*>(found);
    if (slot->first == kDead) {
      slot->first = entry;
      slot->kind = kind;
    }
    // Into the ring after the last entry, before the first.
    links_[entry] = links_[slot->last];
    links_[slot->last] = entry;
    slot->last = entry;
    return SameName(links_, entry);
  }
  fresh = true;
  // Two bits of the filter for each name, as maybe() reads them.
  for (const std::size_t bit : {static_cast<std::size_t>(hash % kFilterBits), static_cast<std::size_t>((hash >> 40) % kFilterBits)}) {
    filter_[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
  Slot slot;
  slot.hash = static_cast<std::uint32_t>(hash);
  slot.first = entry;
  slot.length = static_cast<std::uint16_t>(name.size());
  slot.kind = kind;
  slot.last = entry;
  if (name.size() <= kInline) {
    for (std::size_t k = 0; k < name.size(); ++k) slot.keys[k] = Keys::key(name[k]);
  } else {
    slot.start = static_cast<std::uint32_t>(pool_.size());
    for (const char c : name) pool_ += Keys::key(c);
  }
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = slot.hash & mask;
  while (slots_[i].first != kEmpty) i = (i + 1) & mask;
  slots_[i] = slot;
  if (4 * ++used_ > 3 * slots_.size()) grow();
  links_[entry] = entry;  // a ring of one
  return SameName(links_, entry);
}

template <class Keys>
void NameIndex<Keys>::grow() {
  regrow(slots_, [](const Slot& slot) { return slot.first == kEmpty; });
}

template <class Keys>
void NameIndex<Keys>::discard(const std::deque<ActionEntry>& entries, std::string_view name, long index) {
  Slot* slot = const_cast<Slot*>(find(name.data(), name.size(), hash(name)));
  if (slot == nullptr || slot->first != static_cast<std::uint32_t>(index)) return;
  // The next live entry of the name is the first now; its slot stays taken.
  slot->first = kDead;
  // The later entries of the name follow it in the ring, up to the first.
  for (std::uint32_t e = links_[static_cast<std::size_t>(index)]; e > static_cast<std::uint32_t>(index); e = links_[e]) {
    const ActionEntry& entry = entries[e];
    if (entry.live) {
      slot->first = e;
      slot->kind = entry.kind;
      break;
    }
  }
}

template class NameIndex<ExactKeys>;
template class NameIndex<FoldedKeys>;

SameName ActionIndex::add(std::string_view name, long index, ActionKind kind) {
  bool fresh = false;
  if (folding_) {
    folded_.add(name, index, kind, fresh);
    if (fresh) folded_.note(name);
  }
  const SameName same = exact_.add(name, index, kind, fresh);
  if (!fresh) return same;
  bool odd = false;
  for (const char c : name) odd = odd || !name_.has(c);
  if (odd) {
    // Each length once: a look-up tries every name of a length with one probe.
    const auto at = std::lower_bound(odd_lengths_.begin(), odd_lengths_.end(), name.size());
    if (at == odd_lengths_.end() || *at != name.size()) odd_lengths_.insert(at, name.size());
  } else {
    exact_.note(name);
  }
  return same;
}

ActionIndex::Found ActionIndex::lookup(const char* text) const {
  using Exact = NameIndex<ExactKeys>;
  // The run of identifier bytes, and its hash as Exact::hash() makes it, in
  // one loop.
  std::size_t run = 0;
  std::uint64_t hash = Exact::kHashStart;
  for (char c; name_.has(c = text[run]); ++run) hash = Exact::step(hash, c);
  const Exact::Slot* best = nullptr;
  if (exact_.length(run) && (run == 0 || exact_.leads(text[0]))) best = exact_.find(text, run, hash);
  std::size_t known = run;  // text[0, known) holds no terminator
  for (const std::size_t length : odd_lengths_) {
    while (known < length && text[known] != '\0') ++known;
    if (known < length) break;  // the text is shorter than this name and every later one
    if (name_.has(text[length])) continue;
    const Exact::Slot* found = exact_.find(text, length, Exact::hash(std::string_view(text, length)));
    if (found != nullptr && found->first != Exact::kDead && (best == nullptr || found->first < best->first)) best = found;
  }
  if (best == nullptr || best->first == Exact::kDead) return Found{};
  return Found{static_cast<long>(best->first), best->kind, best->length};
}

long ActionIndex::folded(const char* text) const {
  using Folded = NameIndex<FoldedKeys>;
  if (!folding_) return -1;
  // Most texts are turned away by their first byte or their length before
  // the filter is asked.
  const char lead = text[0];
  if (name_.has(lead) ? !folded_.leads(lead) : !folded_.length(0)) return -1;
  std::size_t run = 0;
  std::uint64_t hash = Folded::kHashStart;
  for (char c; name_.has(c = text[run]); ++run) hash = Folded::step(hash, c);
  if (!folded_.length(run)) return -1;
  const Folded::Slot* slot = folded_.find(text, run, hash);
  if (slot == nullptr || slot->first == Folded::kDead) return -1;
  return static_cast<long>(slot->first);
}

void ActionIndex::discard(const std::deque<ActionEntry>& entries, long index) {
  const std::string_view name = entries[static_cast<std::size_t>(index)].name();
  if (folding_) folded_.discard(entries, name, index);
  exact_.discard(entries, name, index);
}

template <class Entry, std::string_view (Entry::*Text)() const>
std::size_t LastOfText<Entry, Text>::slot_of(const std::deque<Entry>& entries, std::string_view text,
                                            std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.last == kEmpty || (slot.hash == hash && (entries[slot.last].*Text)() == text)) return i;
  }
}

template <class Entry, std::string_view (Entry::*Text)() const>
long LastOfText<Entry, Text>::add(const std::deque<Entry>& entries, long index) {
  const std::string_view text = (entries[static_cast<std::size_t>(index)].*Text)();
  const std::uint32_t hash = namehash(text);
  Slot& slot = slots_[slot_of(entries, text, hash)];
  const long was = slot.last == kEmpty ? -1 : static_cast<long>(slot.last);
  slot = Slot{hash, static_cast<std::uint32_t>(index)};
  if (was < 0 && 4 * ++used_ > 3 * slots_.size()) regrow(slots_, [](const Slot& s) { return s.last == kEmpty; });
  return was;
}

template <class Entry, std::string_view (Entry::*Text)() const>
long LastOfText<Entry, Text>::last(const std::deque<Entry>& entries, std::string_view text) const {
  const Slot& slot = slots_[slot_of(entries, text, namehash(text))];
  return slot.last == kEmpty ? -1 : static_cast<long>(slot.last);
}

template class LastOfText<WordEntry, &WordEntry::word>;
template class LastOfText<VerbEntry, &VerbEntry::name>;

namespace {

// Appends entry `index` of `entries` to the chain `chain`.
template <class Entries>
void link(Entries& entries, EntryChain& chain, long index) {
  // The new entry's own `next` is left at -1, which ends a walk along the chain.
  if (chain.last >= 0) {
    entries[static_cast<std::size_t>(chain.last)].next = static_cast<std::int32_t>(index);
  } else {
    chain.first = static_cast<std::int32_t>(index);
  }
  chain.last = static_cast<std::int32_t>(index);
}

}  // namespace

long VerbTable::addverb(std::string_view name, long file, long line) {
  VerbEntry entry;
  entry.text = text_.keep(name);
  entry.length = static_cast<std::uint16_t>(name.size());
  entry.file = fit32(file);
  entry.line = fit32(line);
  verbs.push_back(entry);
  owned_.emplace_back();
  const long index = static_cast<long>(verbs.size()) - 1;
  verbs.back().earlier = static_cast<std::int32_t>(lastverb_.add(verbs, index));
  return index;
}

long VerbTable::addword(std::string_view word, long verb, long file, long line) {
  const long index = static_cast<long>(words.size());
  WordEntry entry;
  entry.text = text_.keep(word);
  entry.length = static_cast<std::uint16_t>(word.size());
  entry.verb = fit32(verb);
  entry.file = fit32(file);
  entry.line = fit32(line);
  words.push_back(entry);
  if (const long was = lastword_.add(words, index); was >= 0) words[static_cast<std::size_t>(was)].same = static_cast<std::int32_t>(index);
  link(words, owned_[static_cast<std::size_t>(verb + 1)].words, index);
  return index;
}

SameName VerbTable::addaction(std::string_view name, ActionKind kind, long verb, long file, long line,
                              std::string_view preposition) {
  const long index = static_cast<long>(actions.size());
  const SameName same = actionindex.add(name, index, kind);
  ActionEntry entry;
  entry.text = text_.keep(name, preposition);
  entry.length = static_cast<std::uint16_t>(name.size());
  entry.preplength = static_cast<std::uint16_t>(preposition.size());
  entry.verb = fit32(verb);
  entry.file = fit32(file);
  entry.line = fit32(line);
  entry.kind = kind;
  actions.push_back(entry);
  link(actions, owned_[static_cast<std::size_t>(verb + 1)].actions, index);
  return same;
}

long VerbTable::liveverb(std::string_view name) const {
  long v = lastverb_.last(verbs, name);
  while (v >= 0 && !verbs[static_cast<std::size_t>(v)].live) v = verbs[static_cast<std::size_t>(v)].earlier;
  return v;
}

void VerbTable::discardverbs(std::string_view name) {
  // The verbs of the name, last first; a discarded one stays dead, so the
  // walk stops at the first dead one, before which all are dead too.
  for (long at = liveverb(name); at >= 0; at = verbs[static_cast<std::size_t>(at)].earlier) {
    VerbEntry& entry = verbs[static_cast<std::size_t>(at)];
    if (!entry.live) break;
    const std::size_t v = static_cast<std::size_t>(at);
    entry.live = false;
    discardnames(static_cast<long>(v));
    for (long a = owned_[v + 1].actions.first; a >= 0; a = actions[static_cast<std::size_t>(a)].next) {
      discardaction(a);
    }
  }
}

void VerbTable::discardnames(long verb) {
  for (long w = owned_[static_cast<std::size_t>(verb + 1)].words.first; w >= 0; w = words[static_cast<std::size_t>(w)].next) {
    words[static_cast<std::size_t>(w)].live = false;
  }
}

void VerbTable::discardaction(long index) {
  ActionEntry& action = actions[static_cast<std::size_t>(index)];
  if (!action.live) return;
  action.live = false;
  actionindex.discard(actions, index);
}

}  // namespace paldrune
