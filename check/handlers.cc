#include "check/handlers.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <cstdint>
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

Place placeat(long file, long line) { return Place{static_cast<std::int32_t>(file), static_cast<std::int32_t>(line)}; }

// An action that the parser can call the methods of: an entry of the verb
// table's actions, or, with its verb's object, of the model's.
struct LiveAction {
  static constexpr std::uint32_t kTable = 0xFFFFFFFF;
  std::uint32_t entry = 0;
  std::uint32_t verb = kTable;  // the verb's object for one of the model's
};

// What an action tells of: its names, which stand in the verb table or in
// the model, and its places.
struct ActionView {
  std::string_view name;
  std::string_view verb;
  Place place;
  Place verbplace;
  ActionKind kind = ActionKind::doaction;
  bool verbless = false;  // read before the first verb header: of no verb
};

// A set of names compared with ASCII letter case folded, which keeps no
// text of its own: each name's text is that of a number that the caller
// gives back through `text`.
class FoldedSet {
 public:
  // True when a name the same but for case is in; else `name`, the text of
  // `id`, goes in.
  template <class Text>
  bool insert(std::string_view name, std::uint32_t id, const Text& text) {
    const std::uint32_t h = hash(name);
    Slot& slot = slots_[find(name, h, text)];
    if (slot.id != kNone) return false;
    slot = Slot{h, id};
    if (4 * ++count_ > 3 * slots_.size()) grow();
    return true;
  }
  template <class Text>
  bool contains(std::string_view name, const Text& text) const {
    return slots_[find(name, hash(name), text)].id != kNone;
  }

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t id = kNone;
  };
  static std::uint32_t hash(std::string_view name) {
    std::uint32_t h = 2166136261u;  // FNV-1a, of the letters in lower case
    for (const char c : name) h = (h ^ static_cast<unsigned char>(to_lower(c))) * 16777619u;
    return h ^ (h >> 15);
  }
  template <class Text>
  std::size_t find(std::string_view name, std::uint32_t h, const Text& text) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.id == kNone) return i;
      if (slot.hash != h) continue;
      const std::string_view other = text(slot.id);
      if (other.size() != name.size()) continue;
      std::size_t k = 0;
      while (k < name.size() && to_lower(name[k]) == to_lower(other[k])) ++k;
      if (k == name.size()) return i;
    }
  }
  void grow() {
    regrow(slots_, [](const Slot& slot) { return slot.id == kNone; });
  }
  std::vector<Slot> slots_ = std::vector<Slot>(64);
  std::size_t count_ = 0;
};

// The live actions: the verb table's, then those read on verbs that the
// table has none for. An action's name is known by the model's number of
// it as a term, or, for one that the model has not, by a number past them.
class Actions {
 public:
  // `verbs`: the verbs' objects, in the order of their indexes.
  Actions(const Model& model, const VerbTable& table, const std::vector<std::uint32_t>& verbs)
      : model_(model), table_(table), terms_(model.terms.size()) {
    // The verbs that the table has actions for, by object.
    std::vector<bool> withactions(model.objects.size(), false);
    std::size_t count = 0;
    for (const ActionEntry& a : table.actions) {
      if (!a.live) continue;
      ++count;
      const bool hasverb = a.verb >= 0 && static_cast<std::size_t>(a.verb) < table.verbs.size();
      if (!hasverb) continue;
      const long o = model.find(table.verbs[static_cast<std::size_t>(a.verb)].name());
      if (o >= 0) withactions[static_cast<std::size_t>(o)] = true;
    }
    for (const std::uint32_t v : verbs) {
      if (withactions[v]) continue;
      Model::each(model.actions, model.objects[v].actions, [&](const objects::FoundAction& a) { count += a.live ? 1 : 0; });
    }
    all_.reserve(count);
    firsts_.resize(terms_);
    for (std::size_t e = 0; e < table.actions.size(); ++e) {
      if (table.actions[e].live) add(LiveAction{static_cast<std::uint32_t>(e)});
    }
    for (const std::uint32_t v : verbs) {
      if (withactions[v]) continue;
      for (std::uint32_t i = model.objects[v].actions; i != objects::kEnd; i = model.actions[i].next) {
        if (model.actions[i].live) add(LiveAction{i, v});
      }
    }
  }

