// The handler checks of the compiler reading: methods that the TADS 2 parser
// never calls, and verifications that always refuse, found in the game's
// objects (objects/model.h) against the live actions of the verb table.
#ifndef PALDRUNE_CHECK_HANDLERS_H
#define PALDRUNE_CHECK_HANDLERS_H

#include <string>
#include <string_view>
#include <vector>

#include "objects/model.h"
#include "scan/filetable.h"
#include "scan/finding.h"
#include "verbs/table.h"

namespace paldrune {

// A warning of the handler checks, as data: its kind and place, and the
// names its message and its note tell of.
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
  std::string method;
  std::string action;
  std::string owner;
  std::string other;
  bool synonym = false;
  // The note: where it stands (none when `noted` is false), the action and
  // verb it names, the kind of that action, and the object it names.
  bool noted = false;
  objects::Place noteplace;
  std::string noteaction;
  std::string noteverb;
  ActionKind notekind = ActionKind::doaction;
  std::string noteowner;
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
// entry, then line).
std::vector<HandlerWarning> handlerwarnings(const objects::Model& model, const VerbTable& table,
                                            const std::vector<bool>& library);

}  // namespace paldrune

#endif
