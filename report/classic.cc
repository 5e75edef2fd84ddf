/*
 * Puts the run's events into the classic wording. An event is written out as it comes and nothing
 * is kept for the next, so the output follows the order of the calls. ClassicFiles fills the list
 * file and the error file; ClassicConsole inherits that, adds the console's lines and calls the
 * base class where an event belongs in both places. IndexConsole is separate from both and writes
 * to its console alone. Most text goes through say() with a format taken apart at compile time,
 * but the frequent per-call lines are built by callline() in the console's buffer.
 */
#include "report/classic.h"

#include <cstring>
#include <string>

#include "report/kinds.h"

namespace paldrune {
namespace classic {

namespace {

// The name is padded to 35 columns and never cut: a name of 4 letters gets 31 blanks before the
// bracket, one of 40 pushes the bracket to the right. verbheader() chooses between this format and
// the next with one argument list, so both must take the same three arguments in the same order.
constexpr Format kDefineVerb = "\nDefine VERB: %-35s[ File: %Fs, Line %d ]\n";
constexpr Format kModifyVerb = "\nModify VERB: %-35s[ File: %Fs, Line %d ]\n";

// Has no line feed of its own, so a break between the first part and the location that follows has
// to come from the arguments.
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

// Works out the length of the whole line first, reserves it once, then copies the parts without
// further checks. File and number are right-justified as in kCallLine: "game.t" gets 6 blanks and
// 42 gets 3, giving "      game.t, Line    42".
[[gnu::always_inline]] inline void callline(Channel& console, std::string_view head, std::string_view file,
                                            long linenum, std::string_view a, std::string_view b, std::string_view c) {
  char digits[24];
  const std::string_view number = decimal(linenum, digits);
  // The sizes are unsigned, so the test comes before the subtraction: a name of 15 letters would
  // otherwise ask for a huge padding instead of none.
  const std::size_t filepad = file.size() < 12 ? 12 - file.size() : 0;
  const std::size_t numberpad = number.size() < 5 ? 5 - number.size() : 0;
  // This sum must cover every byte written below, since nothing there checks the end of the
  // buffer. The 7 is ", Line " and the 1 the final line feed; a change to the parts must be made
  // in both places and in kCallLine.
  char* const begin = console.room(head.size() + filepad + file.size() + 7 + numberpad + number.size() + a.size() +
                                   b.size() + c.size() + 1);
  // room() also gives nullptr for a line longer than the whole 65536-byte buffer.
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
  // The bytes count only from here on. Nothing else may write to the console between room() and
  // this call, or it would land on the same bytes.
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
  say(console_, "   Total Errors found  = %d.\n", {s.errors});
  if (s.warnings > 0) say(console_, "   Total Warnings      = %d.\n", {s.warnings});
  // Written apart from the errors line, so that the block ends in a blank line whether or not the
  // warnings line is there.
  say(console_, "\n");
}

void ClassicFiles::verbheader(const Where& at, std::string_view ident, bool modified) {
  say(out_.listfile, modified ? kModifyVerb : kDefineVerb, {ident, out_.files->name(at.file), at.linenum});
}

// Source text goes in as it is, with put(): a percent sign in it means nothing there, and the line
// feed has to be the text's own, as none is added.
void ClassicFiles::definitionline(std::string_view text) { out_.listfile.put(text); }

void ClassicFiles::record(FindingKind kind, const Where& at, std::string_view named, std::string_view verb,
                          const char* text) {
  const FirstPart& part = kindrow(kind).first;
  // The kind's fixed texts and the finding's names alternate, so the order of these five arguments
  // is the order of the sentence.
  if (!part.empty()) say(out_.errorfile, kFirstPart, {part.named, named, part.before, verb, part.after});
  say(out_.errorfile, kLocation, {at.linenum, out_.files->name(at.file), text});
}

void ClassicFiles::sharedaction(std::string_view name, std::string_view a, std::string_view afile,
                                std::string_view b, std::string_view bfile) {
  say(out_.errorfile,
      "Duplicate Verb Action: '%s' used by both of the following:\n"
      "Verb = '%s', defined in file %s\nVerb = '%s', defined in file %s\n\n",
      {name, a, afile, b, bfile});
}

void ClassicFiles::duplicatename(std::string_view word, std::string_view a, std::string_view afile,
                                 std::string_view b, std::string_view bfile) {
  say(out_.errorfile,
      "Duplicate Verb Name: '%s' used by both of the following:\n"
      "Verb = \"%s\", defined in file %s\nVerb = \"%s\", defined in file %s\n\n",
      {word, a, afile, b, bfile});
}

void ClassicConsole::messageline(std::string_view message) { say(console_, "%s\n", {message}); }

void ClassicConsole::cannotopen(std::string_view message) {
  say(console_, "%s\n", {message});
  // The usage line as the classic console has it here, one brace fewer than
  // complaints::usage()'s.
  say(console_, "Usage:  PALDRUNE {TADS .T file}\n");
}

void ClassicConsole::badquotes(std::string_view message) { say(console_, "\n%s:\n", {message}); }

void ClassicConsole::verified(const Where& at, std::string_view lead, std::string_view call) {
  // Leaves before the file name is looked up or anything is formatted. Quiet holds back the
  // Verified lines alone; callerror() does not ask it.
  if (out_.quiet) return;
  callline(console_, "Verified ", out_.files->name(at.file), at.linenum, ": ", lead, call);
}

void ClassicConsole::callerror(const Where& at, std::string_view line) {
  // The source line is passed as `b` and callline() adds a line feed after it, so a line that
  // still has its own is followed by an empty one.
  callline(console_, "\n***   ERROR   ***  in ", out_.files->name(at.file), at.linenum, ":\n", line, "");
}

void ClassicConsole::warning(std::string_view name, long line, std::string_view message) {
  // Uses the same widths as kCallLine, 12 and 5, so file and line number are laid out as in an
  // error's block.
  say(console_, "\n***  WARNING  ***  in %12s, Line %5d:\n%s\n", {name, line, message});
}

void ClassicConsole::namesbegin() { say(console_, "\nBeginning verification of Verb Names for uniqueness:\n\n"); }

// The console's lines of the two checks of uniqueness differ from their
// findings' messages on purpose: "Note: " or "ERROR: " before, and a full
// stop after the name.
void ClassicConsole::sharedaction(std::string_view name, std::string_view a, std::string_view afile,
                                  std::string_view b, std::string_view bfile) {
  say(console_, "\nNote: Verb Action '%Fs' not unique. [ %Fs and %Fs ]\n", {name, a, b});
  // The qualified name is needed: without it the call would come back to this override and never
  // end. The file names go to the error file alone.
  ClassicFiles::sharedaction(name, a, afile, b, bfile);
}

void ClassicConsole::duplicatename(std::string_view word, std::string_view a, std::string_view afile,
                                   std::string_view b, std::string_view bfile) {
  say(console_, "\nERROR: Verb Name \"%Fs\" not unique. [ %Fs and %Fs ]\n", {word, a, b});
  ClassicFiles::duplicatename(word, a, afile, b, bfile);
}

void ClassicConsole::fatalmessage(std::string_view message) { say(console_, "\n%s\n", {message}); }

void ClassicConsole::errorexit(FatalCode code, std::string_view msg) {
  // The cast gives the code one of the integer types that Arg can be made from.
  say(console_, "ERROR-EXIT, code = %d, %s\n", {static_cast<long>(code), msg});
}

void IndexConsole::messageline(std::string_view message) { say(console_, "%s\n\n", {message}); }

void IndexConsole::cannotopen(std::string_view message) {
  say(console_, "%s\n", {message});
  say(console_, "Usage:  PALDRUNE {TADS .T file}\n");
}

// Ends in a single line feed, unlike messageline(): the error record that follows belongs to the
// same paragraph and closes it.
void IndexConsole::badquotes(std::string_view message) { say(console_, "%s:\n", {message}); }

void IndexConsole::record(FindingKind kind, const Where& at, std::string_view named, std::string_view verb,
                          const char* text) {
  const FirstPart& part = kindrow(kind).first;
  if (!part.empty()) say(console_, kFirstPart, {part.named, named, part.before, verb, part.after});
  say(console_, kLocation, {at.linenum, out_.files->name(at.file), text});
  // A last line without its line feed still ends its paragraph.
  const std::size_t n = std::strlen(text);
  // kLocation has already put one line feed after the text. "abc\n" therefore ends in a blank line
  // as it is, while "abc" needs this second one. The test for 0 comes first because an empty text
  // has no last character to look at.
  if (n == 0 || text[n - 1] != '\n') console_.put("\n");
}

void IndexConsole::sharedaction(std::string_view name, std::string_view a, std::string_view, std::string_view b,
                                std::string_view) {
  say(console_, "Note: Verb Action '%Fs' not unique. [ %Fs and %Fs ]\n\n", {name, a, b});
}

void IndexConsole::warning(std::string_view name, long line, std::string_view message) {
  say(console_, "***  WARNING  ***  in %12s, Line %5d:\n%s\n\n", {name, line, message});
}

void IndexConsole::fatalmessage(std::string_view message) { say(console_, "%s\n", {message}); }

void IndexConsole::errorexit(FatalCode code, std::string_view msg) {
  say(console_, "ERROR-EXIT, code = %d, %s\n", {static_cast<long>(code), msg});
}

}  // namespace classic
}  // namespace paldrune
