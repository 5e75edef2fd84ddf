#include "report/classic.h"

#include <cstring>
#include <string>

namespace paldrune {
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
std::string_view argumentnames(char kind, int form, bool disambig) {
  if (kind == 'd') return "actor";
  if (form == 4) return "actor, dobj";
  if (form == 2) return disambig ? "actor, dobj" : "actor";
  if (form == 1 && disambig) return "actor";
  return "actor, iobj";
}

}  // namespace

RelatedNote definednote(const Report& out, const VerbTable& table, const ActionEntry& entry, std::string_view prefix,
                        int form, FindingKind errkind, long found) {
  RelatedNote note;
  note.place = placeat(out, entry.file, entry.line);
  std::string& m = note.message;
  m.append(verbname(table, entry.verb)).append(" defines '").append(entry.name).append("' here as its ");
  if (errkind == FindingKind::io_form) {
    m.append("doAction, which has no verIo or io method");
    return note;
  }
  m.append(entry.kind == 'd' ? "doAction" : entry.disambig ? "ioAction with disambigDobjFirst" : "ioAction");
  m.append(": ").append(prefix).append(entry.name).append(" takes (");
  m.append(argumentnames(entry.kind, form, entry.disambig)).append(")");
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
  if (out.console == nullptr) return;
  if (list) {
    say(*out.console, "Couldn't open list file for output.\n");
  } else {
    say(*out.console, "Couldn't open error file for output.\n");
  }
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

void verificationends(Report& out) {
  if (out.console == nullptr) return;
  if (out.TOTerr != 0) {
    say(*out.console, "\nVerb Call verification complete. %d errors were found.\n", {out.TOTerr});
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

void badquotes(Report& out, bool action) {
  if (out.console == nullptr) return;
  if (action) {
    say(*out.console, "\nUnmatched quotes in verb action definition:\n");
  } else {
    say(*out.console, "\nEmpty or unmatched quotes in verb name definition:\n");
  }
}

void verified(Report& out, std::string_view lead, std::string_view call) {
  if (out.console == nullptr || out.quiet) return;
  callline(*out.console, "Verified ", out.at.file(), out.at.linenum, ": ", lead, call);
}

void callerror(Report& out, std::string_view line) {
  if (out.console == nullptr) return;
  callline(*out.console, "\n***   ERROR   ***  in ", out.at.file(), out.at.linenum, ":\n", line, "");
}

void verbheader(Report& out, std::string_view ident, bool modified) {
  say(out.fsum, modified ? kModifyVerb : kDefineVerb, {ident, out.at.file(), out.at.linenum});
}

void definitionline(Report& out, std::string_view text) { out.fsum.put(text); }

void sharedaction(Report& out, std::string_view name, std::string_view a, std::string_view afile, std::string_view b,
                  std::string_view bfile) {
  if (out.console != nullptr) say(*out.console, "\nNote: Verb Action '%Fs' not unique. [ %Fs and %Fs ]\n", {name, a, b});
  if (out.findings != nullptr) {
    Finding f;
    f.kind = FindingKind::shared_action;
    f.severity = Severity::note;
    f.message.append("Verb Action '").append(name).append("' not unique [ ").append(a).append(" and ").append(b).append(" ]");
    f.place = hereplace(out);
    f.verb = b;
    f.action = name;
    reportfinding(out, f);
  }
  say(out.ferr,
      "Duplicate Verb Action: '%s' used by both of the following:\n"
      "Verb = '%s', defined in file %s\nVerb = '%s', defined in file %s\n\n",
      {name, a, afile, b, bfile});
}

void duplicatename(Report& out, std::string_view word, std::string_view a, std::string_view afile, std::string_view b,
                   std::string_view bfile, const SourcePlace& aplace, const SourcePlace& bplace) {
  if (out.console != nullptr) say(*out.console, "\nERROR: Verb Name \"%Fs\" not unique. [ %Fs and %Fs ]\n", {word, a, b});
  say(out.ferr,
      "Duplicate Verb Name: '%s' used by both of the following:\n"
      "Verb = \"%s\", defined in file %s\nVerb = \"%s\", defined in file %s\n\n",
      {word, a, afile, b, bfile});
  if (out.findings == nullptr) return;
  Finding f;
  f.kind = FindingKind::duplicate_verb_name;
  f.message.append("Verb Name \"").append(word).append("\" not unique [ ").append(a).append(" and ").append(b).append(" ]");
  f.place = bplace;
  f.verb = b;
  std::string note;
  note.append("\"").append(word).append("\" is also a word of ").append(a).append(" here");
  f.related.push_back(RelatedNote{aplace, std::move(note)});
  reportfinding(out, f);
}

void fatalmessage(Report& out, std::string_view message) {
  if (out.console != nullptr) say(*out.console, "\n%s\n", {message});
}

void errorexit(Report& out, long code, std::string_view msg) {
  if (out.console != nullptr) say(*out.console, "ERROR-EXIT, code = %d, %s\n", {code, msg});
}

void outofmemory(Report& out) {
  if (out.console != nullptr) say(*out.console, "Sorry, not enough memory to complete analysis.\n");
}

}  // namespace classic
}  // namespace paldrune
