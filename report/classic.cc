#include "report/classic.h"

#include <cstring>
#include <string>
#include <utility>

#include "report/kinds.h"

namespace paldrune {

// The error records and the fatal stops of errors.h, whose texts are kept
// here with the rest.

namespace {

constexpr std::string_view kNone = "(none)";

constexpr Format kFirstPart = "%s%s%s%s%s";
constexpr Format kLocation = "[ Line %Fd, in %Fs ]: \n%s\n";

std::string_view withoutlinefeed(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view verbname(const VerbTable& table, long verb) {
  if (verb < 0) return kNone;
  return table.verbs[static_cast<std::size_t>(verb)].name;
}

std::string_view verbfile(const Report& out, const VerbTable& table, long verb) {
  if (verb < 0) return kNone;
  return out.files->name(table.verbs[static_cast<std::size_t>(verb)].file);
}

void errorrecord(Report& out, const VerbTable& table, const Where& at, FindingKind errkind, long verb, const char* text,
              Detail detail) {
  const std::string_view action = detail.action;
  const FirstPart& part = kindrow(errkind).first;
  const std::string_view named = !part.named.empty() ? action : std::string_view();
  if (!part.empty()) say(out.errorfile, kFirstPart, {part.named, named, part.before, verbname(table, verb), part.after});
  say(out.errorfile, kLocation, {at.linenum, out.files->name(at.file), text});
  if (out.findings == nullptr) return;
  Finding f;
  f.kind = errkind;
  f.severity = kindrow(errkind).severity;
  f.place = out.files->place(at);
  if (out.files->ignored(at.file, at.line)) f.known = Finding::Known::comment;
  if (!part.empty()) {
    f.message.append(part.named).append(named).append(part.before).append(verbname(table, verb));
    f.message.append(part.after.substr(0, part.after.size() - 1));
    f.text = withoutlinefeed(text);
  } else {
    f.message = withoutlinefeed(text);
  }
  if (verb >= 0) f.verb = verbname(table, verb);
  f.action = action;
  f.expected = detail.expected;
  f.found = detail.found;
  f.related = std::move(detail.related);
  out.findings->finding(f);
}

void fatalat(Report& out, const Where& at, std::string_view message, FatalCode code, const char* msg) {
  classic::fatalmessage(out, message);
  reportfinding(out, FindingKind::fatal, Severity::fatal, std::string(withoutlinefeed(message)), out.files->place(at));
  errexit(out, code, msg);
}

void outofmemory(Report& out, const Where& at, FatalCode code) {
  classic::outofmemory(out);
  reportfinding(out, FindingKind::fatal, Severity::fatal, "Sorry, not enough memory to complete analysis.", out.files->place(at));
  errexit(out, code, "Insufficient memory\n");
}

namespace classic {

namespace {

constexpr Format kDefineVerb = "\nDefine VERB: %-35s[ File: %Fs, Line %d ]\n";
constexpr Format kModifyVerb = "\nModify VERB: %-35s[ File: %Fs, Line %d ]\n";

// The console's lines of a call: "HEAD%12s, Line %5d" with the file and the
// line number, then `a`, `b`, `c` and a line feed. A Verified line is
// "Verified " ... ": ", "" or "pass ", the call; an error's block is
// "\n***   ERROR   ***  in " ... ":\n", the whole line, "". There is one for
// most calls of a game, so it is written straight into the console's buffer;
// only a line that does not fit there (the console is not open) goes
// through the formatter.
constexpr Format kCallLine = "%s%12s, Line %5d%s%s%s\n";

[[gnu::always_inline]] inline void callline(Channel& console, std::string_view head, std::string_view file,
                                            long linenum, std::string_view a, std::string_view b, std::string_view c) {
  char digits[24];
  const std::string_view number = decimal(linenum, digits);
  const std::size_t filepad = file.size() < 12 ? 12 - file.size() : 0;
  const std::size_t numberpad = number.size() < 5 ? 5 - number.size() : 0;
  char* const begin = console.room(head.size() + filepad + file.size() + 7 + numberpad + number.size() + a.size() +
                                   b.size() + c.size() + 1);
  if (begin == nullptr) {
    say(console, kCallLine, {head, file, linenum, a, b, c});
    return;
  }
  char* out = begin;
  const auto text = [&out](std::string_view t) {
    std::memcpy(out, t.data(), t.size());
    out += t.size();
  };
  text(head);
  std::memset(out, ' ', filepad);
  out += filepad;
  text(file);
  text(", Line ");
  std::memset(out, ' ', numberpad);
  out += numberpad;
  text(number);
  text(a);
  text(b);
  text(c);
  *out++ = '\n';
  console.wrote(static_cast<std::size_t>(out - begin));
}

// The arguments that a call of form `form` passes to an action of kind
// `kind`, as the game's methods name them.
std::string_view argumentnames(ActionKind kind, CallForm form) {
  if (kind == ActionKind::doaction || arguments(kind, form) == 1) return "actor";
  // The indirect object's methods take the direct object, the direct
  // object's the indirect one.
  return ioform(form) ? "actor, dobj" : "actor, iobj";
}

}  // namespace

RelatedNote definednote(const Report& out, const VerbTable& table, const ActionEntry& entry, std::string_view prefix,
                        CallForm form, FindingKind errkind, long found) {
  RelatedNote note;
  note.place = out.files->place(entry.file, entry.line);
  std::string& m = note.message;
  m.append(verbname(table, entry.verb)).append(" defines '").append(entry.name).append("' here as its ");
  // A verIo or io call of a doAction names no method the action has,
  // whatever else is wrong with it.
  if (errkind == FindingKind::io_form || arguments(entry.kind, form) == 0) {
    m.append("doAction, which has no verIo or io method");
    return note;
  }
  m.append(entry.kind == ActionKind::doaction              ? "doAction"
           : entry.kind == ActionKind::ioaction_dobj_first ? "ioAction with disambigDobjFirst"
                                                           : "ioAction");
  m.append(": ").append(prefix).append(entry.name).append(" takes (");
  m.append(argumentnames(entry.kind, form)).append(")");
  if (errkind == FindingKind::too_many_arguments || errkind == FindingKind::too_few_arguments) m.append("; this call has ").append(std::to_string(found));
  return note;
}

void banner(Report& out) {
  if (out.console == nullptr) return;
  say(*out.console,
      "\n\nPALDRUNE: Verb Call and Name Verifier for TADS files.\nVersion 1.0"
      "\n\nOpening output files...");
}

void outputfailed(Report& out, bool list) {
  const std::string_view message = list ? "Couldn't open list file for output." : "Couldn't open error file for output.";
  if (out.console != nullptr) say(*out.console, "%s\n", {message});
  reportfinding(out, FindingKind::fatal, Severity::fatal, std::string(message));
}

void opening(Report& out, std::string_view name) {
  if (out.console != nullptr) say(*out.console, "\nOpening %s for input...\n", {name});
}

void compiling(Report& out, std::string_view name) {
  if (out.console != nullptr) say(*out.console, "\nCompiling verb data from %s...", {name});
}

void verificationbegins(Report& out) {
  if (out.console != nullptr) say(*out.console, "\nBeginning Verb Call verification:\n\n");
}

void verificationends(Report& out, long errors) {
  if (out.console == nullptr) return;
  if (errors != 0) {
    say(*out.console, "\nVerb Call verification complete. %d errors were found.\n", {errors});
  } else {
    say(*out.console, "\nVerb Call verification complete. No errors were found.\n");
  }
}

void namesbegin(Report& out) {
  if (out.console != nullptr) say(*out.console, "\nBeginning verification of Verb Names for uniqueness:\n\n");
}

void closing(Report& out) {
  if (out.console != nullptr) say(*out.console, "\nVerifications complete. Closing all files.\n\n");
}

void writefailed(Report& out, std::string_view name) {
  if (out.console != nullptr) say(*out.console, "Couldn't write to %s.\n", {name});
  reportfinding(out, FindingKind::write_error, Severity::error, "Couldn't write to " + std::string(name) + ".");
}

void usage(Channel& channel) { say(channel, "Usage:  PALDRUNE {TADS .T file}}\n"); }

void notinterpreted(Report& out, const Where& at, const char* line) {
  fatalat(out, at, "Include file definition not interpreted.", FatalCode::include_not_interpreted, line);
}

void toomanyincludes(Report& out, const Where& at) {
  fatalat(out, at, "Too many include files.", FatalCode::too_many_includes, "Fatal error.\n");
}

void includesitself(Report& out, const Where& at, std::string_view name) {
  fatalat(out, at, "Include file " + std::string(name) + " includes itself.", FatalCode::include_includes_itself,
          "Fatal error.\n");
}

void keptoverflow(Channel& complaints, std::string_view name) {
  say(complaints, "paldrune: %s: more than 1 GiB of input that cannot be read twice\n", {name});
}

void mainisoutput(Channel& complaints, std::string_view name) {
  say(complaints, "paldrune: %s is an output file of this run\n", {name});
}

void openerror(Channel& complaints, std::string_view name, int error) {
  say(complaints, "paldrune: %s: %s\n", {name, std::strerror(error)});
}

namespace {

// A fatal stop before the run, with no place and no source text.
Finding fatalstop(std::string message) {
  Finding f;
  f.kind = FindingKind::fatal;
  f.severity = Severity::fatal;
  f.message = std::move(message);
  return f;
}

}  // namespace

Finding unreadablebaseline(std::string_view path, int error) {
  std::string message;
  message.append("Couldn't read baseline ").append(path).append(": ").append(std::strerror(error));
  return fatalstop(std::move(message));
}

Finding notbaseline(std::string_view path, long line) {
  std::string message;
  message.append(path).append(":").append(std::to_string(line)).append(": not a baseline line");
  return fatalstop(std::move(message));
}

Finding baselineclash(std::string_view path) {
  std::string message;
  message.append("--write-baseline ").append(path).append(" names a file this run reads or writes");
  return fatalstop(std::move(message));
}

Finding unwritablebaseline(std::string_view path, int error) {
  std::string message;
  message.append("Couldn't write baseline ").append(path).append(": ").append(std::strerror(error));
  return fatalstop(std::move(message));
}

void stalebaseline(Channel& complaints, long count, std::string_view path, const std::vector<Baseline::Line>& first) {
  if (count == 1) {
    say(complaints, "paldrune: note: 1 baseline line matched nothing\n");
  } else {
    say(complaints, "paldrune: note: %d baseline lines matched nothing\n", {count});
  }
  for (const Baseline::Line& line : first) say(complaints, "%s:%d: %s\n", {path, line.number, line.text});
}

void tabhint(Channel& complaints, long count) {
  say(complaints,
      "paldrune: hint: %d lines start a verb definition after a tab, which the classic reading does not see; --tads "
      "reads them\n",
      {count});
}

void rereadhint(Channel& complaints, std::string_view name, long count) {
  say(complaints, "paldrune: hint: %s was read %d times; --tads reads each file once a pass\n", {name, count});
}

void writeerror(Channel& complaints, std::string_view path, int error) {
  say(complaints, "paldrune: error writing %s: %s\n", {path, std::strerror(error)});
}

void statistics(Report& out, const Statistics& s) {
  if (out.console == nullptr) return;
  Channel& console = *out.console;
  say(console, "Statistics:\n");
  say(console, "   Total Verbs found   = %d.\n", {s.verbs});
  say(console, "   Total Verb Names    = %d.\n", {s.names});
  say(console, "   Total Verb Actions  = %d.\n", {s.actions});
  say(console, "   Total Verb Calls    = %d.\n\n", {s.calls});
  say(console, "   Total Errors found  = %d.\n\n", {s.errors});
}

void cannotopen(Report& out, std::string_view name, const SourcePlace& directive, const std::vector<std::string>& tried) {
  if (out.console != nullptr) say(*out.console, "Couldn't open file for input: %s\n", {name});
  if (out.findings != nullptr) {
    Finding f;
    f.kind = FindingKind::fatal;
    f.severity = Severity::fatal;
    f.message.append("Couldn't open file for input: ").append(name);
    f.place = directive;
    if (directive.known() && !tried.empty()) {
      std::string paths;
      for (const std::string& path : tried) paths.append(paths.empty() ? "" : ", ").append(path);
      f.related.push_back(RelatedNote{directive, "looked for it as " + paths});
    }
    reportfinding(out, f);
  }
  if (out.console != nullptr) say(*out.console, "Usage:  PALDRUNE {TADS .T file}\n");
}

std::string_view badquotesfinding(bool action) {
  return action ? "Unmatched quotes in verb action definition" : "Empty or unmatched quotes in verb name definition";
}

void badquotes(Report& out, bool action) {
  if (out.console == nullptr) return;
  if (action) {
    say(*out.console, "\nUnmatched quotes in verb action definition:\n");
  } else {
    say(*out.console, "\nEmpty or unmatched quotes in verb name definition:\n");
  }
}

void verified(Report& out, const Where& at, std::string_view lead, std::string_view call) {
  if (out.console == nullptr || out.quiet) return;
  callline(*out.console, "Verified ", out.files->name(at.file), at.linenum, ": ", lead, call);
}

void callerror(Report& out, const Where& at, std::string_view line) {
  if (out.console == nullptr) return;
  callline(*out.console, "\n***   ERROR   ***  in ", out.files->name(at.file), at.linenum, ":\n", line, "");
}

void verbheader(Report& out, const Where& at, std::string_view ident, bool modified) {
  say(out.listfile, modified ? kModifyVerb : kDefineVerb, {ident, out.files->name(at.file), at.linenum});
}

void definitionline(Report& out, std::string_view text) { out.listfile.put(text); }

void sharedaction(Report& out, const Where& at, std::string_view name, std::string_view a, std::string_view afile, std::string_view b,
                  std::string_view bfile) {
  if (out.console != nullptr) say(*out.console, "\nNote: Verb Action '%Fs' not unique. [ %Fs and %Fs ]\n", {name, a, b});
  if (out.findings != nullptr) {
    Finding f;
    f.kind = FindingKind::shared_action;
    f.severity = Severity::note;
    f.message.append("Verb Action '").append(name).append("' not unique [ ").append(a).append(" and ").append(b).append(" ]");
    f.place = out.files->place(at);
    if (out.files->ignored(at.file, at.line)) f.known = Finding::Known::comment;
    f.verb = b;
    f.action = name;
    reportfinding(out, f);
  }
  say(out.errorfile,
      "Duplicate Verb Action: '%s' used by both of the following:\n"
      "Verb = '%s', defined in file %s\nVerb = '%s', defined in file %s\n\n",
      {name, a, afile, b, bfile});
}

void duplicatename(Report& out, std::string_view word, std::string_view a, std::string_view afile, std::string_view b,
                   std::string_view bfile, const SourcePlace& aplace, const SourcePlace& bplace, bool ignored) {
  if (out.console != nullptr) say(*out.console, "\nERROR: Verb Name \"%Fs\" not unique. [ %Fs and %Fs ]\n", {word, a, b});
  say(out.errorfile,
      "Duplicate Verb Name: '%s' used by both of the following:\n"
      "Verb = \"%s\", defined in file %s\nVerb = \"%s\", defined in file %s\n\n",
      {word, a, afile, b, bfile});
  if (out.findings == nullptr) return;
  Finding f;
  f.kind = FindingKind::duplicate_verb_name;
  f.message.append("Verb Name \"").append(word).append("\" not unique [ ").append(a).append(" and ").append(b).append(" ]");
  f.place = bplace;
  if (ignored) f.known = Finding::Known::comment;
  f.verb = b;
  std::string note;
  note.append("\"").append(word).append("\" is also a word of ").append(a).append(" here");
  f.related.push_back(RelatedNote{aplace, std::move(note)});
  reportfinding(out, f);
}

void fatalmessage(Report& out, std::string_view message) {
  if (out.console != nullptr) say(*out.console, "\n%s\n", {message});
}

void errorexit(Report& out, FatalCode code, std::string_view msg) {
  if (out.console != nullptr) say(*out.console, "ERROR-EXIT, code = %d, %s\n", {static_cast<long>(code), msg});
}

void outofmemory(Report& out) {
  if (out.console != nullptr) say(*out.console, "Sorry, not enough memory to complete analysis.\n");
}

}  // namespace classic
}  // namespace paldrune
