// The verb table: the verb objects, their verb names and their verb actions,
// as the definition pass reads them, with the look-up structures that the call
// check and the uniqueness check work from.
//
// Entries are only appended; what a later definition takes the place of is
// not removed but marked dead, and counts nowhere after that.
#ifndef PALDRUNE_VERBS_TABLE_H
#define PALDRUNE_VERBS_TABLE_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scan/chars.h"
#include "scan/rules.h"

namespace paldrune {

// The texts of a table's entries: copies that stay where they are for the
// pool's life, packed in blocks of 64 KiB (a longer text takes a block of
// its own), so that an entry holds a pointer and a length in place of a
// string of its own.
class TextPool {
 public:
  TextPool() = default;
  TextPool(TextPool&&) = default;
  TextPool& operator=(TextPool&&) = default;
  TextPool(const TextPool&) = delete;  // the entries point into this pool's blocks
  TextPool& operator=(const TextPool&) = delete;

  // A copy of `text` followed by one of `more`; "" when both are empty.
  const char* keep(std::string_view text, std::string_view more = {});

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;
  std::vector<std::unique_ptr<char[]>> blocks_;
  char* free_ = nullptr;  // the unused end of the last block of kBlock bytes
  std::size_t left_ = 0;  // its length
};

// The entries keep a file-table index, a line and an entry index in 32 bits:
// a run of more than 2^31 verbs, names or actions, or of more files, does not
// fit in memory, and a line past 2^31 - 1 (a source file of over 2 GiB of line
// ends) is kept as 2^31 - 1, as `long` holds no more on Windows either.
constexpr std::int32_t fit32(long value) {
  return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : static_cast<std::int32_t>(value);
}

// One verb object, such as takeVerb.
struct VerbEntry {
  const char* text = "";  // the name, in the table's pool
  std::int32_t file = 0;       // file-table index of the file that holds the header
  std::int32_t line = 0;       // the header's line, as an editor counts it (0 where the run counts none)
  std::int32_t earlier = -1;   // the verb before it of the same name; -1 none
  std::uint16_t length = 0;    // of the name, at most 65535 bytes (a header is read from one line piece)
  bool live = true;            // false once a replacing header has discarded it

  // The identifier as written in its header.
  std::string_view name() const { return {text, length}; }
};

// The entries of one verb in a table of entries, linked through their
// `next`: the first and the last, -1 while there is none. An index of a
// name or an action fits 32 bits, as in the action index's slots.
struct EntryChain {
  std::int32_t first = -1;
  std::int32_t last = -1;
};

// One verb name: a vocabulary word of a verb.
struct WordEntry {
  const char* text = "";  // the word, in the table's pool
  std::int32_t verb = -1;      // index in VerbTable::verbs of its verb; -1 before the first header
  std::int32_t file = 0;       // file-table index of the file of its verb line
  std::int32_t line = 0;       // that line, as an editor counts it
  std::int32_t next = -1;      // the next entry of the same verb
  std::int32_t same = -1;      // the next entry with the same word, live or not
  std::uint16_t length = 0;    // of the word, at most 65535 bytes (read from one line piece)
  bool live = true;            // false once discarded with its verb or its verb's names

  // The quoted word without its edge blanks; may be empty.
  std::string_view word() const { return {text, length}; }
};

// What a verb action is, by the line that defines it: which methods it has
// and what each takes besides the actor.
enum class ActionKind : std::uint8_t {
  doaction,  // doAction: verDo and do, on the direct object
  ioaction,  // ioAction: verDo and do take the indirect object, verIo and io
             // are the indirect object's, io takes the direct object
  // An ioAction flagged disambigDobjFirst, whose direct object is resolved
  // first: verDo takes the actor alone and verIo the direct object.
  ioaction_dobj_first,
};

// The number of arguments, the actor's included, that the method of form
// `form` of an action of kind `kind` takes; 0 where the action has no such
// method (a doAction's verIo and io).
constexpr long arguments(ActionKind kind, CallForm form) {
  switch (kind) {
    case ActionKind::doaction: return ioform(form) ? 0 : 1;
    case ActionKind::ioaction: return form == CallForm::verify_io ? 1 : 2;
    case ActionKind::ioaction_dobj_first: return form == CallForm::verify_do ? 1 : 2;
  }
  return 0;
}

// One verb action, from a doAction or ioAction line.
struct ActionEntry {
  const char* text = "";  // the name and then the preposition, in the table's pool
  std::int32_t verb = -1;      // index in VerbTable::verbs of its verb; -1 before the first header
  std::int32_t file = 0;       // file-table index of the file of its doAction or ioAction line
  std::int32_t line = 0;       // that line, as an editor counts it
  std::int32_t next = -1;      // the next entry of the same verb
  std::uint16_t length = 0;    // of the name, and of the preposition: each at most 65535 bytes,
  std::uint16_t preplength = 0;  // as both are read from one line piece
  ActionKind kind = ActionKind::doaction;
  bool live = true;  // false once discarded with its verb or redefined in it

