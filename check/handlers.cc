#include "check/handlers.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "scan/chars.h"

namespace paldrune {

using objects::Model;
using objects::Object;
using objects::Place;
using objects::Property;

namespace {

std::string lowered(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = to_lower(c);
  return out;
}

// The path's components, split at '/' (and at '\\', which Windows paths and
// DOS-era include names use).
std::vector<std::string> components(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : path) {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(lowered(part));
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(lowered(part));
  return parts;
}

// An action that the parser can call the methods of.
struct LiveAction {
  std::string name;
  ActionKind kind;
  std::string verb;
  Place place;
  Place verbplace;
  bool verbless = false;  // read before the first verb header: of no verb
};

// The live actions: the verb table's, then those read on verbs that the
// table has none for.
class Actions {
 public:
  Actions(const Model& model, const VerbTable& table, const std::unordered_set<long>& verbs) {
    std::unordered_set<std::string> withactions;
    for (const ActionEntry& a : table.actions) {
      if (!a.live) continue;
      const bool hasverb = a.verb >= 0 && static_cast<std::size_t>(a.verb) < table.verbs.size();
      const std::string verb(hasverb ? table.verbs[static_cast<std::size_t>(a.verb)].name() : "(none)");
      withactions.insert(verb);
      add(LiveAction{std::string(a.name()), a.kind, verb, Place{a.file, a.line},
                     Place{hasverb ? table.verbs[static_cast<std::size_t>(a.verb)].file : a.file, a.line}, !hasverb});
    }
    for (const long v : verbs) sortedverbs_.push_back(v);
    std::sort(sortedverbs_.begin(), sortedverbs_.end());
    for (const long v : sortedverbs_) {
      const Object& o = model.objects[static_cast<std::size_t>(v)];
      if (withactions.count(o.name) != 0) continue;
      for (const objects::FoundAction& a : o.actions) {
        if (a.live) add(LiveAction{a.name, a.kind, o.name, a.place, o.place});
      }
    }
  }

  const std::vector<LiveAction>& all() const { return all_; }
  bool isdo(std::string_view name) const { return first(name).dos >= 0; }
  bool isio(std::string_view name) const { return first(name).ios >= 0; }
  bool live(std::string_view name) const { return names_.find(name) >= 0; }
  bool folded(std::string_view name) const { return folded_.find(lowered(name)) >= 0; }
  // The first ioAction named `name`, which must be one.
  const LiveAction& firstio(std::string_view name) const { return all_[static_cast<std::size_t>(first(name).ios)]; }

  // The action nearest `name`, case-blind: one that begins with it or with
  // which it begins, else one within an edit distance of a third of its
  // length; the least distance first, ties to the first defined. nullptr
  // when none is near.
  const LiveAction* near(std::string_view name) const {
    const std::string x = lowered(name);
    const LiveAction* best = nullptr;
    std::size_t bestdistance = 0;
    bool bestprefix = false;
    const std::size_t limit = (x.size() + 2) / 3;
    for (const auto& [y, index] : distinct_) {
      const bool prefix = !y.empty() && (y.compare(0, x.size(), x) == 0 || x.compare(0, y.size(), y) == 0);
      // The difference of the lengths is the distance of a prefix, and no
      // more than any other distance.
      const std::size_t apart = x.size() > y.size() ? x.size() - y.size() : y.size() - x.size();
      if (!prefix && (bestprefix || apart > limit)) continue;
      const std::size_t d = prefix ? apart : distance(x, y);
      if (!prefix && d > limit) continue;
      if (best == nullptr || (prefix && !bestprefix) || (prefix == bestprefix && d < bestdistance)) {
        best = &all_[static_cast<std::size_t>(index)];
        bestdistance = d;
        bestprefix = prefix;
      }
    }
    return best;
  }

