/*
 * Keeps the verbs, verb names and actions as append-only tables, with hash indexes beside them for
 * finding entries by name. VerbTable is the entry point: each add appends to a table, feeds its
 * index and links the entry into its verb's chain, and a discard walks those chains and marks
 * entries dead. ActionIndex answers which live action a piece of call text names, and WordGroups
 * lists later entries of an equal word through the numbers that NameIds gives out. An entry's
 * index is shared by its table and its look-up structure, so entries must go in by rising index.
 */
#include "verbs/table.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "scan/chars.h"

namespace paldrune {

namespace {

// FNV-1a over all 64 bits, for the action slots and their filter: the hash
// of no bytes, and the step that takes one more.
constexpr std::uint64_t kHashStart = 14695981039346656037ull;
// The cast matters where char is signed: a byte of 0x80 or more would otherwise be sign-extended
// and change the upper 56 bits of the hash too.
inline std::uint64_t hashstep(std::uint64_t h, char c) { return (h ^ static_cast<unsigned char>(c)) * 1099511628211ull; }

// ActionIndex::lookup() builds this same hash inline while it scans, so the start value and the
// step must stay identical in both, or stored names are no longer found. foldhash64() and
// ActionIndex::folded() are tied in the same way.
std::uint64_t namehash64(std::string_view name) {
  std::uint64_t h = kHashStart;
  for (const char c : name) h = hashstep(h, c);
  return h;
}

// The same, with the high half folded into the low bits that pick the slot.
std::uint32_t namehash(std::string_view name) {
  const std::uint64_t h = namehash64(name);
  return static_cast<std::uint32_t>(h ^ (h >> 32));
}

// namehash64() over the name with A-Z made a-z, for the folded names.
std::uint64_t foldhash64(std::string_view name) {
  std::uint64_t h = kHashStart;
  for (const char c : name) h = hashstep(h, to_lower(c));
  return h;
}

// Doubles an open-addressing table of `slots`, a power of two, placing each
// slot that holds a name again by its 32-bit hash.
template <class Slot, class Free>
void regrow(std::vector<Slot>& slots, Free free) {
  // Default-constructed slots are free, so after the swap the table starts out empty. Names are
  // distinct already, so re-placing compares none; pool offsets and group numbers are copied
  // unchanged. Pointers and references to slots do not survive this.
  std::vector<Slot> old(slots.size() * 2);
  old.swap(slots);
  const std::size_t mask = slots.size() - 1;
  for (const Slot& slot : old) {
    // A slot marked kDead is not free and is carried over, so its name can still be found and
    // revived by a later add.
    if (free(slot)) continue;
    std::size_t i = slot.hash & mask;
    while (!free(slots[i])) i = (i + 1) & mask;
    slots[i] = slot;
  }
}

}  // namespace

// Linear probing that ends at the name or at the first free slot, so at least one slot must be
// free; grow() sees to that. The stored hash is compared first, which spares most reads of the
// pool. The name's length is the distance to the next start, which is why starts_ holds one
// element more than there are names.
std::size_t NameIds::slot_of(std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.id == kEmpty) return i;
    if (slot.hash != hash) continue;
    const std::size_t start = starts_[slot.id];
    if (starts_[slot.id + 1] - start == name.size() && pool_.compare(start, name.size(), name) == 0) return i;
  }
}

long NameIds::find(std::string_view name) const {
  const std::uint32_t id = slots_[slot_of(name, namehash(name))].id;
  return id == kEmpty ? -1 : static_cast<long>(id);
}

long NameIds::insert(std::string_view name, bool& fresh) {
  const std::uint32_t hash = namehash(name);
  Slot& slot = slots_[slot_of(name, hash)];
  fresh = slot.id == kEmpty;
  if (!fresh) return static_cast<long>(slot.id);
  // starts_ has one element more than there are names, so its size less 1 is the next unused
  // number.
  const std::uint32_t id = static_cast<std::uint32_t>(starts_.size() - 1);
  slot = Slot{hash, id};
  pool_.append(name);
  starts_.push_back(pool_.size());
  // Growing comes last because `slot` refers into slots_, which grow() replaces. starts_.size() is
  // the name count plus 1: with 64 slots the 32nd name makes it 33, and 66 > 64 doubles the table
  // to 128.
  if (2 * starts_.size() > slots_.size()) grow();
  return static_cast<long>(id);
}