  // The quoted action name without its edge blanks.
  std::string_view name() const { return {text, length}; }
  // An ioAction's preposition, as its parentheses hold it without their
  // edge blanks ("inPrep"); "" for a doAction and for none given.
  std::string_view preposition() const { return {text + length, preplength}; }
};

// Numbers the distinct names of a table, 0, 1, 2 and on in the order first
// seen, each kept once, through an open-addressing hash table whose slots
// are 8 bytes and whose names are packed in one pool: a look-up reads one
// slot and one name, and a number gives its name back.
class NameIds {
 public:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;

  // The number of `name`; -1 when it has none.
  long find(std::string_view name) const {
    const std::uint32_t id = slots_[slot_of(name, hash(name))].id;
    return id == kNone ? -1 : static_cast<long>(id);
  }
  // The number of `name`, giving it the next one when it has none, in which
  // case `fresh` is set.
  long insert(std::string_view name, bool& fresh) {
    const std::uint32_t h = hash(name);
    Slot& slot = slots_[slot_of(name, h)];
    fresh = slot.id == kNone;
    if (!fresh) return static_cast<long>(slot.id);
    const auto id = static_cast<std::uint32_t>(starts_.size() - 1);
    slot = Slot{h, id};
    pool_.append(name);
    starts_.push_back(static_cast<std::uint32_t>(pool_.size()));
    if (4 * starts_.size() > 3 * slots_.size()) grow();
    return static_cast<long>(id);
  }
  long insert(std::string_view name) {
    bool fresh = false;
    return insert(name, fresh);
  }
  std::string_view name(long id) const {
    const auto i = static_cast<std::size_t>(id);
    return {pool_.data() + starts_[i], starts_[i + 1] - starts_[i]};
  }
  std::size_t size() const { return starts_.size() - 1; }
  // A 64-bit hash of `name`: eight bytes at a time, each word mixed in by a
  // multiply.
  static std::uint64_t hash64(std::string_view name) {
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ name.size();
    const char* p = name.data();
    std::size_t n = name.size();
    for (; n >= 8; p += 8, n -= 8) {
      std::uint64_t w = 0;
      std::memcpy(&w, p, 8);
      h = (h ^ w) * 0xFF51AFD7ED558CCDull;
      h ^= h >> 32;
    }
    if (n > 0) {
      std::uint64_t w = 0;
      std::memcpy(&w, p, n);
      h = (h ^ w) * 0xFF51AFD7ED558CCDull;
    }
    h ^= h >> 29;
    h *= 0xC4CEB9FE1A85EC53ull;
    return h ^ (h >> 32);
  }
  // No names are to come: the room kept for more is let go.
  void shrink() {
    pool_.shrink_to_fit();
    starts_.shrink_to_fit();
  }

 private:
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t id = kNone;
  };
  static std::uint32_t hash(std::string_view name) {
    const std::uint64_t h = hash64(name);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
  }
  // The slot that holds `name`, or the free slot where it would go.
  std::size_t slot_of(std::string_view name, std::uint32_t h) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.id == kNone) return i;
      if (slot.hash != h) continue;
      const std::uint32_t start = starts_[slot.id];
      if (starts_[slot.id + 1] - start != name.size()) continue;
      if (name.empty() || std::memcmp(pool_.data() + start, name.data(), name.size()) == 0) return i;
    }
  }
  // Doubles the slots, keeping them at most three quarters full: the
  // hash in each slot turns away nearly every other name at the first look.
  void grow();

  std::vector<Slot> slots_ = std::vector<Slot>(64);  // a power of two
  std::string pool_;                                 // every name, one after the other
  std::vector<std::uint32_t> starts_ = {0};          // id -> start of its name in pool_; one more at the end
};

