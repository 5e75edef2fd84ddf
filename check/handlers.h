// The handler checks of the compiler reading: methods that the TADS 2 parser
// never calls, and verifications that always refuse, found in the game's
// objects (objects/model.h) against the live actions of the verb table.
#ifndef PALDRUNE_CHECK_HANDLERS_H
#define PALDRUNE_CHECK_HANDLERS_H

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "objects/model.h"
#include "scan/filetable.h"
#include "scan/finding.h"
#include "verbs/table.h"

namespace paldrune {

// A warning of the handler checks, as data: its kind and place, and the
// names its message and its note tell of. The names are views of the
// model's, the verb table's and the list's own texts (HandlerWarningList),
// which outlive it.
struct HandlerWarning {
  FindingKind kind = FindingKind::none;
  objects::Place place;
  bool library = false;  // its place is in a library file
  // unknown-action: the method (verIoPutInto), or, for a synonym, the
  //   synonym as written (doSynonym('Pull')) and `synonym` set; `action` the
  //   action it names.
  // unused-method: the method (doGiveTo) and its action (GiveTo).
  // refused-method: the method (doEat), the object or class that defines it
  //   (`owner`), the verification it inherits (`other`, verDoEat).
  // half-handled-action: the verb (`owner`), its ioAction (`action`), the
  //   method never reached (`method`, ioPayFor) and the one no object has
  //   (`other`).
  std::string_view method;
  std::string_view action;
  std::string_view owner;
  std::string_view other;
  bool synonym = false;
  // The note: where it stands (none when `noted` is false), the action and
  // verb it names, the kind of that action, and the object it names.
  bool noted = false;
  objects::Place noteplace;
  std::string_view noteaction;
  std::string_view noteverb;
  ActionKind notekind = ActionKind::doaction;
  std::string_view noteowner;
};

// The warnings of a run's handler checks, with the texts of their names
// that stand nowhere else (the names of methods that no object defines).
class HandlerWarningList {
 public:
  HandlerWarningList() = default;
  // A copy's warnings would view the texts of the list copied: it moves
  // only, which keeps its texts where they are.
  HandlerWarningList(const HandlerWarningList&) = delete;
  HandlerWarningList& operator=(const HandlerWarningList&) = delete;
  HandlerWarningList(HandlerWarningList&&) = default;
  HandlerWarningList& operator=(HandlerWarningList&&) = default;

  using const_iterator = std::vector<HandlerWarning>::const_iterator;
  const_iterator begin() const { return warnings_.begin(); }
  const_iterator end() const { return warnings_.end(); }
  std::size_t size() const { return warnings_.size(); }
  bool empty() const { return warnings_.empty(); }
  const HandlerWarning& operator[](std::size_t i) const { return warnings_[i]; }

 private:
  // Keeps `text` for a warning's name to view; a deque never moves it.
  std::string_view keep(std::string text) { return texts_.emplace_back(std::move(text)); }

  friend HandlerWarningList handlerwarnings(const objects::Model& model, const VerbTable& table,
                                            const std::vector<bool>& library);
  std::vector<HandlerWarning> warnings_;
  std::deque<std::string> texts_;
};

// True when the file at `path`, opened through it, is a library file by its
// name: one of the TADS 2 library's (adv.t, std.t, gameinfo.t, advr.t,
// stdr.t, extendr.t), or one that `named` names (matched against its last
// path component, or, ending in '/', against its folders), ASCII case-blind.
bool libraryname(std::string_view path, const std::vector<std::string>& named);

// The library files of a run, by file-table entry: by their names, and those
// that define a library's base classes at their top level.
std::vector<bool> libraryfiles(const FileTable& files, const objects::Model& model, const std::vector<std::string>& named);

// The warnings of the handler checks, in the order of their places (file
// entry, then line). Their names view `model`'s and `table`'s, which must
// outlive them.
HandlerWarningList handlerwarnings(const objects::Model& model, const VerbTable& table, const std::vector<bool>& library);

}  // namespace paldrune

#endif