void NameIds::grow() {
  regrow(slots_, [](const Slot& slot) { return slot.id == kEmpty; });
}

ActionIndex::ActionIndex(const Rules& rules) : name_(rules.name), folding_(rules.wrong_case) {
  // Without folding the fold tables stay empty, and a probe into them would compute its mask from
  // size 0. Each use of them is therefore guarded by folding_.
  if (folding_) {
    fold_slots_.resize(64);
    fold_filter_.resize(kFilterBits / 64);
  }
}

// A name passes when both its bits are set, so other names can let an absent one through, but a
// marked name is never refused. Bits are not cleared on a discard; a dead name still passes and is
// sorted out by its slot.
bool ActionIndex::maybe(const std::vector<std::uint64_t>& filter, std::uint64_t hash) {
  // Two bits of the filter for each name, from the low and the high half.
  const std::size_t a = hash % kFilterBits;
  // kFilterBits is 2^18, so the first bit comes from hash bits 0 to 17 and this one from bits 40
  // to 57, which do not overlap. mark() must choose the same two.
  const std::size_t b = (hash >> 40) % kFilterBits;
  return ((filter[a / 64] >> (a % 64)) & (filter[b / 64] >> (b % 64)) & 1) != 0;
}

void ActionIndex::mark(std::vector<std::uint64_t>& filter, std::uint64_t hash) {
  for (const std::size_t bit : {static_cast<std::size_t>(hash % kFilterBits), static_cast<std::size_t>((hash >> 40) % kFilterBits)}) {
    filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
  }
}

// Finds a name whether or not a live entry is left: the slot returned may have `first` at kDead,
// which callers have to check. The pointer holds until the slots are next regrown.
const ActionIndex::Slot* ActionIndex::named(std::string_view name, std::uint64_t hash) const {
  if (!maybe(filter_, hash)) return nullptr;
  // The plain low half picks the slot here, not the folded value of namehash(); place() stores the
  // same half.
  const std::uint32_t h = static_cast<std::uint32_t>(hash);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& slot = slots_[i];
    if (slot.first == kEmpty) return nullptr;
    if (slot.hash != h || slot.length != name.size()) continue;
    const char* bytes = name.size() <= kInline ? slot.bytes : pool_.data() + slot.start;
    if (std::memcmp(bytes, name.data(), name.size()) == 0) return &slot;
  }
}

// The name must not be in the table yet, as nothing here looks for a duplicate. `group` is the
// position in entries_ that the caller fills right afterwards.
void ActionIndex::place(std::string_view name, std::uint64_t hash, long first, char kind, bool disambig,
                        std::size_t group) {
  mark(filter_, hash);
  Slot slot;
  slot.hash = static_cast<std::uint32_t>(hash);
  slot.first = static_cast<std::uint32_t>(first);
  slot.length = static_cast<std::uint16_t>(name.size());
  slot.disambig = disambig ? 1 : 0;
  slot.kind = kind;
  slot.group = static_cast<std::uint32_t>(group);
  if (name.size() <= kInline) {
    std::memcpy(slot.bytes, name.data(), name.size());
  } else {
    slot.start = static_cast<std::uint32_t>(pool_.size());
    pool_.append(name);
  }
  const std::size_t mask = slots_.size() - 1;
  std::size_t i = slot.hash & mask;
  while (slots_[i].first != kEmpty) i = (i + 1) & mask;
  slots_[i] = slot;
  // used_ counts dead names too, since their slots stay taken. With 64 slots the 48th name still
  // fits (192 is not above 192) and the 49th doubles the table.
  if (4 * ++used_ > 3 * slots_.size()) grow();
}

void ActionIndex::grow() {
  regrow(slots_, [](const Slot& slot) { return slot.first == kEmpty; });
}

