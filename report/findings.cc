/*
 * Builds findings, their notes and the texts shared with the classic console; it writes nothing
 * and keeps no state. The makers of findings go through make, which sets the severity from the
 * kind's row, and then add the verb, action and notes that their kind needs. record joins an error
 * record's message from the first part in the table of kinds, and definednote makes the note that
 * ReportEvents::callerror adds to such a finding. Each result is returned by value, for the caller
 * to complete or hand on.
 */
#include "report/findings.h"

#include <cstring>

#include "report/kinds.h"

namespace paldrune {
namespace findings {

namespace {

// The arguments that a call of form `form` passes to an action of kind
// `kind`, as the game's methods name them.
std::string_view argumentnames(ActionKind kind, CallForm form) {
  // A count of 0 must not get here, as it would be shown as two arguments; definednote returns
  // before it asks for the names in that case.
  if (kind == ActionKind::doaction || arguments(kind, form) == 1) return "actor";
  // The indirect object's methods take the direct object, the direct
  // object's the indirect one.
  return ioform(form) ? "actor, dobj" : "actor, iobj";
}

}  // namespace

std::string cannotopen(std::string_view name) { return std::string("Couldn't open file for input: ").append(name); }

std::string writefailed(std::string_view name) { return std::string("Couldn't write to ").append(name).append("."); }

// Both texts are literals, so the view stays valid for the whole run and may be kept.
std::string_view outputfailed(bool list) {
  return list ? "Couldn't open list file for output." : "Couldn't open error file for output.";
}

std::string_view badquotes(bool action) {
  return action ? "Unmatched quotes in verb action definition" : "Empty or unmatched quotes in verb name definition";
}

Finding make(FindingKind kind, std::string message, SourcePlace place) {
  Finding f;
  f.kind = kind;
  // The severity comes from the table alone, so changing a kind's row changes it for every finding
  // made here.
  f.severity = kindrow(kind).severity;
  f.message = std::move(message);
  f.place = std::move(place);
  return f;
}

Finding record(FindingKind kind, SourcePlace place, std::string_view named, std::string_view verb,
               std::string_view verbname, std::string_view text) {
  const FirstPart& part = kindrow(kind).first;
  Finding f = make(kind, {}, std::move(place));
  if (!part.empty()) {
    // For wrong_case with the action Lookin of lookinVerb this gives "Action name in wrong case
    // ('Lookin') in lookinVerb call"; for too_many_arguments, whose `named` is empty, "Too many
    // arguments in takeVerb call".
    f.message.append(part.named).append(named).append(part.before).append(verb);
    // Drops the blank that ends `after`, as the text is kept apart from the message. A row whose
    // `after` ended otherwise would lose its last letter here.
    f.message.append(part.after.substr(0, part.after.size() - 1));
    f.text = text;
  } else {
    // The text becomes the message and f.text is left unset, so that a reporter does not print it
    // twice.
    f.message = text;
  }
  f.verb = verbname;
  return f;
}

Finding cannotopen(std::string_view name, const SourcePlace& directive, const std::vector<std::string>& tried) {
  Finding f = make(FindingKind::fatal, cannotopen(name), directive);
  // The note needs a place to stand at, so a file that no include directive named gets none. Paths
  // a.t and lib/a.t give "looked for it as a.t, lib/a.t".
  if (directive.known() && !tried.empty()) {
    std::string paths;
    for (const std::string& path : tried) paths.append(paths.empty() ? "" : ", ").append(path);
    f.related.push_back(RelatedNote{directive, "looked for it as " + paths});
  }
  return f;
}

Finding sharedaction(std::string_view name, std::string_view a, std::string_view b, SourcePlace place) {
  Finding f = make(FindingKind::shared_action, {}, std::move(place));
  f.message.append("Verb Action '").append(name).append("' not unique [ ").append(a).append(" and ").append(b).append(" ]");
  // The finding belongs to the later verb; the earlier one is named only in the message.
  f.verb = b;
  f.action = name;
  return f;
}

Finding duplicatename(std::string_view word, std::string_view a, std::string_view b, const SourcePlace& aplace,
                      const SourcePlace& bplace) {
  // Placed at the second verb's words, with a note that leads back to the first's, such as "put
  // down" is also a word of dropVerb here.
  Finding f = make(FindingKind::duplicate_verb_name, {}, bplace);
  f.message.append("Verb Name \"").append(word).append("\" not unique [ ").append(a).append(" and ").append(b).append(" ]");
  f.verb = b;
  std::string note;
  note.append("\"").append(word).append("\" is also a word of ").append(a).append(" here");
  f.related.push_back(RelatedNote{aplace, std::move(note)});
  return f;
}

RelatedNote definednote(SourcePlace place, std::string_view verb, const ActionEntry& entry, std::string_view prefix,
                        CallForm form, FindingKind errkind, long found) {
  RelatedNote note;
  note.place = std::move(place);
  std::string& m = note.message;
  m.append(verb).append(" defines '").append(entry.name()).append("' here as its ");
  // A verIo or io call of a doAction names no method the action has,
  // whatever else is wrong with it.
  if (errkind == FindingKind::io_form || arguments(entry.kind, form) == 0) {
    m.append("doAction, which has no verIo or io method");
    return note;
  }
  m.append(entry.kind == ActionKind::doaction              ? "doAction"
           : entry.kind == ActionKind::ioaction_dobj_first ? "ioAction with disambigDobjFirst"
                                                           : "ioAction");
  // The method is spelled with the table's action name, not the call's, so a call in the wrong
  // case is shown the right spelling. An ioPutIn(actor) gets "ioPutIn takes (actor, dobj); this
  // call has 1".
  m.append(": ").append(prefix).append(entry.name()).append(" takes (");
  m.append(argumentnames(entry.kind, form)).append(")");
  if (errkind == FindingKind::too_many_arguments || errkind == FindingKind::too_few_arguments) {
    m.append("; this call has ").append(std::to_string(found));
  }
  return note;
}

Finding unreadablebaseline(std::string_view path, int error) {
  // `error` is an errno value that the caller saved. The text of strerror is copied into the
  // message at once, as a later call may overwrite it.
  return make(FindingKind::fatal, std::string("Couldn't read baseline ").append(path).append(": ").append(std::strerror(error)));
}

Finding notbaseline(std::string_view path, long line) {
  // The path and line stand in the message itself, as "base.txt:7: not a baseline line"; the
  // finding is given no place.
  return make(FindingKind::fatal, std::string(path).append(":").append(std::to_string(line)).append(": not a baseline line"));
}

Finding baselineclash(std::string_view path) {
  return make(FindingKind::fatal,
              std::string("--write-baseline ").append(path).append(" names a file this run reads or writes"));
}

Finding unwritablebaseline(std::string_view path, int error) {
  return make(FindingKind::fatal,
              std::string("Couldn't write baseline ").append(path).append(": ").append(std::strerror(error)));
}

Finding cronlylines(SourcePlace place) {
  // Built in a statement of its own, before `place` is moved from: within the call to make, the
  // path could be read after the move. nothingfound keeps the same order.
  std::string message = place.path + " has carriage returns but no line feeds: it is read as one line";
  return make(FindingKind::cr_only_lines, std::move(message), std::move(place));
}

Finding nothingfound(SourcePlace place) {
  std::string message = "no verb definitions or verb calls found; is " + place.path + " a TADS 2 game?";
  return make(FindingKind::nothing_found, std::move(message), std::move(place));
}

Finding tabbeddefinitions(long count, SourcePlace place) {
  std::string message = std::to_string(count);
  // The verb agrees with the count: "1 line starts", "3 lines start".
  message.append(count == 1 ? " line starts" : " lines start");
  message.append(" a verb definition after a tab, which the classic reading does not see; --tads reads them");
  return make(FindingKind::tabbed_definitions, std::move(message), std::move(place));
}

Finding filereadagain(std::string_view name, long count) {
  std::string message(name);
  message.append(" was read ").append(std::to_string(count)).append(" times; --tads reads each file once a pass");
  return make(FindingKind::file_read_again, std::move(message));
}

Finding handler(const HandlerWarning& w, SourcePlace place, SourcePlace noteplace) {
  Finding f = make(w.kind, {}, std::move(place));
  std::string& m = f.message;
  std::string note;
  switch (w.kind) {
    case FindingKind::unknown_action:
      if (w.synonym) {
        m.append(w.method).append(" names '").append(w.action).append("', which no verb has as an action");
      } else {
        m.append(w.method).append(" is never called: no verb has the action '").append(w.action).append("'");
      }
      // The guess is worded only when there is one. The other cases word their note without
      // asking, and the test at the end drops it if w.noted is false.
      if (w.noted) {
        note.append("did you mean '").append(w.noteaction).append("'? ").append(w.noteverb).append(" defines it here as its ");
        note.append(w.notekind == ActionKind::doaction ? "doAction" : "ioAction");
      }
      break;
    case FindingKind::unused_method:
      // For doGiveTo this reads "doGiveTo is never called: 'GiveTo' is an ioAction, whose methods
      // are verIoGiveTo, verDoGiveTo and ioGiveTo".
      m.append(w.method).append(" is never called: '").append(w.action).append("' is an ioAction, whose methods are verIo");
      m.append(w.action).append(", verDo").append(w.action).append(" and io").append(w.action);
      note.append(w.noteverb).append(" defines '").append(w.noteaction).append("' here as its ioAction");
      break;
    case FindingKind::refused_method:
      m.append(w.method).append(" never runs on ").append(w.owner).append(": the ").append(w.other);
      m.append(" it inherits always refuses");
      note.append(w.noteowner).append("'s ").append(w.other).append(" is here, and it only prints");
      break;
    case FindingKind::half_handled_action:
      m.append(w.owner).append("'s ioAction '").append(w.action).append("' never reaches ").append(w.method);
      m.append(": no object has ").append(w.other);
      note.append(w.noteowner).append(" is defined here");
      break;
    // Any other kind would leave with an empty message, so a new handler warning needs a case of
    // its own.
    default:
      break;
  }
  // Only here is the owner a verb; in refused_method it is the object that the method never runs
  // on, so the verb stays empty.
  f.verb = w.kind == FindingKind::half_handled_action ? w.owner : std::string();
  f.action = w.action;
  if (w.noted && noteplace.known()) f.related.push_back(RelatedNote{std::move(noteplace), std::move(note)});
  return f;
}

}  // namespace findings
}  // namespace paldrune
