// The verb table: the verb objects, their verb names and their verb actions,
// as the definition pass reads them, with the look-up structures that the call
// check and the uniqueness check work from.
//
// Entries are only appended; what a later definition takes the place of is
// not removed but marked dead, and counts nowhere after that. Each table has
// a last index, -1 while it is empty; the routines that append take the
// current last index and return the new one.
#ifndef PALDRUNE_VERBS_TABLE_H
#define PALDRUNE_VERBS_TABLE_H

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "scan/rules.h"

namespace paldrune {

// One verb object, such as takeVerb.
struct VerbEntry {
  std::string name;  // identifier as written in its header
  long file;         // file-table index of the file that holds the header
  bool live = true;  // false once a replacing header has discarded it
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
  std::string word;  // the quoted word without its edge blanks; may be empty
  long verb;         // index in vname of its verb; -1 before the first header
  long file = 0;     // file-table index of the file of its verb line
  long line = 0;     // that line, as an editor counts it
  bool live = true;  // false once discarded with its verb or its verb's names
  std::int32_t next = -1;  // the next entry of the same verb: in the padding after `live`
};

// One verb action, from a doAction or ioAction line.
struct ActionEntry {
  std::string name;  // the quoted action name without its edge blanks
  long verb;         // index in vname of its verb; -1 before the first header
  long file = 0;     // file-table index of the file of its doAction or ioAction line
  long line = 0;     // that line, as an editor counts it
  char kind = 'd';   // 'd' (doAction) or 'i' (ioAction)
  // An ioAction flagged to resolve the direct object first: its verDo call
  // takes the actor alone and its verIo call the actor and the direct object.
  bool disambig = false;
  bool live = true;  // false once discarded with its verb or redefined in it
  std::int32_t next = -1;  // the next entry of the same verb
};

// Numbers the distinct names of a table, 0, 1, 2 and on in the order first
// seen, through an open-addressing hash table whose slots are 8 bytes and
// whose names are packed in one pool: a look-up reads one slot and one name.
class NameIds {
 public:
  // The number of `name`; -1 when it has none.
  long find(std::string_view name) const;
  // The number of `name`, giving it the next one when it has none, in which
  // case `fresh` is set.
  long insert(std::string_view name, bool& fresh);

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t id = kEmpty;
  };
  // The slot that holds `name`, or the empty slot where it would go.
  std::size_t slot_of(std::string_view name, std::uint32_t hash) const;
  // Doubles the slots, keeping them at most half full.
  void grow();

  std::vector<Slot> slots_ = std::vector<Slot>(64);  // a power of two
  std::string pool_;                                 // every name, one after the other
  std::vector<std::size_t> starts_ = {0};            // id -> start of its name in pool_; one more at the end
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
// Most look-ups are for calls, and most of the texts looked up are no name
// at all ("dobj", "location"): a bit filter small enough to stay in the
// cache turns those away, and a name that is there is found in one slot of
// 32 bytes that holds its first entry and, when it is short, its bytes.
//
// Where the reading reports action names in the wrong case, a second index
// groups the entries by their names with ASCII letter case folded, with a
// filter of its own; the classic reading neither builds nor asks it.
class ActionIndex {
 public:
  // An index for the reading `rules`: its identifier bytes, and whether it
  // keeps the folded names.
  explicit ActionIndex(const Rules& rules = kClassic);

  // Records that entry `index`, of kind `kind` and with the disambiguation
  // flag `disambig`, is named `name`, of at most 32767 bytes (a name is read
  // from one line piece). Entries must be added in rising index order.
  // Returns every entry with that name, in index order: the earlier ones,
  // then `index` itself; valid until the next add.
  const std::vector<long>& add(std::string_view name, long index, char kind, bool disambig = false);

  // The entry that a call names, with its kind, its disambiguation flag and
  // the length of its name, so that a call needs no look into the action
  // table itself.
  struct Found {
    long index = -1;  // -1 when there is none
    char kind = 0;
    std::size_t length = 0;
    bool disambig = false;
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

  // Marks entry `index`, named `name`, dead: no look-up finds it after this.
  void discard(std::string_view name, long index);

 private:
  static constexpr std::size_t kInline = 13;          // name bytes held in a slot
  static constexpr std::size_t kFilterBits = 1 << 18;  // 32 KiB
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  static constexpr std::uint32_t kDead = 0xFFFFFFFE;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t first = kEmpty;  // lowest live entry with the name; kEmpty: a free slot, kDead: none live
    std::uint32_t start = 0;       // the name in pool_
    std::uint32_t group = 0;       // its entries in entries_
    std::uint16_t length : 15 = 0;
    std::uint16_t disambig : 1 = 0;  // of the first live entry
    char kind = 0;                 // of the first live entry
    char bytes[kInline] = {};      // the name, when it is short
  };
  static_assert(sizeof(Slot) == 32);

  // The slot of the name `name`, whose hash is `hash`; nullptr when there is
  // none.
  const Slot* named(std::string_view name, std::uint64_t hash) const;
  // True when `filter` may hold a name of hash `hash`; false means it holds
  // none. mark() puts the name in.
  static bool maybe(const std::vector<std::uint64_t>& filter, std::uint64_t hash);
  static void mark(std::vector<std::uint64_t>& filter, std::uint64_t hash);
  // Adds the new name `name` with its first entry `first` and its group
  // number `group`.
  void place(std::string_view name, std::uint64_t hash, long first, char kind, bool disambig, std::size_t group);
  // Doubles the slots, keeping them at most three quarters full.
  void grow();

