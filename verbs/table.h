// The verb table: the verb objects, their verb names and their verb actions,
// as the definition pass reads them, with the look-up structures that the call
// check and the uniqueness check work from.
//
// Entries are only appended and never changed. Each table has a last index,
// -1 while it is empty; the routines that append take the current last index
// and return the new one.
#ifndef PALDRUNE_VERBS_TABLE_H
#define PALDRUNE_VERBS_TABLE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace paldrune {

// One verb object, such as takeVerb.
struct VerbEntry {
  std::string name;  // identifier as written in its header
  long file;         // file-table index of the file that holds the header
};

// One verb name: a vocabulary word of a verb.
struct WordEntry {
  std::string word;  // the quoted word without its edge blanks; may be empty
  long verb;         // index in vname of its verb; -1 before the first header
};

// One verb action, from a doAction or ioAction line.
struct ActionEntry {
  std::string name;  // the quoted action name without its edge blanks
  char kind;         // 'd' (doAction) or 'i' (ioAction)
  long verb;         // index in vname of its verb; -1 before the first header
};

// Finds the verb action that a call names, without walking the action table:
// a trie of the action names, each node knowing the entries whose whole name
// ends there.
class ActionIndex {
 public:
  ActionIndex();

  // Records that entry `index` is named `name`. Entries must be added in
  // rising index order. Returns every entry with that name, in index order:
  // the earlier ones, then `index` itself.
  const std::vector<long>& add(std::string_view name, long index);

  // Lowest index among the entries whose whole name stands at the start of the
  // NUL-terminated `text` and is followed by a byte that is not a letter or a
  // digit (the terminator included); -1 when there is none.
  long match(const char* text) const;

 private:
  struct Node {
    std::vector<long> entries;  // entries named by the path to this node
  };
  long child(long node, unsigned char byte) const;

  std::vector<Node> nodes_;
  std::unordered_map<std::uint64_t, long> edges_;  // (node, byte) -> node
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
  std::unordered_map<std::string, long> group_of_word_;
  std::vector<std::vector<long>> groups_;
  std::vector<long> group_;     // entry -> its group
  std::vector<long> position_;  // entry -> its place in the group
};

struct VerbTable {
  std::vector<VerbEntry> vname;
  std::vector<WordEntry> vword;
  std::vector<ActionEntry> vact;
  ActionIndex actions;
  WordGroups words;
};

}  // namespace paldrune

#endif