  std::size_t size() const { return all_.size(); }
  ActionView operator[](std::size_t index) const {
    const LiveAction& live = all_[index];
    if (live.verb != LiveAction::kTable) {
      const objects::FoundAction& a = model_.actions[live.entry];
      return ActionView{model_.term(a.name), model_.name(live.verb), a.place, model_.objects[live.verb].place, a.kind};
    }
    const ActionEntry& a = table_.actions[live.entry];
    const bool hasverb = a.verb >= 0 && static_cast<std::size_t>(a.verb) < table_.verbs.size();
    const VerbEntry* verb = hasverb ? &table_.verbs[static_cast<std::size_t>(a.verb)] : nullptr;
    return ActionView{a.name(), verb != nullptr ? verb->name() : std::string_view("(none)"),
                      placeat(a.file, a.line), placeat(verb != nullptr ? verb->file : a.file, a.line), a.kind,
                      verb == nullptr};
  }
  bool isdo(std::string_view name) const { return first(name).dos >= 0; }
  bool isio(std::string_view name) const { return first(name).ios >= 0; }
  bool live(std::string_view name) const { return id(name) >= 0; }
  bool folded(std::string_view name) const {
    return folded_.contains(name, [&](std::uint32_t i) { return (*this)[i].name; });
  }
  // The first ioAction named `name`, which must be one.
  ActionView firstio(std::string_view name) const { return (*this)[static_cast<std::size_t>(first(name).ios)]; }

  // The action nearest `name`, case-blind: one that begins with it or with
  // which it begins, else one within an edit distance of a third of its
  // length; the least distance first, ties to the first defined. None when
  // none is near.
  std::optional<ActionView> near(std::string_view name) const {
    const std::string x = lowered(name);
    std::optional<ActionView> best;
    std::size_t bestdistance = 0;
    bool bestprefix = false;
    const std::size_t limit = (x.size() + 2) / 3;
    std::string y;
    // Each name in lower case once, with the first action of that name:
    // a later action of the same name in lower case is never nearer.
    for (const std::uint32_t index : distinct_) {
      const ActionView a = (*this)[index];
      const std::string_view written = a.name;
      // One begins with the other, case-blind.
      std::size_t common = 0;
      const std::size_t shorter = std::min(x.size(), written.size());
      while (common < shorter && x[common] == to_lower(written[common])) ++common;
      const bool prefix = !written.empty() && common == shorter;
      // The difference of the lengths is the distance of a prefix, and no
      // more than any other distance.
      const std::size_t apart = x.size() > written.size() ? x.size() - written.size() : written.size() - x.size();
      if (!prefix && (bestprefix || apart > limit)) continue;
      std::size_t d = apart;
      if (!prefix) {
        y = lowered(written);
        d = distance(x, y);
        if (d > limit) continue;
      }
      if (!best || (prefix && !bestprefix) || (prefix == bestprefix && d < bestdistance)) {
        best = a;
        bestdistance = d;
        bestprefix = prefix;
      }
    }
    return best;
  }