  // What a slot tells of an entry, so that it can take the place of the
  // first when that is discarded.
  struct Entry {
    char kind = 0;
    bool disambig = false;
    bool live = false;
  };

  // The lowest live entry of `entries` after `index`; kDead when none is.
  std::uint32_t nextlive(const std::vector<long>& entries, long index) const;

  CharSet name_;  // the identifier bytes
  std::vector<std::vector<long>> entries_;  // group -> the entries of one name, in index order
  std::vector<Entry> entry_;                // index -> that entry
  std::vector<Slot> slots_ = std::vector<Slot>(64);  // a power of two
  std::size_t used_ = 0;                             // slots that hold a name
  std::vector<std::uint64_t> filter_ = std::vector<std::uint64_t>(kFilterBits / 64);
  std::string pool_;                        // the names longer than kInline
  bool leads_[256] = {};                    // first bytes of the names of identifier bytes
  std::uint64_t lengths_ = 0;               // bit n: such a name has n bytes (bit 63: 63 or more)
  std::vector<std::size_t> odd_lengths_;    // distinct rising lengths of the names with another byte

  // The folded names, each with its entries; all empty unless kept.
  struct FoldSlot {
    std::uint32_t hash = 0;
    std::uint32_t first = kEmpty;  // as in Slot
    std::uint32_t start = 0;       // the folded name in fold_pool_
    std::uint32_t length = 0;
    std::uint32_t group = 0;       // its entries in fold_entries_
  };
  // The slot of the folded name of `text`'s first `length` bytes, whose hash
  // is `hash`; nullptr when there is none.
  const FoldSlot* foldnamed(const char* text, std::size_t length, std::uint32_t hash) const;
  // Adds entry `index` under the folded name of `name`.
  void addfolded(std::string_view name, long index);
  bool folding_ = false;
  std::vector<std::vector<long>> fold_entries_;
  std::vector<FoldSlot> fold_slots_;  // a power of two, when kept
  std::size_t fold_used_ = 0;
  std::vector<std::uint64_t> fold_filter_;
  std::string fold_pool_;
  bool fold_leads_[256] = {};   // folded first bytes of the names
  std::uint64_t fold_lengths_ = 0;  // as lengths_, for every name
};

// Equal verb names in groups, so that every pair of equal names can be listed
// without comparing all pairs.
class WordGroups {
 public:
  // Records entry `index` (added in rising order) with the word `word`.
  void add(const std::string& word, long index);
  // The entries with the same word as entry `index` that come after it, in
  // index order.
  std::vector<long>::const_iterator later_begin(long index) const;
  std::vector<long>::const_iterator later_end(long index) const;

 private:
  NameIds words_;                         // word -> its group
  std::vector<std::vector<long>> groups_;
  std::vector<long> group_;     // entry -> its group
  std::vector<long> position_;  // entry -> its place in the group
};

// The three tables and their look-up structures, kept in step: entries are
// added and discarded only through these methods. The entries are read
// directly (vname, vword, vact); the last index of each is its size less 1.
class VerbTable {
 public:
  VerbTable() = default;
  // A table for the reading `rules`, whose action index follows its rules.
  explicit VerbTable(const Rules& rules) : actions(rules) {}

  // Appends the verb object `name`, whose header is in file entry `file`;
  // returns its index.
  long addverb(std::string name, long file);
  // Appends the verb name `word` of verb `verb` (-1 before the first
  // header), from line `line` of file entry `file`; returns its index.
  long addword(std::string word, long verb, long file = 0, long line = 0);
  // Appends the verb action `name` of kind `kind` ('d' or 'i') of verb
  // `verb`, from line `line` of file entry `file`. Returns every entry with
  // that name, in index order, the new one last; valid until the next add.
  const std::vector<long>& addaction(std::string_view name, char kind, long verb, bool disambig = false,
                                     long file = 0, long line = 0);

  // Marks every live verb named `name` dead, with its verb names and its
  // verb actions.
  void discardverbs(std::string_view name);
  // Marks the verb names of verb `verb` dead.
  void discardnames(long verb);
  // Marks action entry `index` dead.
  void discardaction(long index);

  long lastverb() const { return lastverb_; }
  long lastword() const { return lastword_; }
  long lastact() const { return lastact_; }

  std::deque<VerbEntry> vname;
  std::deque<WordEntry> vword;
  std::deque<ActionEntry> vact;
  ActionIndex actions;
  WordGroups words;

 private:
  // The verb names and the actions of each verb, by its index + 1 (0 holds
  // those read before the first header), chained through the entries, so
  // that a discard touches only its own.
  struct Owned {
    EntryChain words;
    EntryChain actions;
  };
  std::deque<Owned> owned_ = std::deque<Owned>(1);
  long lastverb_ = -1;
  long lastword_ = -1;
  long lastact_ = -1;
};

}  // namespace paldrune

#endif