// How a name index compares names: byte for byte, or with ASCII letter case
// folded (A-Z as a-z). An index keeps each name by the keys of its bytes.
struct ExactKeys {
  static constexpr bool folds = false;
  static char key(char c) { return c; }
};
struct FoldedKeys {
  static constexpr bool folds = true;
  static char key(char c) { return to_lower(c); }
};

// The entries that share a name in a name index, in index order: a walk of
// the index's ring of them from the entry after the last one, the first.
class SameName {
 public:
  class iterator {
   public:
    using value_type = long;
    using difference_type = std::ptrdiff_t;
    iterator() = default;
    iterator(const std::vector<std::uint32_t>* links, std::uint32_t at, std::uint32_t last)
        : links_(links), at_(at), last_(last) {}
    long operator*() const { return static_cast<long>(at_); }
    iterator& operator++() {
      at_ = at_ == last_ ? kEnd : (*links_)[at_];
      return *this;
    }
    iterator operator++(int) {
      iterator was = *this;
      ++*this;
      return was;
    }
    bool operator==(const iterator& other) const { return at_ == other.at_; }

   private:
    const std::vector<std::uint32_t>* links_ = nullptr;
    std::uint32_t at_ = kEnd;
    std::uint32_t last_ = kEnd;
  };

  // No entries.
  SameName() = default;
  // The ring of `links` that holds entry `last`, the last of its name.
  SameName(const std::vector<std::uint32_t>& links, std::uint32_t last) : links_(&links), last_(last) {}

  iterator begin() const { return links_ == nullptr ? end() : iterator(links_, (*links_)[last_], last_); }
  iterator end() const { return iterator(links_, kEnd, last_); }

 private:
  static constexpr std::uint32_t kEnd = 0xFFFFFFFF;
  const std::vector<std::uint32_t>* links_ = nullptr;
  std::uint32_t last_ = kEnd;
};

// The entries of a table grouped by their names as `Keys` compares them,
// through an open-addressing hash table of 32-byte slots: each name's slot
// holds the lowest live entry of the name and its kind, and the name itself
// when it is short, so that a look-up reads one slot. A bit filter small
// enough to stay in the cache turns away most names that are not there, and
// the first keys and the lengths of the names it was told of (note()) let a
// caller turn away more before it hashes a text.
//
// Whether an entry is live is the table's to say: an index is told of a
// discard and asks the table's entries for the next live one.
template <class Keys>
class NameIndex {
 public:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;  // a slot that holds no name
  static constexpr std::uint32_t kDead = 0xFFFFFFFE;   // a name with no live entry
  static constexpr std::size_t kInline = 13;            // name keys held in a slot

  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t first = kEmpty;  // lowest live entry with the name; kEmpty: a free slot, kDead: none live
    std::uint32_t start = 0;       // the name's keys in pool_, when it is long
    std::uint32_t last = 0;        // the last entry with the name, live or not
    std::uint16_t length = 0;
    ActionKind kind = ActionKind::doaction;  // of the first live entry
    char keys[kInline] = {};       // the name's keys, when it is short
  };
  static_assert(sizeof(Slot) == 32);

  // FNV-1a over all 64 bits of the keys of a name: the hash of none, and the
  // step that takes one more byte.
  static constexpr std::uint64_t kHashStart = 14695981039346656037ull;
  static std::uint64_t step(std::uint64_t h, char c) { return (h ^ static_cast<unsigned char>(Keys::key(c))) * 1099511628211ull; }
  static std::uint64_t hash(std::string_view name) {
    std::uint64_t h = kHashStart;
    for (const char c : name) h = step(h, c);
    return h;
  }

  // The slot of the name whose keys are those of the `length` bytes at
  // `text`, of hash `hash`; nullptr when the index has no such name.
  const Slot* find(const char* text, std::size_t length, std::uint64_t hash) const;

  // Records that entry `index`, of kind `kind`, is named `name`, of at most
  // 65535 bytes. Entries must be added in rising index order. Returns every
  // entry with that name, in index order, the new one last (valid until the
  // next add), and sets `fresh` when the name is new to the index.
  SameName add(std::string_view name, long index, ActionKind kind, bool& fresh);

  // Entry `index` of `entries`, named `name`, is no longer live there: the
  // next live entry of the name, if any, takes its place in the look-ups.
  void discard(const std::deque<ActionEntry>& entries, std::string_view name, long index);

  // Notes the first key and the length of `name`, of which leads() and
  // length() tell.
  void note(std::string_view name) {
    if (!name.empty()) leads_[static_cast<unsigned char>(Keys::key(name[0]))] = true;
    lengths_ |= std::uint64_t{1} << std::min<std::size_t>(name.size(), 63);
  }
  // False when no noted name begins with the key of `c`.
  bool leads(char c) const { return leads_[static_cast<unsigned char>(Keys::key(c))]; }
  // False when no noted name has `length` bytes.
  bool length(std::size_t length) const { return ((lengths_ >> std::min<std::size_t>(length, 63)) & 1) != 0; }

 private:
  static constexpr std::size_t kFilterBits = 1 << 18;  // 32 KiB
  // True when the filter may hold a name of hash `hash`; false means it
  // holds none.
  bool maybe(std::uint64_t hash) const;
  // Doubles the slots, keeping them at most three quarters full.
  void grow();

  std::vector<Slot> slots_ = std::vector<Slot>(64);  // a power of two
  std::size_t used_ = 0;                             // slots that hold a name
  std::vector<std::uint64_t> filter_ = std::vector<std::uint64_t>(kFilterBits / 64);
  std::string pool_;                        // the keys of the names longer than kInline
  // entry -> the next entry with its name, the last one's going back to the
  // first: each name's entries in a ring, in index order.
  std::vector<std::uint32_t> links_;
  bool leads_[256] = {};                    // noted first keys
  std::uint64_t lengths_ = 0;               // bit n: a noted name has n bytes (bit 63: 63 or more)
};

