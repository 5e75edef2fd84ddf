#include "report/classic.h"

#include <cstring>
#include <string>

#include "report/kinds.h"

namespace paldrune {
namespace classic {

namespace {

constexpr Format kDefineVerb = "\nDefine VERB: %-35s[ File: %Fs, Line %d ]\n";
constexpr Format kModifyVerb = "\nModify VERB: %-35s[ File: %Fs, Line %d ]\n";

constexpr Format kFirstPart = "%s%s%s%s%s";
constexpr Format kLocation = "[ Line %Fd, in %Fs ]: \n%s\n";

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

}  // namespace


void ClassicProgress::banner() {
  say(console_,
      "\n\nPALDRUNE: Verb Call and Name Verifier for TADS files.\nVersion 1.0"
      "\n\nOpening output files...");
}

void ClassicProgress::opening(std::string_view name) { say(console_, "\nOpening %s for input...\n", {name}); }

void ClassicProgress::compiling(std::string_view name) { say(console_, "\nCompiling verb data from %s...", {name}); }

void ClassicProgress::verificationbegins() { say(console_, "\nBeginning Verb Call verification:\n\n"); }

void ClassicProgress::verificationends(long errors) {
  if (errors != 0) {
    say(console_, "\nVerb Call verification complete. %d errors were found.\n", {errors});
  } else {
    say(console_, "\nVerb Call verification complete. No errors were found.\n");
  }
}

void ClassicProgress::closing() { say(console_, "\nVerifications complete. Closing all files.\n\n"); }

void ClassicProgress::statistics(const Statistics& s) {
  say(console_, "Statistics:\n");
  say(console_, "   Total Verbs found   = %d.\n", {s.verbs});
  say(console_, "   Total Verb Names    = %d.\n", {s.names});
  say(console_, "   Total Verb Actions  = %d.\n", {s.actions});
  say(console_, "   Total Verb Calls    = %d.\n\n", {s.calls});
  say(console_, "   Total Errors found  = %d.\n\n", {s.errors});
}

void messageline(Report& out, std::string_view message) {
  if (out.console != nullptr) say(*out.console, "%s\n", {message});
}

void cannotopen(Report& out, std::string_view message) {
  if (out.console == nullptr) return;
  say(*out.console, "%s\n", {message});
  // The usage line as the classic console has it here, one brace fewer than
  // complaints::usage()'s.
  say(*out.console, "Usage:  PALDRUNE {TADS .T file}\n");
}

void badquotes(Report& out, std::string_view message) {
  if (out.console != nullptr) say(*out.console, "\n%s:\n", {message});
}

void verified(Report& out, const Where& at, std::string_view lead, std::string_view call) {
  if (out.console == nullptr || out.quiet) return;
  callline(*out.console, "Verified ", out.files->name(at.file), at.linenum, ": ", lead, call);
}

void callerror(Report& out, const Where& at, std::string_view line) {
  if (out.console == nullptr) return;
  callline(*out.console, "\n***   ERROR   ***  in ", out.files->name(at.file), at.linenum, ":\n", line, "");
}

void namesbegin(Report& out) {
  if (out.console != nullptr) say(*out.console, "\nBeginning verification of Verb Names for uniqueness:\n\n");
}

void verbheader(Report& out, const Where& at, std::string_view ident, bool modified) {
  say(out.listfile, modified ? kModifyVerb : kDefineVerb, {ident, out.files->name(at.file), at.linenum});
}

void definitionline(Report& out, std::string_view text) { out.listfile.put(text); }

void record(Report& out, FindingKind kind, const Where& at, std::string_view named, std::string_view verb,
            const char* text) {
  const FirstPart& part = kindrow(kind).first;
  if (!part.empty()) say(out.errorfile, kFirstPart, {part.named, named, part.before, verb, part.after});
  say(out.errorfile, kLocation, {at.linenum, out.files->name(at.file), text});
}

// The console's lines of the two checks of uniqueness differ from their
// findings' messages on purpose: "Note: " or "ERROR: " before, and a full
// stop after the name.
void sharedaction(Report& out, std::string_view name, std::string_view a, std::string_view afile, std::string_view b,
                  std::string_view bfile) {
  if (out.console != nullptr) say(*out.console, "\nNote: Verb Action '%Fs' not unique. [ %Fs and %Fs ]\n", {name, a, b});
  say(out.errorfile,
      "Duplicate Verb Action: '%s' used by both of the following:\n"
      "Verb = '%s', defined in file %s\nVerb = '%s', defined in file %s\n\n",
      {name, a, afile, b, bfile});
}

void duplicatename(Report& out, std::string_view word, std::string_view a, std::string_view afile, std::string_view b,
                   std::string_view bfile) {
  if (out.console != nullptr) say(*out.console, "\nERROR: Verb Name \"%Fs\" not unique. [ %Fs and %Fs ]\n", {word, a, b});
  say(out.errorfile,
      "Duplicate Verb Name: '%s' used by both of the following:\n"
      "Verb = \"%s\", defined in file %s\nVerb = \"%s\", defined in file %s\n\n",
      {word, a, afile, b, bfile});
}

void fatalmessage(Report& out, std::string_view message) {
  if (out.console != nullptr) say(*out.console, "\n%s\n", {message});
}

void errorexit(Report& out, FatalCode code, std::string_view msg) {
  if (out.console != nullptr) say(*out.console, "ERROR-EXIT, code = %d, %s\n", {static_cast<long>(code), msg});
}

}  // namespace classic
}  // namespace paldrune
