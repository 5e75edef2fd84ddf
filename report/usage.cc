/*
 * Holds the command's fixed texts and builds the ones that depend on the table of finding kinds.
 * Help and version are string literals handed out as pointers, while explaintext() and codestext()
 * assemble a new string on each call from the kind rows. A row's longer prose goes through
 * wrapped(), which breaks it to the output width; briefs and examples keep the line form that the
 * row gives them.
 */
#include "report/usage.h"

#include <string_view>

#include "report/kinds.h"

namespace paldrune {

namespace {

// The version is the project's, as the build gives it.
constexpr const char* kVersion = "paldrune " PALDRUNE_VERSION "\n";

// Adjacent literals join at compile time, so PALDRUNE_VERSION has to expand to a string literal.
// The text is laid out by hand and does not go through wrapped(): each line needs its own line
// feed, and an option's further lines are indented to the column of its description. The last line
// has the wording of kVersion, so a change to one belongs in the other too.
constexpr const char* kHelp =
    "Usage:  paldrune [OPTION]... GAME.T\n"
    "\n"
    "Checks the verbs of a TADS 2 game: reads GAME.T and every file that its\n"
    "#include directives name, and checks that\n"
    "  - every verb definition (verb = '...', doAction = '...',\n"
    "    ioAction(prep) = '...', action(actor)) is well formed;\n"
    "  - every call of an action's methods (verDoX, verIoX, doX, ioX) passes\n"
    "    the number of arguments that the action needs, or is a pass statement;\n"
    "  - no verb name (vocabulary word) is given to two verbs.\n"
    "\n"
    "Options:\n"
    "  -q, --quiet            no Verified lines for calls that are right\n"
    "  -f, --format=FORMAT    classic (the default); gcc: FILE:LINE: error: TEXT lines;\n"
    "                         json: one JSON document; sarif: a SARIF 2.1.0 log\n"
    "  -I DIR, -IDIR          also look for included files below DIR (repeatable)\n"
    "  -o DIR                 write PALDRUNE.LST and PALDRUNE.ERR in DIR\n"
    "  --tads                 read the game as the TADS 2 compiler does (below)\n"
    "  -D NAME, -DNAME        with --tads: NAME is defined for #ifdef (repeatable;\n"
    "                         -D NAME=VALUE defines NAME; a value that is one\n"
    "                         identifier renames NAME in the reading of objects)\n"
    "  --library NAME         with --tads: files named NAME, or below folders NAME/,\n"
    "                         are library files: their warnings are only counted\n"
    "  --all-files            with --tads: list the warnings of library files too\n"
    "  --write-baseline FILE  with gcc, json or sarif: write this run's errors to FILE\n"
    "  --baseline FILE        with gcc, json or sarif: the errors FILE holds are known:\n"
    "                         not written, and no cause for exit status 2\n"
    "  --ignore CODE,...      with gcc, json or sarif: drop the findings of CODEs\n"
    "  --select CODE,...      with gcc, json or sarif: keep only those of CODEs\n"
    "  --max-warnings N       with --tads, gcc, json or sarif: exit status 2 for\n"
    "                         more than N warnings\n"
    "  --verbs                list the verb index instead of checking calls: each\n"
    "                         verb, its place, words and actions (not with sarif,\n"
    "                         --baseline, --write-baseline, --ignore, --select or\n"
    "                         --max-warnings); no PALDRUNE.LST or PALDRUNE.ERR\n"
    "  --verb WORD            the verb index of the verbs that own WORD (any case)\n"
    "  -j N, --jobs=N         use N threads (default: the processors, at most 8;\n"
    "                         one for a game under 1 MiB); the output is the same\n"
    "  --explain CODE         print what the finding code CODE means and exit\n"
    "  --codes                print every finding code and exit\n"
    "  --init [GAME.T]        write paldrune.conf for the game here and exit\n"
    "  --config FILE          read the options of the project file FILE\n"
    "  --no-config            read no project file\n"
    "  --classic              the classic reading, undoing a --tads before it\n"
    "  --help                 print this help and exit\n"
    "  --version              print the version and exit\n"
    "  --                     end of options: the next word is GAME.T\n"
    "\n"
    "Progress, verified calls and errors go to standard output. The verb\n"
    "definitions are listed in PALDRUNE.LST and every error is recorded in\n"
    "PALDRUNE.ERR, both written in the working directory (or the -o folder) as\n"
    "DOS text files. Include names are taken relative to the working directory,\n"
    "then to each -I folder.\n"
    "\n"
    "For a real game, check it as it is compiled: paldrune --tads -I LIBDIR game.t\n"
    "With --tads a tab is a blank; an included file is read where its #include\n"
    "stands, once a pass; #define, #undef, #ifdef, #ifndef, #else and #endif are\n"
    "obeyed; replace and modify, redirections (doBreak -> obj) and\n"
    "[disambigDobjFirst] are understood; verb headers, keywords and calls are\n"
    "whole words; a comment ends a definition's words; and a verb never\n"
    "duplicates itself. Macros are not expanded and #if is not evaluated.\n"
    "It also reads the game's objects and warns of handlers the parser never\n"
    "calls: unknown-action, unused-method, refused-method, half-handled-action.\n"
    "\n"
    "Options are also read from a project file, paldrune.conf, one a line, looked\n"
    "for in the working directory and each folder above it up to one that holds\n"
    ".git; the command line's come after them, and the run works in its folder.\n"
    "PALDRUNE_NO_CONFIG=1 in the environment, as --no-config, reads none.\n"
    "\n"
    "Exit status: 0 no errors found; 2 errors found; 1 wrong command line,\n"
    "a file that cannot be opened, read or written, or a fatal error.\n"
    "\n"
    "paldrune " PALDRUNE_VERSION "\n";

// What the explanations of several codes tell of TADS 2.
constexpr std::string_view kMethods =
    "For a command of a verb with doAction = 'X' the TADS 2 parser calls verDoX(actor) on the direct "
    "object, then doX(actor). For ioAction(prep) = 'X' it calls verIoX(actor) on the indirect object, "
    "verDoX(actor, iobj) on the direct object, then ioX(actor, dobj) on the indirect object, and never "
    "doX; with ioAction(prep) = [disambigDobjFirst] 'X', verDoX(actor) and verIoX(actor, dobj).";
// Printed after kMethods and only for rows with the handlers background, so it can use the method
// names introduced there. The pieces join without a separator: the blank that ends a piece keeps
// two words apart.
constexpr std::string_view kVerification =
    "A verification (verDoX, verIoX) that prints has failed: the parser shows what it printed and stops "
    "there, so doX or ioX never runs.";
// Holds no line feed, because wrapped() breaks at blanks alone and would count a line feed as one
// more byte of a word, which would put its column out.
constexpr std::string_view kLibrary =
    "This warning is given only where the game's own code is: one placed in a library file (adv.t, "
    "std.t, gameinfo.t, advr.t, stdr.t, extendr.t, a file that defines class thing, class deepverb or "
    "class Thing at its top level, or one named with --library) is counted, not listed, unless "
    "--all-files is given.";

// `text` broken into lines of at most 76 bytes, at blanks.
std::string wrapped(std::string_view text) {
  std::string out;
  std::size_t column = 0;
  while (!text.empty()) {
    // With no blank left, find() gives npos and substr() takes the rest as the last word. Two
    // blanks in a row yield an empty word, which still adds its blank in the middle of a line but
    // nothing at the start of one.
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    // The 1 is the blank that would go before the word. At column 70 a word of 5 bytes gives 76
    // and stays; one of 6 gives 77 and starts a new line. A word longer than 76 bytes is not cut
    // but gets a line of its own, and the test of `column` keeps an empty line from being put
    // before it.
    if (column > 0 && column + 1 + word.size() > 76) {
      out += '\n';
      column = 0;
    } else if (column > 0) {
      out += ' ';
      ++column;
    }
    out.append(word);
    column += word.size();
    // The loop has to be left here: npos + 1 wraps to 0, so remove_prefix() would take nothing off
    // and the last word would be added for ever.
    if (blank == std::string_view::npos) break;
    text.remove_prefix(blank + 1);
  }
  return out.append("\n");
}

}  // namespace

const char* helptext() { return kHelp; }

// Each part after the description opens with the line feed that makes the empty line before it, so
// a part that is left out leaves no gap.
std::string explaintext(FindingKind kind) {
  const KindRow& row = kindrow(kind);
  std::string out(row.code);
  out.append(" (").append(severityrow(row.severity).name).append("): ").append(row.rule.brief).append("\n\n");
  out.append(wrapped(row.rule.full));
  // Any background other than none needs the order of the parser's calls; the handlers background
  // adds to it what a failed verification stops and where the warning is listed.
  if (row.background != Background::none) out.append("\n").append(wrapped(kMethods));
  if (row.background == Background::handlers) {
    out.append("\n").append(wrapped(kVerification)).append("\n").append(wrapped(kLibrary));
  }
  if (!row.help.empty()) {
    out.append("\nFor example:\n\n");
    std::string_view example = row.help;
    // An example keeps its own line breaks and is only moved in by four blanks, since wrapping
    // would spoil its layout. A line feed at its very end leaves nothing to read and so adds no
    // empty line.
    while (!example.empty()) {
      const std::size_t end = example.find('\n');
      out.append("    ").append(example.substr(0, end)).append("\n");
      if (end == std::string_view::npos) break;
      example.remove_prefix(end + 1);
    }
  }
  out.append("\nTo mend it:\n").append(wrapped(row.rule.mend));
  return out;
}

std::string codestext() {
  std::string out;
  for (const KindRow& row : kKinds) {
    if (row.code.empty()) continue;
    // Pads the code to 20 columns: "unused-method" has 13 bytes and gets 7 blanks. A code of 20
    // bytes or more gets one blank, because the unsigned subtraction would give 0 at 20 and wrap
    // to a huge count above it.
    out.append(row.code).append(row.code.size() < 20 ? 20 - row.code.size() : 1, ' ');
    out.append(row.rule.brief).append("\n");
  }
  return out;
}

const char* versiontext() { return kVersion; }

}  // namespace paldrune