// Finds the verb action that a call names, without walking the action table:
// the entries grouped by name. An identifier byte is one of the reading's
// (Rules::name: letters and digits in the classic reading, and the
// underscore too in the compiler reading). A name of identifier bytes alone
// can only match the whole run of identifier bytes that starts the text, so
// a call costs one look-up, and none when no such name has the run's first
// byte and length; the rare names that hold any other byte are tried by
// their lengths.
//
// Where the reading reports action names in the wrong case, a second index
// of the same kind groups the entries by their names with ASCII letter case
// folded; the classic reading neither builds nor asks it.
class ActionIndex {
 public:
  // An index for the reading `rules`: its identifier bytes, and whether it
  // keeps the folded names.
  explicit ActionIndex(const Rules& rules = kClassic) : name_(rules.name), folding_(rules.wrong_case) {}

  // Records that entry `index`, of kind `kind`, is named `name`, of at most
  // 65535 bytes (a name is read from one line piece). Entries must be added
  // in rising index order. Returns every entry with that name, in index
  // order: the earlier ones, then `index` itself; valid until the next add.
  SameName add(std::string_view name, long index, ActionKind kind);

  // The entry that a call names, with its kind and the length of its name,
  // so that a call needs no look into the action table itself.
  struct Found {
    long index = -1;  // -1 when there is none
    ActionKind kind = ActionKind::doaction;
    std::size_t length = 0;
  };

  // Lowest index among the live entries whose whole name stands at the start
  // of the NUL-terminated `text` and is followed by a byte that is not an
  // identifier byte (the terminator included).
  Found lookup(const char* text) const;

  // Lowest index among the live entries whose name equals the run of
  // identifier bytes that starts the NUL-terminated `text` when ASCII letter
  // case is ignored; -1 when there is none, or when the index keeps no
  // folded names.
  long folded(const char* text) const;

  // Entry `index` of `entries` is no longer live there: no look-up finds it
  // after this.
  void discard(const std::deque<ActionEntry>& entries, long index);

 private:
  CharSet name_;  // the identifier bytes
  NameIndex<ExactKeys> exact_;  // knows the shapes of the names of identifier bytes alone
  std::vector<std::size_t> odd_lengths_;  // distinct rising lengths of the names with another byte
  bool folding_ = false;
  NameIndex<FoldedKeys> folded_;  // every name, when kept; knows the shapes of all
};