 private:
  // The first doAction and the first ioAction of a name, -1 for none.
  struct First {
    long dos = -1;
    long ios = -1;
  };
  First first(std::string_view name) const {
    const long id = names_.find(name);
    return id < 0 ? First{} : firsts_[static_cast<std::size_t>(id)];
  }
  void add(LiveAction a) {
    const long index = static_cast<long>(all_.size());
    bool fresh = false;
    const auto id = static_cast<std::size_t>(names_.insert(a.name, fresh));
    if (fresh) {
      firsts_.emplace_back();
      distinct_.emplace_back(lowered(a.name), index);
    }
    long& slot = a.kind == ActionKind::doaction ? firsts_[id].dos : firsts_[id].ios;
    if (slot < 0) slot = index;
    folded_.insert(lowered(a.name), fresh);
    all_.push_back(std::move(a));
  }
  // The edit distance over bytes.
  static std::size_t distance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
      std::size_t diagonal = row[0];
      row[0] = i;
      for (std::size_t j = 1; j <= b.size(); ++j) {
        const std::size_t above = row[j];
        row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
        diagonal = above;
      }
    }
    return row[b.size()];
  }

  std::vector<LiveAction> all_;
  NameIds names_;                 // the names of the actions
  std::vector<First> firsts_;     // by name
  NameIds folded_;                // the names in lower case
  // Each name once, in lower case, with its first action, in the order
  // defined.
  std::vector<std::pair<std::string, long>> distinct_;
  std::vector<long> sortedverbs_;
};

// The ancestry of an object: itself, then each superclass's ancestry depth
// first, left to right, each object once.
class Ancestry {
 public:
  explicit Ancestry(const Model& model) : model_(model), stamp_(model.objects.size(), 0) {}
  const std::vector<long>& of(long object) {
    ++now_;
    list_.clear();
    walk(object);
    return list_;
  }

 private:
  void walk(long object) {
    // Deep chains are walked with a stack of their own.
    std::vector<std::pair<long, std::size_t>>& stack = stack_;
    stack.assign(1, {object, 0});
    if (stamp_[static_cast<std::size_t>(object)] == now_) return;
    stamp_[static_cast<std::size_t>(object)] = now_;
    list_.push_back(object);
    while (!stack.empty()) {
      auto& [o, next] = stack.back();
      const auto& supers = model_.objects[static_cast<std::size_t>(o)].supers;
      if (next >= supers.size()) {
        stack.pop_back();
        continue;
      }
      const long s = supers[next++];
      if (stamp_[static_cast<std::size_t>(s)] == now_) continue;
      stamp_[static_cast<std::size_t>(s)] = now_;
      list_.push_back(s);
      stack.emplace_back(s, 0);
    }
  }
  const Model& model_;
  std::vector<unsigned> stamp_;
  unsigned now_ = 0;
  std::vector<long> list_;
  std::vector<std::pair<long, std::size_t>> stack_;
};

bool inlibrary(const std::vector<bool>& library, const Place& p) {
  return p.file >= 0 && static_cast<std::size_t>(p.file) < library.size() && library[static_cast<std::size_t>(p.file)];
}

const Property* liveproperty(const Object& o, std::string_view name) {
  for (auto it = o.properties.rbegin(); it != o.properties.rend(); ++it) {
    if (it->live && it->name == name) return &*it;
  }
  return nullptr;
}

// True when a synonym of the object names `action` as its target or as a
// source, for the direct object's methods (`io` false) or the indirect
// object's.
bool synonymed(const Object& o, bool io, std::string_view action) {
  for (const objects::Synonym& s : o.synonyms) {
    if (!s.live || s.io != io) continue;
    if (s.target == action || std::find(s.sources.begin(), s.sources.end(), action) != s.sources.end()) return true;
  }
  return false;
}

}  // namespace