 private:
  // The first doAction and the first ioAction of a name, -1 for none.
  struct First {
    std::int32_t dos = -1;
    std::int32_t ios = -1;
  };
  // The number of the action name `name`, -1 when no action has it.
  long id(std::string_view name) const {
    const long term = model_.terms.find(name);
    if (term >= 0) return firsts_[static_cast<std::size_t>(term)].dos >= 0 || firsts_[static_cast<std::size_t>(term)].ios >= 0 ? term : -1;
    const long other = others_.find(name);
    return other < 0 ? -1 : static_cast<long>(terms_) + other;
  }
  First first(std::string_view name) const {
    const long i = id(name);
    return i < 0 ? First{} : firsts_[static_cast<std::size_t>(i)];
  }
  void add(LiveAction live) {
    const auto index = static_cast<std::uint32_t>(all_.size());
    all_.push_back(live);
    const ActionView a = (*this)[index];
    long term = model_.terms.find(a.name);
    if (term < 0) {
      bool fresh = false;
      term = static_cast<long>(terms_) + others_.insert(a.name, fresh);
      if (fresh) firsts_.emplace_back();
    }
    First& f = firsts_[static_cast<std::size_t>(term)];
    if (f.dos < 0 && f.ios < 0 && folded_.insert(a.name, index, [&](std::uint32_t i) { return (*this)[i].name; })) {
      distinct_.push_back(index);
    }
    std::int32_t& slot = a.kind == ActionKind::doaction ? f.dos : f.ios;
    if (slot < 0) slot = static_cast<std::int32_t>(index);
  }
  // The edit distance over bytes.
  static std::size_t distance(std::string_view a, std::string_view b) {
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

  const Model& model_;
  const VerbTable& table_;
  std::size_t terms_;  // the model's terms: the numbers of the other names follow
  std::vector<LiveAction> all_;
  objects::Names others_;       // the action names that are no terms
  std::vector<First> firsts_;   // by the number of a name
  FoldedSet folded_;            // the names in lower case, by their first actions
  std::vector<std::uint32_t> distinct_;  // the first action of each name in lower case
};

// The ancestry of an object: itself, then each superclass's ancestry depth
// first, left to right, each object once.
class Ancestry {
 public:
  explicit Ancestry(const Model& model) : model_(model), stamp_(model.objects.size(), 0) {}
  const std::vector<std::uint32_t>& of(std::uint32_t object) {
    ++now_;
    list_.clear();
    walk(object);
    return list_;
  }