// Only `text` is lowered while comparing, because fold_pool_ holds names already folded; `hash`
// must come from the folded bytes as well.
const ActionIndex::FoldSlot* ActionIndex::foldnamed(const char* text, std::size_t length, std::uint32_t hash) const {
  const std::size_t mask = fold_slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    const FoldSlot& slot = fold_slots_[i];
    if (slot.first == kEmpty) return nullptr;
    if (slot.hash != hash || slot.length != length) continue;
    const char* folded = fold_pool_.data() + slot.start;
    std::size_t k = 0;
    while (k < length && to_lower(text[k]) == folded[k]) ++k;
    if (k == length) return &slot;
  }
}

void ActionIndex::addfolded(std::string_view name, long index) {
  const std::uint64_t hash = foldhash64(name);
  const std::uint32_t h = static_cast<std::uint32_t>(hash);
  if (const FoldSlot* found = foldnamed(name.data(), name.size(), h)) {
    FoldSlot* slot = const_cast<FoldSlot*>(found);
    // When every earlier entry of this folded name is dead, the new one becomes the first;
    // otherwise the earlier live one has the lower index and stays.
    if (slot->first == kDead) slot->first = static_cast<std::uint32_t>(index);
    fold_entries_[slot->group].push_back(index);
    return;
  }
  mark(fold_filter_, hash);
  if (!name.empty()) fold_leads_[static_cast<unsigned char>(to_lower(name[0]))] = true;
  // Lengths from 63 up share bit 63, which also keeps the shift below the word's 64 bits: a name
  // of 70 bytes sets bit 63.
  fold_lengths_ |= std::uint64_t{1} << std::min<std::size_t>(name.size(), 63);
  FoldSlot slot;
  slot.hash = h;
  slot.first = static_cast<std::uint32_t>(index);
  slot.start = static_cast<std::uint32_t>(fold_pool_.size());
  slot.length = static_cast<std::uint32_t>(name.size());
  slot.group = static_cast<std::uint32_t>(fold_entries_.size());
  for (const char c : name) fold_pool_ += to_lower(c);
  fold_entries_.push_back({index});
  const std::size_t mask = fold_slots_.size() - 1;
  std::size_t i = h & mask;
  while (fold_slots_[i].first != kEmpty) i = (i + 1) & mask;
  fold_slots_[i] = slot;
  if (4 * ++fold_used_ > 3 * fold_slots_.size()) {
    regrow(fold_slots_, [](const FoldSlot& s) { return s.first == kEmpty; });
  }
}

// A known name joins its group and, if dead, its slot is revived with the new entry's kind and
// flag. A new name gets a slot and a group, and is registered either by its first byte and length
// or, when it holds a byte outside the identifier set, by its length in odd_lengths_. lookup()
// finds it only through that registration.
const std::vector<long>& ActionIndex::add(std::string_view name, long index, char kind, bool disambig) {
  const std::uint64_t hash = namehash64(name);
  if (entry_.size() <= static_cast<std::size_t>(index)) entry_.resize(static_cast<std::size_t>(index) + 1);
  entry_[static_cast<std::size_t>(index)] = Entry{kind, disambig, true};
  if (folding_) addfolded(name, index);
  if (const Slot* found = named(name, hash)) {
    Slot* slot = const_cast<Slot*>(found);
    if (slot->first == kDead) {
      slot->first = static_cast<std::uint32_t>(index);
      slot->kind = kind;
      slot->disambig = disambig ? 1 : 0;
    }
    auto& entries = entries_[slot->group];
    entries.push_back(index);
    return entries;
  }
  place(name, hash, index, kind, disambig, entries_.size());
  bool odd = false;
  for (const char c : name) odd = odd || !name_.has(c);
  if (odd) {
    // Each length once: a look-up tries every name of a length with one probe.
    const auto at = std::lower_bound(odd_lengths_.begin(), odd_lengths_.end(), name.size());
    if (at == odd_lengths_.end() || *at != name.size()) odd_lengths_.insert(at, name.size());
  } else {
    // An empty name has no first byte and sets only bit 0 of lengths_; lookup() skips the
    // first-byte test for an empty run to match.
    if (!name.empty()) leads_[static_cast<unsigned char>(name[0])] = true;
    lengths_ |= std::uint64_t{1} << std::min<std::size_t>(name.size(), 63);
  }
  entries_.push_back({index});
  return entries_.back();
}