// Doubles an open-addressing table of `slots`, a power of two, placing each
// slot that is not `free` again by its 32-bit `hash`.
template <class Slot, class Free>
void regrow(std::vector<Slot>& slots, Free free) {
  std::vector<Slot> old(slots.size() * 2);
  old.swap(slots);
  const std::size_t mask = slots.size() - 1;
  for (const Slot& slot : old) {
    if (free(slot)) continue;
    std::size_t i = slot.hash & mask;
    while (!free(slots[i])) i = (i + 1) & mask;
    slots[i] = slot;
  }
}

inline void NameIds::grow() {
  regrow(slots_, [](const Slot& slot) { return slot.id == kNone; });
}

// The last of the entries of each text, among entries added in rising
// order, through 8-byte slots keyed by the entries' own texts (`Text`
// reads one), so that a table can chain the entries of a text through the
// entries themselves: its equal verb names, or its verbs of one name.
template <class Entry, std::string_view (Entry::*Text)() const>
class LastOfText {
 public:
  // Entry `index` of `entries` is now the last of its text: the entry that
  // was, or -1 for a text new to the table.
  long add(const std::deque<Entry>& entries, long index);
  // The last entry of `text`; -1 when there is none.
  long last(const std::deque<Entry>& entries, std::string_view text) const;

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t last = kEmpty;  // kEmpty: a free slot
  };
  // The slot of `text`, or the free slot where it would go.
  std::size_t slot_of(const std::deque<Entry>& entries, std::string_view text, std::uint32_t hash) const;

  std::vector<Slot> slots_ = std::vector<Slot>(64);  // a power of two, at most three quarters full
  std::size_t used_ = 0;                             // slots that hold a text
};

// The three tables and their look-up structures, kept in step: entries are
// added and discarded only through these methods, and the index of an entry
// is its place in its table. The entries are read directly.
class VerbTable {
 public:
  VerbTable() = default;
  // A table for the reading `rules`, whose action index follows its rules.
  explicit VerbTable(const Rules& rules) : actionindex(rules) {}

  // Appends the verb object `name`, whose header is at line `line` of file
  // entry `file`; returns its index.
  long addverb(std::string_view name, long file, long line = 0);
  // Appends the verb name `word` of verb `verb` (-1 before the first
  // header), from line `line` of file entry `file`; returns its index.
  long addword(std::string_view word, long verb, long file = 0, long line = 0);
  // Appends the verb action `name` of kind `kind` of verb `verb`, from line
  // `line` of file entry `file`, with the preposition `preposition` of an
  // ioAction. Returns every entry with that name, in index order, the new
  // one last; valid until the next add.
  SameName addaction(std::string_view name, ActionKind kind, long verb, long file = 0, long line = 0,
                     std::string_view preposition = {});

  // Marks every live verb named `name` dead, with its verb names and its
  // verb actions.
  void discardverbs(std::string_view name);
  // The last live verb named `name`; -1 when there is none.
  long liveverb(std::string_view name) const;
  // Marks the verb names of verb `verb` dead.
  void discardnames(long verb);
  // Marks action entry `index` dead.
  void discardaction(long index);

  std::deque<VerbEntry> verbs;      // the verb objects
  std::deque<WordEntry> words;      // the verb names
  std::deque<ActionEntry> actions;  // the verb actions
  ActionIndex actionindex;          // the actions by their names

 private:
  TextPool text_;  // the entries' names, words and prepositions
  // The last verb name of each word (equal ones chained forward through
  // WordEntry::same) and the last verb of each name (earlier ones chained
  // back through VerbEntry::earlier).
  LastOfText<WordEntry, &WordEntry::word> lastword_;
  LastOfText<VerbEntry, &VerbEntry::name> lastverb_;
  // The verb names and the actions of each verb, by its index + 1 (0 holds
  // those read before the first header), chained through the entries, so
  // that a discard touches only its own.
  struct Owned {
    EntryChain words;
    EntryChain actions;
  };
  std::deque<Owned> owned_ = std::deque<Owned>(1);
};

}  // namespace paldrune

#endif
