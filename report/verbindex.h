// The verb index as the reporters write it: each listed verb with its place,
// its verb names and its verb actions with their places, in the text form,
// and the gcc form (one note line per verb and per action, for an editor's
// list); the JSON document's "verbs" are report/machine.cc's.
#ifndef PALDRUNE_REPORT_VERBINDEX_H
#define PALDRUNE_REPORT_VERBINDEX_H

#include <optional>
#include <string>
#include <vector>

#include "report/channel.h"
#include "scan/filetable.h"
#include "scan/finding.h"
#include "verbs/index.h"
#include "verbs/table.h"

namespace paldrune {

struct ListedAction {
  ActionKind kind = ActionKind::doaction;
  std::string name;
  std::string preposition;  // of an ioAction; "" when it gives none
  SourcePlace place;
};

struct ListedVerb {
  std::string name;
  SourcePlace place;  // of its header
  std::vector<std::string> words;
  std::vector<ListedAction> actions;
};

// What a run lists: the verbs, and the word asked for (none for every verb).
struct VerbListing {
  std::vector<ListedVerb> verbs;
  std::optional<std::string> word;
};

// The listing of the verbs `indexed` of `table`, placed by `files`.
VerbListing listverbs(const VerbTable& table, const FileTable& files, const std::vector<IndexedVerb>& indexed,
                      std::optional<std::string> word);

// The text form on `to`: one block a verb, a blank line between blocks, the
// places in one column; a line that says so when nothing is listed.
void indextext(Channel& to, const VerbListing& listing);

// The gcc form on `to`: "PATH:LINE: note: VERB: verb 'w1', 'w2'" at each
// verb's header, then "PATH:LINE: note: VERB: doAction 'X'" or
// "...: ioAction(PREP) 'X'[, disambigDobjFirst]" at each action.
void indexgcc(Channel& to, const VerbListing& listing);

// The keyword of an action's kind: "doAction" or "ioAction".
std::string_view actionkeyword(ActionKind kind);

}  // namespace paldrune

#endif