 private:
  void walk(std::uint32_t object) {
    // Deep chains are walked with a stack of their own.
    std::vector<std::pair<const std::uint32_t*, const std::uint32_t*>>& stack = stack_;
    stack.clear();
    if (stamp_[object] == now_) return;
    stamp_[object] = now_;
    list_.push_back(object);
    const Object& first = model_.objects[object];
    stack.emplace_back(model_.superbegin(first), model_.superend(first));
    while (!stack.empty()) {
      auto& [next, end] = stack.back();
      if (next == end) {
        stack.pop_back();
        continue;
      }
      const std::uint32_t s = *next++;
      if (stamp_[s] == now_) continue;
      stamp_[s] = now_;
      list_.push_back(s);
      const Object& o = model_.objects[s];
      stack.emplace_back(model_.superbegin(o), model_.superend(o));
    }
  }
  const Model& model_;
  std::vector<unsigned> stamp_;
  unsigned now_ = 0;
  std::vector<std::uint32_t> list_;
  std::vector<std::pair<const std::uint32_t*, const std::uint32_t*>> stack_;
};

bool inlibrary(const std::vector<bool>& library, const Place& p) {
  return p.file >= 0 && static_cast<std::size_t>(p.file) < library.size() && library[static_cast<std::size_t>(p.file)];
}

// The live definition of the term `name` on `o`, or nullptr; at most one
// is live.
const Property* liveproperty(const Model& model, const Object& o, long name) {
  if (name < 0) return nullptr;
  for (std::uint32_t i = o.properties; i != objects::kEnd; i = model.properties[i].next) {
    const Property& p = model.properties[i];
    if (p.live && p.name == static_cast<std::uint32_t>(name)) return &p;
  }
  return nullptr;
}

// True when a synonym of the object names the term `action` as its target
// or as a source, for the direct object's methods (`io` false) or the
// indirect object's.
bool synonymed(const Model& model, const Object& o, bool io, long action) {
  if (action < 0) return false;
  const auto a = static_cast<std::uint32_t>(action);
  for (std::uint32_t i = o.synonyms; i != objects::kEnd; i = model.synonyms[i].next) {
    const objects::Synonym& s = model.synonyms[i];
    if (!s.live || s.io != io) continue;
    if (s.target == a) return true;
    const auto* begin = model.sources.data() + s.sources;
    if (std::find(begin, begin + s.count, a) != begin + s.count) return true;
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

HandlerWarningList handlerwarnings(const Model& model, const VerbTable& table, const std::vector<bool>& library) {
  HandlerWarningList list;
  std::vector<HandlerWarning>& out = list.warnings_;
  const std::size_t n = model.objects.size();
  Ancestry ancestry(model);

  // The form of each term that is a handler's name; none for the others.
  constexpr std::uint8_t kNoForm = 0xFF;
  std::vector<std::uint8_t> forms(model.terms.size(), kNoForm);
  for (std::size_t t = 0; t < forms.size(); ++t) {
    if (const auto h = objects::handlername(model.terms.name(static_cast<long>(t)))) forms[t] = static_cast<std::uint8_t>(h->form);
  }
  const auto actionmethod = [&](std::uint32_t term) {
    const auto form = static_cast<CallForm>(forms[term]);
    return forms[term] != kNoForm && (form == CallForm::action_do || form == CallForm::action_io);
  };

  // The verbs: the objects the verb table registers, and those that
  // inherit deepverb.
  std::vector<bool> isverb(n, false);
  for (const VerbEntry& v : table.verbs) {
    if (!v.live) continue;
    const long o = model.find(v.name());
    if (o >= 0) isverb[static_cast<std::size_t>(o)] = true;
  }
  const long deepverb = model.find("deepverb");
  for (std::size_t o = 0; o < n; ++o) {
    if (!model.objects[o].defined || deepverb < 0 || isverb[o]) continue;
    const auto& a = ancestry.of(static_cast<std::uint32_t>(o));
    if (std::find(a.begin(), a.end(), static_cast<std::uint32_t>(deepverb)) != a.end()) isverb[o] = true;
  }
  std::vector<std::uint32_t> verbs;
  for (std::size_t o = 0; o < n; ++o) {
    if (isverb[o]) verbs.push_back(static_cast<std::uint32_t>(o));
  }
  const Actions actions(model, table, verbs);
  std::vector<std::uint32_t>().swap(verbs);

  // The instances: what exists when the game runs.
  std::vector<std::uint32_t> instances;
  for (std::size_t o = 0; o < n; ++o) {
    const Object& object = model.objects[o];
    if (!object.defined || isverb[o]) continue;
    if (!object.isclass || object.created) instances.push_back(static_cast<std::uint32_t>(o));
  }
  std::vector<bool>().swap(isverb);

  // The synonyms that make an action's methods reachable from a live
  // action: the targets, for the direct and the indirect object, and for
  // the direct object from a live doAction; by term.
  constexpr std::uint8_t kReachedDo = 1, kReachedIo = 2, kReachedFromDo = 4;
  std::vector<std::uint8_t> reached(model.terms.size(), 0);
  for (const objects::Synonym& s : model.synonyms) {
    if (!s.live) continue;
    for (std::uint32_t k = 0; k < s.count; ++k) {
      const std::string_view source = model.term(model.sources[s.sources + k]);
      if (actions.live(source)) reached[s.target] |= s.io ? kReachedIo : kReachedDo;
      if (!s.io && actions.isdo(source)) reached[s.target] |= kReachedFromDo;
    }
  }
  const auto isreached = [&](std::string_view action, std::uint8_t how) {
    const long t = model.terms.find(action);
    return t >= 0 && (reached[static_cast<std::size_t>(t)] & how) != 0;
  };

  const auto note = [&](HandlerWarning& w, const std::optional<ActionView>& a) {
    if (!a) return;
    w.noted = true;
    w.noteplace = a->place;
    w.noteaction = a->name;
    w.noteverb = a->verb;
    w.notekind = a->kind;
  };

  // unknown-action and unused-method: each definition of a method that no
  // live action calls.
  for (std::size_t index = 0; index < n; ++index) {
    const Object& o = model.objects[index];
    if (!o.defined) continue;
    Model::each(model.properties, o.properties, [&](const Property& p) {
      if (!p.live || p.implied || forms[p.name] == kNoForm || model.isused(static_cast<long>(p.name))) return;
      const std::string_view name = model.term(p.name);
      const auto h = objects::handlername(name);
      const std::string_view action = h->action;
      const bool io = h->form == CallForm::verify_io || h->form == CallForm::action_io;
      if (!actions.live(action)) {
        if (actions.folded(action) || isreached(action, io ? kReachedIo : kReachedDo)) return;
        HandlerWarning w;
        w.kind = FindingKind::unknown_action;
        w.place = p.place;
        w.method = name;
        w.action = action;
        note(w, actions.near(action));
        out.push_back(std::move(w));
      } else if (h->form == CallForm::action_do && p.value != objects::ValueKind::redirect && actions.isio(action) &&
                 !actions.isdo(action) && !isreached(action, kReachedFromDo)) {
        // doX -> obj of an ioAction sends on the verDoX that the parser
        // calls, which has no name of its own to be written by: not unused.
        HandlerWarning w;
        w.kind = FindingKind::unused_method;
        w.place = p.place;
        w.method = name;
        w.action = action;
        note(w, actions.firstio(action));
        out.push_back(std::move(w));
      }
    });
    // A synonym's source that is no action, and whose methods no code uses.
    Model::each(model.synonyms, o.synonyms, [&](const objects::Synonym& s) {
      if (!s.live) return;
      for (std::uint32_t k = 0; k < s.count; ++k) {
        const std::string_view source = model.term(model.sources[s.sources + k]);
        if (actions.live(source)) continue;
        const CallForm verify = s.io ? CallForm::verify_io : CallForm::verify_do;
        const CallForm act = s.io ? CallForm::action_io : CallForm::action_do;
        if (model.isused(objects::methodname(verify, source)) || model.isused(objects::methodname(act, source))) continue;
        HandlerWarning w;
        w.kind = FindingKind::unknown_action;
        w.place = s.place;
        w.method = list.keep(std::string(s.io ? "ioSynonym('" : "doSynonym('").append(model.term(s.target)).append("')"));
        w.action = source;
        w.synonym = true;
        note(w, actions.near(source));
        out.push_back(std::move(w));
      }
    });
  }

  // refused-method: an action method below a verification that always
  // refuses; and what the instances find, for half-handled-action.
  // The verifications of the ioActions of the game's verbs, as terms (a
  // name that is none no object has), and where some instance first finds
  // each.
  std::vector<std::uint32_t> wanted;
  for (std::size_t index = 0; index < actions.size(); ++index) {
    const ActionView a = actions[index];
    if (a.kind == ActionKind::doaction || a.verbless || inlibrary(library, a.verbplace)) continue;
    for (const CallForm form : {CallForm::verify_io, CallForm::verify_do}) {
      const long t = model.terms.find(objects::methodname(form, a.name));
      if (t >= 0) wanted.push_back(static_cast<std::uint32_t>(t));
    }
  }
  std::sort(wanted.begin(), wanted.end());
  wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
  std::vector<bool> found(wanted.size(), false);
  std::vector<Place> foundat(wanted.size());
  const auto slot = [&](long term) -> long {
    if (term < 0) return -1;
    const auto it = std::lower_bound(wanted.begin(), wanted.end(), static_cast<std::uint32_t>(term));
    return it == wanted.end() || *it != static_cast<std::uint32_t>(term) ? -1 : it - wanted.begin();
  };
  const auto find = [&](long term, const Place& place) {
    const long i = slot(term);
    if (i < 0 || found[static_cast<std::size_t>(i)]) return;
    found[static_cast<std::size_t>(i)] = true;
    foundat[static_cast<std::size_t>(i)] = place;
  };
  std::vector<bool> reachable(n, false);
  std::vector<bool> warned(model.properties.size(), false);
  std::vector<std::uint32_t> line;
  for (const std::uint32_t i : instances) {
    const std::vector<std::uint32_t>& of = ancestry.of(i);
    line.assign(of.begin(), of.end());
    for (const std::uint32_t a : line) reachable[a] = true;
    // Each action method defined in a game file on an object of the
    // ancestry, where it is the first definition of its name there.
    for (std::size_t k = 0; k < line.size(); ++k) {
      const std::uint32_t definer = line[k];
      const Object& d = model.objects[definer];
      for (std::uint32_t m = d.properties; m != objects::kEnd; m = model.properties[m].next) {
        const Property& method = model.properties[m];
        if (!method.live || !actionmethod(method.name) || warned[m] || inlibrary(library, method.place)) continue;
        bool earlier = false;
        for (std::size_t j = 0; j < k && !earlier; ++j) {
          earlier = liveproperty(model, model.objects[line[j]], method.name) != nullptr;
        }
        if (earlier) continue;
        const std::string_view name = model.term(method.name);
        const auto h = objects::handlername(name);
        const std::string_view action = h->action;
        const bool io = h->form == CallForm::action_io;
        if (io ? !actions.isio(action) : !actions.live(action)) continue;
        const std::string verify = objects::methodname(io ? CallForm::verify_io : CallForm::verify_do, action);
        const long verifyterm = model.terms.find(verify);
        const long actionterm = model.terms.find(action);
        long verifier = -1;
        long definers = 0;
        bool synonyms = false;
        for (const std::uint32_t a : line) {
          const Object& o = model.objects[a];
          if (liveproperty(model, o, verifyterm) != nullptr) {
            ++definers;
            verifier = a;
          }
          synonyms = synonyms || synonymed(model, o, io, actionterm);
        }
        if (definers != 1 || synonyms || verifier == static_cast<long>(definer)) continue;
        const Property* v = liveproperty(model, model.objects[static_cast<std::size_t>(verifier)], verifyterm);
        if (v == nullptr || !v->refuses) continue;
        const std::vector<std::uint32_t>& above = ancestry.of(definer);
        if (std::find(above.begin(), above.end(), static_cast<std::uint32_t>(verifier)) == above.end()) continue;
        warned[m] = true;
        HandlerWarning w;
        w.kind = FindingKind::refused_method;
        w.place = method.place;
        w.method = name;
        w.owner = model.name(definer);
        w.other = model.term(v->name);
        w.noted = true;
        w.noteplace = v->place;
        w.noteowner = model.name(verifier);
        out.push_back(std::move(w));
      }
    }
  }
  for (std::size_t a = 0; a < n; ++a) {
    if (!reachable[a]) continue;
    const Object& o = model.objects[a];
    Model::each(model.properties, o.properties, [&](const Property& p) {
      if (p.live) find(static_cast<long>(p.name), p.place);
    });
    Model::each(model.synonyms, o.synonyms, [&](const objects::Synonym& s) {
      if (!s.live) return;
      for (std::uint32_t k = 0; k < s.count; ++k) {
        const std::string_view source = model.term(model.sources[s.sources + k]);
        find(model.terms.find(objects::methodname(s.io ? CallForm::verify_io : CallForm::verify_do, source)), s.place);
      }
    });
  }

  // half-handled-action: an ioAction of the game's own verb that one side
  // of its objects can never pass.
  for (std::size_t index = 0; index < actions.size(); ++index) {
    const ActionView a = actions[index];
    if (a.kind == ActionKind::doaction || a.verbless || inlibrary(library, a.verbplace)) continue;
    const std::string verio = objects::methodname(CallForm::verify_io, a.name);
    const std::string verdo = objects::methodname(CallForm::verify_do, a.name);
    const long io = slot(model.terms.find(verio));
    const long dos = slot(model.terms.find(verdo));
    const bool hasio = io >= 0 && found[static_cast<std::size_t>(io)];
    const bool hasdo = dos >= 0 && found[static_cast<std::size_t>(dos)];
    if (hasio == hasdo) continue;
    HandlerWarning w;
    w.kind = FindingKind::half_handled_action;
    w.place = a.place;
    w.owner = a.verb;
    w.action = a.name;
    w.method = list.keep(objects::methodname(CallForm::action_io, a.name));
    w.other = list.keep(hasio ? verdo : verio);
    w.noted = true;
    w.noteplace = foundat[static_cast<std::size_t>(hasio ? io : dos)];
    // The one found is a term.
    w.noteowner = model.term(wanted[static_cast<std::size_t>(hasio ? io : dos)]);
    out.push_back(std::move(w));
  }

  for (HandlerWarning& w : out) w.library = inlibrary(library, w.place);
  std::stable_sort(out.begin(), out.end(), [](const HandlerWarning& x, const HandlerWarning& y) {
    return x.place.file != y.place.file ? x.place.file < y.place.file : x.place.line < y.place.line;
  });
  return list;
}

}  // namespace paldrune