bool libraryname(std::string_view path, const std::vector<std::string>& named) {
  const std::vector<std::string> parts = components(path);
  if (parts.empty()) return false;
  static constexpr std::string_view kLibrary[] = {"adv.t", "std.t", "gameinfo.t", "advr.t", "stdr.t", "extendr.t"};
  for (const std::string_view name : kLibrary) {
    if (parts.back() == name) return true;
  }
  for (const std::string& name : named) {
    if (name.empty()) continue;
    const bool folder = name.back() == '/' || name.back() == '\\';
    const std::vector<std::string> want = components(name);
    if (want.empty()) continue;
    if (!folder) {
      if (want.size() == 1 && parts.back() == want[0]) return true;
      continue;
    }
    // The folders, in order, somewhere in the path before its last part.
    for (std::size_t i = 0; i + want.size() < parts.size(); ++i) {
      if (std::equal(want.begin(), want.end(), parts.begin() + static_cast<long>(i))) return true;
    }
  }
  return false;
}

std::vector<bool> libraryfiles(const FileTable& files, const Model& model, const std::vector<std::string>& named) {
  std::vector<bool> library(files.size(), false);
  for (std::size_t e = 0; e < files.size(); ++e) {
    const FileEntry& entry = files[static_cast<long>(e)];
    library[e] = libraryname(entry.path.empty() ? entry.written : entry.path, named);
  }
  for (const long e : model.libraryclasses) {
    if (e >= 0 && static_cast<std::size_t>(e) < library.size()) library[static_cast<std::size_t>(e)] = true;
  }
  return library;
}