ActionIndex::Found ActionIndex::lookup(const char* text) const {
  // The run of identifier bytes, and its hash as namehash64() makes it, in
  // one loop.
  std::size_t run = 0;
  std::uint64_t hash = kHashStart;
  for (char c; name_.has(c = text[run]); ++run) hash = hashstep(hash, c);
  const Slot* best = nullptr;
  if (((lengths_ >> std::min<std::size_t>(run, 63)) & 1) != 0 && (run == 0 || leads_[static_cast<unsigned char>(text[0])])) {
    best = named(std::string_view(text, run), hash);
  }
  std::size_t known = run;  // text[0, known) holds no terminator
  for (const std::size_t length : odd_lengths_) {
    while (known < length && text[known] != '\0') ++known;
    if (known < length) break;  // the text is shorter than this name and every later one
    if (name_.has(text[length])) continue;
    const std::string_view name(text, length);
    const Slot* found = named(name, namehash64(name));
    // The lowest index wins, not the longest name. With "take" as entry 2 and "take-all" as entry
    // 5, the text "take-all(x)" first yields entry 2 from its run, and 5 does not replace it. A
    // dead `best` gives way to a live name, because kDead is larger than a live index.
    if (found != nullptr && found->first != kDead && (best == nullptr || found->first < best->first)) best = found;
  }
  if (best == nullptr || best->first == kDead) return Found{};
  return Found{static_cast<long>(best->first), best->kind, best->length, best->disambig != 0};
}

long ActionIndex::folded(const char* text) const {
  if (!folding_) return -1;
  // Most texts are turned away by their first byte or their length before
  // the filter is asked.
  const char lead = text[0];
  // A text that starts with no identifier byte has an empty run, which only an empty name can
  // match, hence the test of bit 0.
  if (name_.has(lead) ? !fold_leads_[static_cast<unsigned char>(to_lower(lead))] : (fold_lengths_ & 1) == 0) return -1;
  std::size_t run = 0;
  std::uint64_t hash = kHashStart;
  for (char c; name_.has(c = text[run]); ++run) hash = hashstep(hash, to_lower(c));
  if (((fold_lengths_ >> std::min<std::size_t>(run, 63)) & 1) == 0 || !maybe(fold_filter_, hash)) return -1;
  const FoldSlot* slot = foldnamed(text, run, static_cast<std::uint32_t>(hash));
  if (slot == nullptr || slot->first == kDead) return -1;
  return static_cast<long>(slot->first);
}

// Entries are in rising order, so the first hit is the lowest. Looking only past `index` is enough
// because callers pass the entry that was the first live one.
std::uint32_t ActionIndex::nextlive(const std::vector<long>& entries, long index) const {
  for (const long e : entries) {
    if (e > index && entry_[static_cast<std::size_t>(e)].live) return static_cast<std::uint32_t>(e);
  }
  return kDead;
}

void ActionIndex::discard(std::string_view name, long index) {
  const Slot* found = named(name, namehash64(name));
  if (found == nullptr || static_cast<std::size_t>(index) >= entry_.size()) return;
  // The flag is cleared even when the entry is not its name's first. With entries 3, 7 and 9 of
  // one name, discarding 7 changes only this flag; discarding 3 later skips 7 and makes 9 the
  // first.
  entry_[static_cast<std::size_t>(index)].live = false;
  if (folding_) {
    const std::uint32_t hash = static_cast<std::uint32_t>(foldhash64(name));
    FoldSlot* slot = const_cast<FoldSlot*>(foldnamed(name.data(), name.size(), hash));
    // The folded group can join several spellings, so its first entry may differ from that of the
    // exact name and is moved on separately.
    if (slot != nullptr && slot->first == static_cast<std::uint32_t>(index)) {
      slot->first = nextlive(fold_entries_[slot->group], index);
    }
  }
  Slot* slot = const_cast<Slot*>(found);
  if (slot->first != static_cast<std::uint32_t>(index)) return;
  // The next live entry of the name is the first now; its slot stays taken.
  slot->first = nextlive(entries_[slot->group], index);
  // kDead is no index, so this return must come before entry_ is read with it.
  if (slot->first == kDead) return;
  const Entry& entry = entry_[slot->first];
  slot->kind = entry.kind;
  slot->disambig = entry.disambig ? 1 : 0;
}

