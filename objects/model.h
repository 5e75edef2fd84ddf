// The game's objects as the compiler reading sees them: each object and
// class with its superclasses and the properties that the parser's verb
// handling looks at (verDoX, verIoX, doX, ioX, the doSynonym and ioSynonym
// lists, a verb's doAction and ioAction), the uses of handler names in code,
// and the classes that the game makes with `new`.
#ifndef PALDRUNE_OBJECTS_MODEL_H
#define PALDRUNE_OBJECTS_MODEL_H

#include <algorithm>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scan/rules.h"
#include "verbs/table.h"

namespace paldrune::objects {

// A property named as one of an action's four methods: verDoX, verIoX, doX
// or ioX, where X begins with an upper-case letter; doAction, ioAction,
// doSynonym, ioSynonym, doDefault and ioDefault are none.
struct HandlerName {
  CallForm form;
  std::string_view action;  // X
};
std::optional<HandlerName> handlername(std::string_view name);

// The name of the method of form `form` of action `action`: "verDoTake".
std::string methodname(CallForm form, std::string_view action);

// What a property's value is, as far as the checks ask.
enum class ValueKind : std::uint8_t {
  method,    // a { } block
  dstring,   // a double-quoted string: it prints
  redirect,  // -> obj
  other,     // anything else
};

// Where a definition stands: the file-table entry and the line as an editor
// counts it.
struct Place {
  long file = 0;
  long line = 0;
};

// One definition of a handler property on an object.
struct Property {
  std::string name;
  Place place;
  ValueKind value = ValueKind::other;
  // A verification that always refuses: its value is a double-quoted
  // string, or a block that prints and holds no word that could let it
  // pass.
  bool refuses = false;
  bool live = true;  // false once a modify or replace defined it again
  // Defined by a redirection of another method, not by its own name: it
  // counts as a definition, and is never warned of itself.
  bool implied = false;
};

// doSynonym('Target') = 'Source' ... (or ioSynonym): the object's methods
// of each source action are those of the target.
struct Synonym {
  bool io = false;
  std::string target;
  std::vector<std::string> sources;
  Place place;
  bool live = true;
};

// doAction = 'X' or ioAction(prep) = 'X' read on an object.
struct FoundAction {
  std::string name;
  ActionKind kind = ActionKind::doaction;
  Place place;
  bool live = true;
};

struct Object {
  std::string name;
  Place place;             // of its (last) definition
  bool defined = false;    // false for a name that is only a superclass
  bool isclass = false;
  bool created = false;    // the game makes one with `new`
  std::vector<long> supers;  // indexes in Model::objects, in order
  std::vector<Property> properties;
  std::vector<Synonym> synonyms;
  std::vector<FoundAction> actions;
};

struct Model {
  // By the number of each name in `names`; a deque, which never moves them
  // as it grows.
  std::deque<Object> objects;
  NameIds names;
  // The handler names used in code, where their use counts, by a 64-bit
  // hash of each: a use is a push while the game is read, and the hashes are
  // sorted and made unique at its end (done()), and whenever the vector is
  // full, so that it holds about as many as there are names used, not uses.
  // A collision could only hide a warning.
  std::vector<std::uint64_t> used;
  std::size_t sortedused = 0;  // the sorted, unique start of `used`
  // The file-table entries that define, at their top level, the classes of
  // a library (thing, deepverb, Thing).
  std::vector<long> libraryclasses;

  // The index of the object named `name`, made (not defined) when new.
  long object(std::string_view name) {
    bool fresh = false;
    const long index = names.insert(name, fresh);
    if (fresh) {
      objects.emplace_back();
      objects.back().name = std::string(name);
    }
    return index;
  }
  // The index of `name`, or -1.
  long find(std::string_view name) const { return names.find(name); }
  static std::uint64_t hash(std::string_view name) {
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
  }
  void use(std::string_view name) {
    if (used.size() == used.capacity() && used.size() >= 4096) compact();
    used.push_back(hash(name));
  }
  // The uses pushed since the last time sorted into those before them,
  // each once; room made for as many again where they fill more than half.
  void compact() {
    std::sort(used.begin() + static_cast<std::ptrdiff_t>(sortedused), used.end());
    std::inplace_merge(used.begin(), used.begin() + static_cast<std::ptrdiff_t>(sortedused), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    sortedused = used.size();
    if (used.size() > used.capacity() / 2) used.reserve(used.capacity() * 2);
  }
  // The reading is over: the uses are made ready for isused().
  void done() { compact(); }
  bool isused(std::string_view name) const { return std::binary_search(used.begin(), used.end(), hash(name)); }
};

}  // namespace paldrune::objects

#endif
