// The game's objects as the compiler reading sees them: each object and
// class with its superclasses and the properties that the parser's verb
// handling looks at (verDoX, verIoX, doX, ioX, the doSynonym and ioSynonym
// lists, a verb's doAction and ioAction), the uses of handler names in code,
// and the classes that the game makes with `new`.
//
// A large game has hundreds of thousands of objects and properties, so they
// are kept as small records: names are numbered (Names), the records of all
// objects stand in shared tables, and each object chains its own through
// them by index.
#ifndef PALDRUNE_OBJECTS_MODEL_H
#define PALDRUNE_OBJECTS_MODEL_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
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

// The game's names, numbered in the order first given (verbs/table.h).
using Names = NameIds;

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
  std::int32_t file = 0;
  std::int32_t line = 0;
};

// The end of a chain of records.
constexpr std::uint32_t kEnd = 0xFFFFFFFF;

// One definition of a handler property on an object.
struct Property {
  std::uint32_t name = 0;    // in Model::terms
  std::uint32_t next = kEnd;  // the object's next property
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
  std::uint32_t target = 0;   // in Model::terms
  std::uint32_t sources = 0;  // the first in Model::sources
  std::uint32_t count = 0;    // of sources
  std::uint32_t next = kEnd;
  Place place;
  bool io = false;
  bool live = true;
};

// doAction = 'X' or ioAction(prep) = 'X' read on an object.
struct FoundAction {
  std::uint32_t name = 0;  // in Model::terms
  std::uint32_t next = kEnd;
  Place place;
  ActionKind kind = ActionKind::doaction;
  bool live = true;
};

struct Object {
  Place place;                 // of its (last) definition
  std::uint32_t supers = 0;    // the first in Model::supers
  // The first of its records in Model::properties, synonyms and actions,
  // each chained to the next through theirs.
  std::uint32_t properties = kEnd;
  std::uint32_t synonyms = kEnd;
  std::uint32_t actions = kEnd;
  std::uint32_t nsupers : 29 = 0;  // its superclasses
  std::uint32_t defined : 1 = 0;   // false for a name that is only a superclass
  std::uint32_t isclass : 1 = 0;
  std::uint32_t created : 1 = 0;   // the game makes one with `new`
};

struct Model {
  // By the number of each name in `names`; a deque, which never moves them
  // as it grows.
  std::deque<Object> objects;
  Names names;
  // The superclasses of the objects, as indexes in `objects`, each object's
  // in order, one after the other.
  std::vector<std::uint32_t> supers;
  // The records of all objects, each object's chained from it.
  std::deque<Property> properties;
  std::deque<Synonym> synonyms;
  std::deque<FoundAction> actions;
  std::vector<std::uint32_t> sources;  // of the synonyms, in Model::terms
  // The names of properties and actions, and of the methods of synonyms'
  // sources.
  Names terms;
  // The handler names used in code, where their use counts, by a 64-bit
  // hash of each: a use is a push while the game is read, and the hashes are
  // sorted and made unique whenever the vector is full, so that it holds
  // about as many as there are names used, not uses. A collision could only
  // hide a warning. At the reading's end (done()) the terms used are marked
  // in `usedterms` and the hashes let go.
  std::vector<std::uint64_t> used;
  std::size_t sortedused = 0;  // the sorted, unique start of `used`
  // The hash pushed last of those of each value of the low ten bits: a name
  // used again soon after is not pushed again. Each starts as a value of
  // other low bits, the hash of no name that goes there.
  std::vector<std::uint64_t> recent = [] {
    std::vector<std::uint64_t> r(1024);
    for (std::size_t i = 0; i < r.size(); ++i) r[i] = i + 1;
    return r;
  }();
  std::vector<bool> usedterms;  // by term
  // The file-table entries that define, at their top level, the classes of
  // a library (thing, deepverb, Thing).
  std::vector<long> libraryclasses;