void WordGroups::add(const std::string& word, long index) {
  bool fresh = false;
  const long id = words_.insert(word, fresh);
  if (fresh) groups_.emplace_back();
  auto& group = groups_[static_cast<std::size_t>(id)];
  // Rising order is essential: a lower index would make this resize cut off entries recorded
  // before. Skipped indexes get -1 and must not be passed to later_begin() or later_end().
  group_.resize(static_cast<std::size_t>(index) + 1, -1);
  position_.resize(static_cast<std::size_t>(index) + 1, -1);
  group_[static_cast<std::size_t>(index)] = id;
  position_[static_cast<std::size_t>(index)] = static_cast<long>(group.size());
  group.push_back(index);
}

// With one word at entries 0, 4 and 9, entry 4 has position 1, so the range starts at 9; for entry
// 9 it is empty. Dead entries stay in the groups, so a caller has to check `live` itself.
std::vector<long>::const_iterator WordGroups::later_begin(long index) const {
  const auto& group = groups_[static_cast<std::size_t>(group_[static_cast<std::size_t>(index)])];
  return group.begin() + position_[static_cast<std::size_t>(index)] + 1;
}

std::vector<long>::const_iterator WordGroups::later_end(long index) const {
  return groups_[static_cast<std::size_t>(group_[static_cast<std::size_t>(index)])].end();
}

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

long VerbTable::addverb(std::string name, long file) {
  vname.push_back(VerbEntry{std::move(name), file});
  // Verb v owns owned_[v + 1], so this must grow with vname for later words and actions of the
  // verb to have a place.
  owned_.emplace_back();
  return ++lastverb_;
}

long VerbTable::addword(std::string word, long verb, long file, long line) {
  const long index = lastword_ + 1;
  // The index has to read the word before the next line moves it into the table.
  words.add(word, index);
  vword.push_back(WordEntry{std::move(word), verb, file, line});
  link(vword, owned_[static_cast<std::size_t>(verb + 1)].words, index);
  return ++lastword_;
}

const std::vector<long>& VerbTable::addaction(std::string_view name, char kind, long verb, bool disambig, long file,
                                              long line) {
  const long index = lastact_ + 1;
  // `same` refers into the action index, which the appends below do not touch, so it is still
  // valid when returned.
  const std::vector<long>& same = actions.add(name, index, kind, disambig);
  vact.push_back(ActionEntry{std::string(name), verb, file, line, kind, disambig});
  link(vact, owned_[static_cast<std::size_t>(verb + 1)].actions, index);
  ++lastact_;
  return same;
}

// Goes through all verbs, as several live ones may share the name. Words and actions read before
// the first header belong to no verb and are left alone.
void VerbTable::discardverbs(std::string_view name) {
  for (long v = 0; v <= lastverb(); ++v) {
    VerbEntry& entry = vname[static_cast<std::size_t>(v)];
    if (!entry.live || entry.name != name) continue;
    entry.live = false;
    discardnames(v);
    for (long a = owned_[static_cast<std::size_t>(v + 1)].actions.first; a >= 0; a = vact[static_cast<std::size_t>(a)].next) {
      discardaction(a);
    }
  }
}

void VerbTable::discardnames(long verb) {
  for (long w = owned_[static_cast<std::size_t>(verb + 1)].words.first; w >= 0; w = vword[static_cast<std::size_t>(w)].next) {
    vword[static_cast<std::size_t>(w)].live = false;
  }
}

void VerbTable::discardaction(long index) {
  ActionEntry& act = vact[static_cast<std::size_t>(index)];
  // Chains keep their dead entries, so discarding a verb can reach an action that was discarded on
  // its own earlier.
  if (!act.live) return;
  act.live = false;
  // The index must hear of it too, or lookup() would go on returning an entry that the table holds
  // as dead.
  actions.discard(act.name, index);
}

}  // namespace paldrune
