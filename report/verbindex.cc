/*
 * Turns the indexed verbs of a run into a listing of names, words and places, and writes it as
 * aligned text or as one-line notes. listverbs() resolves the table indices once, so the writers
 * look nothing up in the verb or file table. Both writers keep the order of the listing.
 * indextext() goes through it twice, first to find the column of the places and then to write.
 */
#include "report/verbindex.h"

#include <algorithm>

namespace paldrune {

namespace {

// The keyword column of a block's lines: as wide as the widest keyword.
constexpr std::string_view kWordsKeyword = "verb";
// Must not be less than the length of kWordsKeyword, as indextext() subtracts that from it
// unsigned.
constexpr std::size_t kKeywordWidth = 8;  // "doAction", "ioAction"
// The blanks at least between a line's head and its place.
constexpr std::size_t kGap = 2;
constexpr std::string_view kIndent = "  ";
constexpr std::string_view kDobjFirst = "disambigDobjFirst";

// An action line's head in the text form: "  doAction 'X'" or
// "  ioAction 'X' PREP".
std::string actionhead(const ListedAction& action) {
  // indextext() calls this both to measure and to write, so the padding fits the head that is
  // printed.
  std::string head(kIndent);
  head.append(actionkeyword(action.kind)).append(" '").append(action.name).append("'");
  if (!action.preposition.empty()) head.append(" ").append(action.preposition);
  return head;
}

// "PATH:LINE" of a place.
void putplace(Channel& to, const SourcePlace& place) { say(to, "%s:%d", {place.path, place.line}); }

}  // namespace

// Both ioAction kinds give the same keyword; the writers tell them apart by adding kDobjFirst.
std::string_view actionkeyword(ActionKind kind) { return kind == ActionKind::doaction ? "doAction" : "ioAction"; }

VerbListing listverbs(const VerbTable& table, const FileTable& files, const std::vector<IndexedVerb>& indexed,
                      std::optional<std::string> word) {
  VerbListing listing;
  listing.word = std::move(word);
  for (const IndexedVerb& v : indexed) {
    // The numbers in `indexed` are positions in this same table and are used without a range
    // check.
    const VerbEntry& entry = table.verbs[static_cast<std::size_t>(v.verb)];
    ListedVerb verb{std::string(entry.name()), files.place(entry.file, entry.line), {}, {}};
    for (const long w : v.words) verb.words.emplace_back(table.words[static_cast<std::size_t>(w)].word());
    for (const long a : v.actions) {
      const ActionEntry& action = table.actions[static_cast<std::size_t>(a)];
      verb.actions.push_back(ListedAction{action.kind, std::string(action.name()), std::string(action.preposition()), files.place(action.file, action.line)});
    }
    listing.verbs.push_back(std::move(verb));
  }
  return listing;
}

void indextext(Channel& to, const VerbListing& listing) {
  if (listing.verbs.empty()) {
    if (listing.word.has_value()) {
      say(to, "No verb owns '%s'.\n", {*listing.word});
    } else {
      say(to, "No verbs are defined.\n");
    }
    return;
  }
  // One column for every place: past the widest verb name and action head.
  std::size_t column = 0;
  // The words line has no place and is not measured. With the name "lookVerb" (8) and the head "
  // doAction 'Look'" (17) the column is 17 + 2 = 19, so the name is followed by 11 blanks.
  for (const ListedVerb& verb : listing.verbs) {
    column = std::max(column, verb.name.size());
    for (const ListedAction& action : verb.actions) column = std::max(column, actionhead(action).size());
  }
  column += kGap;
  bool first = true;
  for (const ListedVerb& verb : listing.verbs) {
    if (!first) to.put("\n");
    first = false;
    to.put(verb.name);
    to.blanks(column - verb.name.size());
    putplace(to, verb.place);
    to.put("\n");
    if (!verb.words.empty()) {
      to.put(kIndent);
      to.put(kWordsKeyword);
      // Four blanks after "verb" put the first word's quote under the quote of an action's name.
      to.blanks(kKeywordWidth - kWordsKeyword.size());
      for (const std::string& word : verb.words) say(to, " '%s'", {word});
      to.put("\n");
    }
    for (const ListedAction& action : verb.actions) {
      const std::string head = actionhead(action);
      to.put(head);
      to.blanks(column - head.size());
      putplace(to, action.place);
      // Comes after the place, so it does not widen the column.
      if (action.kind == ActionKind::ioaction_dobj_first) say(to, "  %s", {kDobjFirst});
      to.put("\n");
    }
  }
}

void indexgcc(Channel& to, const VerbListing& listing) {
  // A verb without words ends after its name, and an empty listing writes nothing.
  for (const ListedVerb& verb : listing.verbs) {
    say(to, "%s:%d: note: %s", {verb.place.path, verb.place.line, verb.name});
    for (std::size_t i = 0; i < verb.words.size(); ++i) {
      if (i == 0) {
        say(to, ": verb '%s'", {verb.words[i]});
      } else {
        say(to, ", '%s'", {verb.words[i]});
      }
    }
    to.put("\n");
    for (const ListedAction& action : verb.actions) {
      say(to, "%s:%d: note: %s: %s", {action.place.path, action.place.line, verb.name, actionkeyword(action.kind)});
      if (!action.preposition.empty()) say(to, "(%s)", {action.preposition});
      say(to, " '%s'", {action.name});
      if (action.kind == ActionKind::ioaction_dobj_first) say(to, ", %s", {kDobjFirst});
      to.put("\n");
    }
  }
}

}  // namespace paldrune