  // The index of the object named `name`, made (not defined) when new.
  long object(std::string_view name) {
    bool fresh = false;
    const long index = names.insert(name, fresh);
    if (fresh) objects.emplace_back();
    return index;
  }
  // The index of `name`, or -1.
  long find(std::string_view name) const { return names.find(name); }
  std::string_view name(long object) const { return names.name(object); }
  std::string_view term(std::uint32_t id) const { return terms.name(id); }

  // The superclasses of `o`, in order.
  const std::uint32_t* superbegin(const Object& o) const { return supers.data() + o.supers; }
  const std::uint32_t* superend(const Object& o) const { return supers.data() + o.supers + o.nsupers; }

  // Calls f(record) for each record of the chain from `first` in `table`,
  // in order.
  template <class Table, class F>
  static void each(const Table& table, std::uint32_t first, F f) {
    for (std::uint32_t i = first; i != kEnd; i = table[i].next) f(table[i]);
  }
  // Defines `record` on the chain from `first` in `table`, at its end: the
  // live records of the chain that `same` says it defines again are no
  // longer live.
  template <class Table, class Record, class Same>
  static void supersede(Table& table, std::uint32_t& first, Record record, Same same) {
    std::uint32_t last = kEnd;
    for (std::uint32_t i = first; i != kEnd; i = table[i].next) {
      if (table[i].live && same(table[i])) table[i].live = false;
      last = i;
    }
    append(table, first, last, record);
  }
  // Appends `record` to the chain from `first` in `table`, after `last`, its
  // last record (kEnd for none); returns its index.
  template <class Table, class Record>
  static std::uint32_t append(Table& table, std::uint32_t& first, std::uint32_t last, Record record) {
    const auto index = static_cast<std::uint32_t>(table.size());
    record.next = kEnd;
    table.push_back(record);
    (last == kEnd ? first : table[last].next) = index;
    return index;
  }

  static std::uint64_t hash(std::string_view name) { return Names::hash64(name); }
  void use(std::string_view name) {
    const std::uint64_t h = hash(name);
    std::uint64_t& last = recent[h & (recent.size() - 1)];
    if (last == h) return;
    last = h;
    if (used.size() == used.capacity() && used.size() >= 4096) compact();
    used.push_back(h);
  }
  // The uses pushed since the last time sorted into those before them,
  // each once; room made for half as many again where they fill more than
  // three quarters, so that the vector keeps little room it does not use.
  void compact() {
    std::sort(used.begin() + static_cast<std::ptrdiff_t>(sortedused), used.end());
    std::inplace_merge(used.begin(), used.begin() + static_cast<std::ptrdiff_t>(sortedused), used.end());
    used.erase(std::unique(used.begin(), used.end()), used.end());
    sortedused = used.size();
    if (used.size() > used.capacity() / 4 * 3) used.reserve(used.size() + used.size() / 2);
  }
  // The reading is over: the methods of the synonyms' sources are made
  // terms, the room kept for more names is let go, and each term used is
  // marked for isused().
  void done() {
    for (const Synonym& s : synonyms) {
      for (std::uint32_t k = 0; k < s.count; ++k) {
        // Both made before either goes in, which may move the source's text.
        const std::string_view source = term(sources[s.sources + k]);
        const std::string verify = methodname(s.io ? CallForm::verify_io : CallForm::verify_do, source);
        const std::string action = methodname(s.io ? CallForm::action_io : CallForm::action_do, source);
        terms.insert(verify);
        terms.insert(action);
      }
    }
    names.shrink();
    terms.shrink();
    supers.shrink_to_fit();
    sources.shrink_to_fit();
    compact();
    usedterms.assign(terms.size(), false);
    for (std::size_t t = 0; t < terms.size(); ++t) {
      usedterms[t] = std::binary_search(used.begin(), used.end(), hash(terms.name(static_cast<long>(t))));
    }
    std::vector<std::uint64_t>().swap(used);
    sortedused = 0;
  }
  // True when the term `name` (which done() has seen) is used.
  bool isused(long name) const { return name >= 0 && static_cast<std::size_t>(name) < usedterms.size() && usedterms[static_cast<std::size_t>(name)]; }
  bool isused(std::string_view name) const { return isused(terms.find(name)); }
};

}  // namespace paldrune::objects

#endif