std::vector<HandlerWarning> handlerwarnings(const Model& model, const VerbTable& table, const std::vector<bool>& library) {
  std::vector<HandlerWarning> out;
  const std::size_t n = model.objects.size();
  Ancestry ancestry(model);

  // The verbs: the objects the verb table registers, and those that
  // inherit deepverb.
  std::unordered_set<long> verbs;
  for (const VerbEntry& v : table.verbs) {
    if (!v.live) continue;
    const long o = model.find(v.name());
    if (o >= 0) verbs.insert(o);
  }
  const long deepverb = model.find("deepverb");
  for (std::size_t o = 0; o < n; ++o) {
    if (!model.objects[o].defined) continue;
    if (deepverb >= 0) {
      const auto& a = ancestry.of(static_cast<long>(o));
      if (std::find(a.begin(), a.end(), deepverb) != a.end()) verbs.insert(static_cast<long>(o));
    }
  }
  const Actions actions(model, table, verbs);

  // The instances: what exists when the game runs.
  std::vector<long> instances;
  for (std::size_t o = 0; o < n; ++o) {
    const Object& object = model.objects[o];
    if (!object.defined || verbs.count(static_cast<long>(o)) != 0) continue;
    if (!object.isclass || object.created) instances.push_back(static_cast<long>(o));
  }

  // The synonyms that make an action's methods reachable from a live
  // action: the targets, for the direct and the indirect object.
  std::unordered_set<std::string> reached[2];
  std::unordered_set<std::string> reacheddo;  // from a live doAction
  for (const Object& o : model.objects) {
    for (const objects::Synonym& s : o.synonyms) {
      if (!s.live) continue;
      for (const std::string& source : s.sources) {
        if (actions.live(source)) reached[s.io ? 1 : 0].insert(s.target);
        if (!s.io && actions.isdo(source)) reacheddo.insert(s.target);
      }
    }
  }

  const auto note = [&](HandlerWarning& w, const LiveAction* a) {
    if (a == nullptr) return;
    w.noted = true;
    w.noteplace = a->place;
    w.noteaction = a->name;
    w.noteverb = a->verb;
    w.notekind = a->kind;
  };

  // unknown-action and unused-method: each definition of a method that no
  // live action calls.
  for (const Object& o : model.objects) {
    if (!o.defined) continue;
    for (const Property& p : o.properties) {
      if (!p.live || p.implied) continue;
      const auto h = objects::handlername(p.name);
      if (!h || model.isused(p.name)) continue;
      const std::string action(h->action);
      const bool io = h->form == CallForm::verify_io || h->form == CallForm::action_io;
      if (!actions.live(action)) {
        if (actions.folded(action) || reached[io ? 1 : 0].count(action) != 0) continue;
        HandlerWarning w;
        w.kind = FindingKind::unknown_action;
        w.place = p.place;
        w.method = p.name;
        w.action = action;
        note(w, actions.near(action));
        out.push_back(std::move(w));
      } else if (h->form == CallForm::action_do && p.value != objects::ValueKind::redirect && actions.isio(action) &&
                 !actions.isdo(action) && reacheddo.count(action) == 0) {
        // doX -> obj of an ioAction sends on the verDoX that the parser
        // calls, which has no name of its own to be written by: not unused.
        HandlerWarning w;
        w.kind = FindingKind::unused_method;
        w.place = p.place;
        w.method = p.name;
        w.action = action;
        note(w, &actions.firstio(action));
        out.push_back(std::move(w));
      }
    }
    // A synonym's source that is no action, and whose methods no code uses.
    for (const objects::Synonym& s : o.synonyms) {
      if (!s.live) continue;
      for (const std::string& source : s.sources) {
        if (actions.live(source)) continue;
        const CallForm verify = s.io ? CallForm::verify_io : CallForm::verify_do;
        const CallForm act = s.io ? CallForm::action_io : CallForm::action_do;
        if (model.isused(objects::methodname(verify, source)) || model.isused(objects::methodname(act, source))) continue;
        HandlerWarning w;
        w.kind = FindingKind::unknown_action;
        w.place = s.place;
        w.method = std::string(s.io ? "ioSynonym('" : "doSynonym('").append(s.target).append("')");
        w.action = source;
        w.synonym = true;
        note(w, actions.near(source));
        out.push_back(std::move(w));
      }
    }
  }

  // refused-method: an action method below a verification that always
  // refuses; and what the instances find, for half-handled-action.
  // The verifications of the ioActions of the game's verbs, and where some
  // instance first finds each.
  NameIds wanted;
  for (const LiveAction& a : actions.all()) {
    if (a.kind == ActionKind::doaction || a.verbless || inlibrary(library, a.verbplace)) continue;
    bool fresh = false;
    wanted.insert(objects::methodname(CallForm::verify_io, a.name), fresh);
    wanted.insert(objects::methodname(CallForm::verify_do, a.name), fresh);
  }
  std::vector<char> found;
  std::vector<Place> foundat;
  const auto find = [&](std::string_view method, const Place& place) {
    const long id = wanted.find(method);
    if (id < 0) return;
    const auto i = static_cast<std::size_t>(id);
    if (i >= found.size()) {
      found.resize(i + 1, 0);
      foundat.resize(i + 1);
    }
    if (found[i] != 0) return;
    found[i] = 1;
    foundat[i] = place;
  };
  const auto isfound = [&](std::string_view method) {
    const long id = wanted.find(method);
    return id >= 0 && static_cast<std::size_t>(id) < found.size() && found[static_cast<std::size_t>(id)] != 0;
  };
  std::vector<char> reachable(n, 0);
  std::unordered_set<const Property*> warned;
  // The live action methods (doX, ioX) of each object that stand in game
  // files, by their places in its properties; made once an object is asked.
  std::vector<std::vector<std::size_t>> methods(n);
  std::vector<char> listed(n, 0);
  const auto gamemethods = [&](long object) -> const std::vector<std::size_t>& {
    const auto o = static_cast<std::size_t>(object);
    if (listed[o] == 0) {
      listed[o] = 1;
      const auto& properties = model.objects[o].properties;
      for (std::size_t m = 0; m < properties.size(); ++m) {
        const Property& p = properties[m];
        if (!p.live || inlibrary(library, p.place)) continue;
        const auto h = objects::handlername(p.name);
        if (h && (h->form == CallForm::action_do || h->form == CallForm::action_io)) methods[o].push_back(m);
      }
    }
    return methods[o];
  };
  std::vector<long> line;
  for (const long i : instances) {
    const std::vector<long>& of = ancestry.of(i);
    line.assign(of.begin(), of.end());
    for (const long a : line) {
      if (reachable[static_cast<std::size_t>(a)] != 0) continue;
      reachable[static_cast<std::size_t>(a)] = 1;
    }
    // Each action method defined in a game file on an object of the
    // ancestry, where it is the first definition of its name there.
    for (std::size_t k = 0; k < line.size(); ++k) {
      const long definer = line[k];
      const Object& d = model.objects[static_cast<std::size_t>(definer)];
      for (const std::size_t m : gamemethods(definer)) {
        const Property* method = &d.properties[m];
        if (warned.count(method) != 0) continue;
        const std::string& name = method->name;
        bool earlier = false;
        for (std::size_t j = 0; j < k && !earlier; ++j) {
          earlier = liveproperty(model.objects[static_cast<std::size_t>(line[j])], name) != nullptr;
        }
        if (earlier) continue;
        const auto h = objects::handlername(name);
        const std::string action(h->action);
        const bool io = h->form == CallForm::action_io;
        if (io ? !actions.isio(action) : !actions.live(action)) continue;
        const std::string verify = objects::methodname(io ? CallForm::verify_io : CallForm::verify_do, action);
        long verifier = -1;
        long definers = 0;
        bool synonyms = false;
        for (const long a : line) {
          const Object& o = model.objects[static_cast<std::size_t>(a)];
          if (liveproperty(o, verify) != nullptr) {
            ++definers;
            verifier = a;
          }
          synonyms = synonyms || synonymed(o, io, action);
        }
        if (definers != 1 || synonyms || verifier == definer) continue;
        const Property* v = liveproperty(model.objects[static_cast<std::size_t>(verifier)], verify);
        if (v == nullptr || !v->refuses) continue;
        const std::vector<long>& above = ancestry.of(definer);
        if (std::find(above.begin(), above.end(), verifier) == above.end()) continue;
        warned.insert(method);
        HandlerWarning w;
        w.kind = FindingKind::refused_method;
        w.place = method->place;
        w.method = name;
        w.owner = d.name;
        w.other = verify;
        w.noted = true;
        w.noteplace = v->place;
        w.noteowner = model.objects[static_cast<std::size_t>(verifier)].name;
        out.push_back(std::move(w));
      }
    }
  }
  for (std::size_t a = 0; a < n; ++a) {
    if (reachable[a] == 0) continue;
    const Object& o = model.objects[a];
    for (const Property& p : o.properties) {
      if (p.live) find(p.name, p.place);
    }
    for (const objects::Synonym& s : o.synonyms) {
      if (!s.live) continue;
      for (const std::string& source : s.sources) find(objects::methodname(s.io ? CallForm::verify_io : CallForm::verify_do, source), s.place);
    }
  }

  // half-handled-action: an ioAction of the game's own verb that one side
  // of its objects can never pass.
  for (const LiveAction& a : actions.all()) {
    if (a.kind == ActionKind::doaction || a.verbless || inlibrary(library, a.verbplace)) continue;
    const std::string verio = objects::methodname(CallForm::verify_io, a.name);
    const std::string verdo = objects::methodname(CallForm::verify_do, a.name);
    const bool hasio = isfound(verio);
    const bool hasdo = isfound(verdo);
    if (hasio == hasdo) continue;
    HandlerWarning w;
    w.kind = FindingKind::half_handled_action;
    w.place = a.place;
    w.owner = a.verb;
    w.action = a.name;
    w.method = objects::methodname(CallForm::action_io, a.name);
    w.other = hasio ? verdo : verio;
    w.noted = true;
    w.noteplace = foundat[static_cast<std::size_t>(wanted.find(hasio ? verio : verdo))];
    w.noteowner = hasio ? verio : verdo;
    out.push_back(std::move(w));
  }

  for (HandlerWarning& w : out) w.library = inlibrary(library, w.place);
  std::stable_sort(out.begin(), out.end(), [](const HandlerWarning& x, const HandlerWarning& y) {
    return x.place.file != y.place.file ? x.place.file < y.place.file : x.place.line < y.place.line;
  });
  return out;
}

}  // namespace paldrune
