// The handler checks of the compiler reading, on whole runs of small games
// with -f gcc: each warning with its note, each exception that keeps one
// away, and the files whose warnings are counted apart; and the routines
// that name an action's methods and the library files.
#include "check/handlers.h"
#include "objects/model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/options.h"
#include "report/channel.h"
#include "run/driver.h"
#include "tests/scratch.h"

namespace paldrune {
namespace {

// The verbs that every game below includes first, so that the notes point
// at the same lines in each.
constexpr const char* kVerbs =
    "takeVerb: deepverb\n"          // 1
    "  verb = 'take'\n"             // 2
    "  doAction = 'Take'\n"         // 3
    ";\n"                           // 4
    "putVerb: deepverb\n"           // 5
    "  verb = 'put'\n"              // 6
    "  ioAction(inPrep) = 'PutIn'\n"  // 7
    ";\n"                           // 8
    "giveVerb: deepverb\n"          // 9
    "  verb = 'give'\n"             // 10
    "  ioAction(toPrep) = 'GiveTo'\n"  // 11
    ";\n"                           // 12
    "payVerb: deepverb\n"           // 13
    "  verb = 'pay'\n"              // 14
    "  ioAction(forPrep) = 'PayFor'\n"  // 15
    ";\n"                           // 16
    "eatVerb: deepverb\n"           // 17
    "  verb = 'eat'\n"              // 18
    "  doAction = 'Eat'\n"          // 19
    ";\n"                           // 20
    "moveVerb: deepverb\n"          // 21
    "  verb = 'move'\n"             // 22
    "  doAction = 'Move'\n"         // 23
    ";\n";                          // 24

// Verifications for the refused-method rows: one that only prints, one
// that lets the action go on.
constexpr const char* kFixtures =
    "class fixture: object\n"                     // 1
    "  verDoEat(actor) = \"That's not food.\"\n"  // 2
    ";\n"                                         // 3
    "class edible: object\n"                      // 4
    "  verDoEat(actor) = { }\n"                   // 5
    ";\n";                                        // 6

// One row of a test table. The rows are filled in by position, so a member added anywhere but at
// the end would shift the values in every row that follows this order. `closing` comes last and
// has a default, which lets a row stop after `expected`.
struct Game {
  const char* title;
  // The files besides verbs.t and fixtures.t: game.t, the main file, and the
  // files it includes, by their paths in the scratch folder.
  std::vector<std::pair<std::string, std::string>> files;
  // The words that run() puts between "-f gcc" and "game.t". No shell splits them, so an option
  // and its value are two elements, as in {"-D", "__DEBUG"}.
  std::vector<std::string> options;
  // The lines of the run but its closing line, each ending in a line feed.
  std::string expected;
  // When given, how the closing line ends.
  std::optional<std::string> closing = std::nullopt;
};

// What one run leaves for expectgames() to compare. The text is cut in two because the listed
// lines are compared whole, while the closing line is only compared at its start and, where a row
// asks for it, at its end.
struct Outcome {
  // Neither 0 nor 2, the two values that expectgames() compares with, so a status that was never
  // set cannot pass.
  int status = -1;
  std::string lines;    // all but the closing line
  std::string closing;  // the closing line, without its line feed
};

// Takes one row from its files to its text: writes them to a scratch folder, reads the arguments
// into a command line, and runs the check in this process with the console captured in a string.
// The checks in here must be EXPECT_ ones: an ASSERT_ macro returns without a value, which does
// not compile in a function that returns an Outcome. After a failed EXPECT_ the run goes on.
Outcome run(const Game& game) {
  // Has to live until the check is done. The files are written below scratch.dir(), yet the main
  // file is passed as plain "game.t" and the rows expect paths such as "lib/extra.t", so the run
  // depends on the scratch folder being the working folder.
  ScratchCwd scratch;
  EXPECT_TRUE(scratch.ready());
  const auto write = [&](const std::string& path, const std::string& text) {
    const fs::path at = scratch.dir() / path;
    // For "lib/extra.t" this makes the folder lib first, since an ofstream creates a file but no
    // folder. For a plain name such as "verbs.t" the parent is the scratch folder itself, and
    // asking for a folder that is already there is no error.
    fs::create_directories(at.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before the check reads it. Binary mode keeps each line feed as one byte on every platform.
    std::ofstream(at, std::ios::binary) << text;
  };
  write("verbs.t", kVerbs);
  write("fixtures.t", kFixtures);
  // Written after the two shared files, so a row that gave its own "verbs.t" or "fixtures.t" would
  // replace the shared text, and the line numbers in its notes would have to follow.
  for (const auto& [path, text] : game.files) write(path, text);
  std::vector<std::string> args = {"--tads", "-f", "gcc"};
  args.insert(args.end(), game.options.begin(), game.options.end());
  args.emplace_back("game.t");
  const CommandLine line = readline(args);
  // Makes sure that the options were read as a request to check a game. If a row's option were
  // refused or understood as something else, this tells it apart from a wrong warning.
  EXPECT_EQ(line.action, CommandLine::Action::check) << game.title;
  std::string text;
  Outcome o;
  {
    // The channel is given the address of `text`, so `text` is declared outside this block and
    // outlives it. The block ends before `text` is read, which means the channel has been
    // destroyed by then and can add nothing more.
    Channel console;
    console.capture(&text);
    o.status = checkgame(line.files, console, line.settings);
  }
  // Finds the line feed before the closing line by searching from the last character but one, so
  // that the feed ending the text is passed over. For "a\nb\n", of size 4, the search starts at 2
  // and finds 1; the closing line then starts at 2. For "b\n" nothing is found, the start is 0,
  // and the whole text is the closing line.
  std::size_t last = text.empty() ? 0 : text.rfind('\n', text.size() - 2);
  last = last == std::string::npos ? 0 : last + 1;
  // Keeps the line feed of its last line, so it can be compared as it stands with an `expected`
  // put together from whole lines. A run with only a closing line gives an empty string here,
  // which is what a row expecting no warnings has.
  o.lines = text.substr(0, last);
  o.closing = text.substr(last);
  // Without this, a row's `closing` such as ", 1 warnings" would never match the end, as the line
  // feed would come after it.
  if (!o.closing.empty() && o.closing.back() == '\n') o.closing.pop_back();
  return o;
}

// Runs the rows one after the other, each in a scratch folder of its own. The checks are EXPECT_
// ones that print the row's title, so a failing row is named and the rows after it still run. The
// wanted status is not given in the row but derived from its `expected`: the doTAKE row contains
// ": error: " and so must end in 2, while a row with only warnings, or with nothing, must end in
// 0.
void expectgames(const std::vector<Game>& games) {
  for (const Game& g : games) {
    const Outcome o = run(g);
    EXPECT_EQ(o.lines, g.expected) << g.title;
    EXPECT_TRUE(o.closing.starts_with("paldrune: ")) << g.title << ": " << o.closing;
    // Tests whether the row gave an ending at all. As it is matched at the very end of the line,
    // ", 1 warnings" also proves that no count of library warnings follows it.
    if (g.closing) {
      EXPECT_TRUE(o.closing.ends_with(*g.closing)) << g.title << ": " << o.closing;
    }
    // Warnings never change the status; only the rows with errors end in 2.
    EXPECT_EQ(o.status, g.expected.find(": error: ") == std::string::npos ? 0 : 2) << g.title;
  }
}

// The game file of a row: the verbs, the fixtures, then `body` from line 3.
std::pair<std::string, std::string> gamefile(const std::string& body) {
  return {"game.t", "#include \"verbs.t\"\n#include \"fixtures.t\"\n" + body};
}

// Methods whose name has the form of a handler but whose action no verb defines. Nearness is tried
// both ways round: 'PutInto' begins with 'PutIn', and 'Give' is the beginning of 'GiveTo'. Beyond
// that it goes by edit distance, up to a third of the unknown name's length, rounded up. For the
// four letters of 'Taek' that allows 2, just enough for 'Take', as two swapped letters count as 2.
TEST(HandlerWarnings, UnknownActions) {
  // In the synonym rows, the string in parentheses names the methods that get called and the
  // strings after the equals sign are the actions that lead there. With doSynonym('Push') =
  // 'Move', a live 'Move' therefore makes verDoPush and doPush reachable although no verb has
  // 'Push'. With doSynonym('Take') = 'Pry', it is 'Pry' that has to be an action, and it is warned
  // of.
  expectgames({
      {"an action that begins with X is near",
       {gamefile("heater: object\n"
                 "  verIoPutInto(actor) = { }\n"
                 ";\n")},
       {},
       "game.t:4: warning: verIoPutInto is never called: no verb has the action 'PutInto'\n"
       "verbs.t:7: note: did you mean 'PutIn'? putVerb defines it here as its ioAction\n"},
      {"an action with which X begins is near",
       {gamefile("bird: object\n"
                 "  verDoGive(actor) = { }\n"
                 ";\n")},
       {},
       "game.t:4: warning: verDoGive is never called: no verb has the action 'Give'\n"
       "verbs.t:11: note: did you mean 'GiveTo'? giveVerb defines it here as its ioAction\n"},
      {"near by edit distance, the least first, ties to the first defined",
       {gamefile("box: object\n"
                 "  doTaek(actor) = { }\n"  // take at 2 (transposed)
                 "  doMave(actor) = { }\n"  // take at 2, move at 1
                 "  doEave(actor) = { }\n"  // take, eat and move at 2
                 ";\n")},
       {},
       "game.t:4: warning: doTaek is never called: no verb has the action 'Taek'\n"
       "verbs.t:3: note: did you mean 'Take'? takeVerb defines it here as its doAction\n"
       "game.t:5: warning: doMave is never called: no verb has the action 'Mave'\n"
       "verbs.t:23: note: did you mean 'Move'? moveVerb defines it here as its doAction\n"
       "game.t:6: warning: doEave is never called: no verb has the action 'Eave'\n"
       "verbs.t:3: note: did you mean 'Take'? takeVerb defines it here as its doAction\n"},
      {"no note when nothing is near (mxxxe is 3 from move, over a third of 5 rounded up)",
       {gamefile("box: object\n"
                 "  verDoZork(actor) = { }\n"
                 "  doMxxxe(actor) = { }\n"
                 ";\n")},
       {},
       "game.t:4: warning: verDoZork is never called: no verb has the action 'Zork'\n"
       "game.t:5: warning: doMxxxe is never called: no verb has the action 'Mxxxe'\n"},
      {"a case-only difference is the wrong-case error, and no warning",
       {gamefile("box: object\n"
                 "  doTAKE(actor) = { }\n"
                 ";\n")},
       {},
       "game.t:4: error: Action name in wrong case ('Take') in takeVerb call: doTAKE(actor) = { }\n"
       "verbs.t:3: note: takeVerb defines 'Take' here as its doAction: doTake takes (actor)\n"},
      {"a synonym that names no action, with and without a note",
       {gamefile("lever: object\n"
                 "  verDoTake(actor) = { }\n"
                 "  doSynonym('Take') = 'Pry' 'Tkae' 'Move'\n"
                 ";\n")},
       {},
       "game.t:5: warning: doSynonym('Take') names 'Pry', which no verb has as an action\n"
       "game.t:5: warning: doSynonym('Take') names 'Tkae', which no verb has as an action\n"
       "verbs.t:3: note: did you mean 'Take'? takeVerb defines it here as its doAction\n"},
      {"a synonym source whose methods are used elsewhere is no warning",
       {gamefile("lever: object\n"
                 "  verDoTake(actor) = { }\n"
                 "  doSynonym('Take') = 'Yank'\n"
                 ";\n"
                 "hand: object\n"
                 "  doTake(actor) = { lever.verDoYank(actor); }\n"
                 ";\n")},
       {},
       ""},
      {"the synonyms of an object's replaced definition reach nothing",
       {gamefile("box: object\n"
                 "  doSynonym('Zap') = 'Take'\n"
                 ";\n"
                 "replace box: object\n"
                 ";\n"
                 "ball: object\n"
                 "  verDoZap(actor) = { }\n"
                 ";\n")},
       {},
       "game.t:9: warning: verDoZap is never called: no verb has the action 'Zap'\n"},
      {"synonyms make the methods of their target reachable from a live action",
       {gamefile("lever: object\n"
                 "  verDoPush(actor) = { }\n"
                 "  doPush(actor) = { }\n"
                 "  doSynonym('Push') = 'Move'\n"
                 "  verIoShove(actor) = { }\n"
                 "  ioShove(actor, dobj) = { }\n"
                 "  ioSynonym('Shove') = 'PutIn'\n"
                 ";\n"
                 "ball: object\n"
                 "  verDoPutIn(actor, iobj) = { }\n"
                 ";\n")},
       {},
       ""},
      {"an action written with edge blanks is live by its name without them",
       {gamefile("stabVerb: deepverb\n"
                 "  verb = 'stab'\n"
                 "  ioAction(withPrep) = ' Stab '\n"
                 ";\n"
                 "box: object\n"
                 "  verIoStab(actor) = { }\n"
                 "  ioStab(actor, dobj) = { }\n"
                 "  verDoStab(actor, iobj) = { }\n"
                 "  doStab(actor, iobj) = { }\n"
                 "  verDoStba(actor) = { }\n"
                 ";\n")},
       {},
       "game.t:11: warning: doStab is never called: 'Stab' is an ioAction, whose methods are verIoStab, verDoStab "
       "and ioStab\n"
       "game.t:5: note: stabVerb defines 'Stab' here as its ioAction\n"
       "game.t:12: warning: verDoStba is never called: no verb has the action 'Stba'\n"
       "game.t:5: note: did you mean 'Stab'? stabVerb defines it here as its ioAction\n"},
      {"methods on one line are warned of in the order written",
       {gamefile("box: object doZork(actor) = { } verDoQuux(actor) = { } ;\n")},
       {},
       "game.t:3: warning: doZork is never called: no verb has the action 'Zork'\n"
       "game.t:3: warning: verDoQuux is never called: no verb has the action 'Quux'\n"},
      {"a verb written on one line has a live action",
       {gamefile("pullVerb: deepverb verb = 'pull' doAction = 'Pull' ;\n"
                 "lever: object\n"
                 "  verDoPull(actor) = { }\n"
                 "  doPull(actor) = { }\n"
                 ";\n")},
       {},
       ""},
  });
}

// A method that no verb's action reaches is still in use when other code names it. Apart from
// doTake, the methods defined here have actions that kVerbs lacks, so only a counted use can keep
// a warning away. A mention inside the method of the same name does not count, because it can run
// only once that method has already been called.
TEST(HandlerWarnings, Uses) {
  // No did-you-mean notes are expected for 'Foo', 'Bar' and 'Baz'. Three letters allow a distance
  // of 1, and 'Bar' is 2 from 'Eat', the shortest action in kVerbs.
  expectgames({
      {"a use in code, between << and >>, and by & counts; string text and comments do not",
       {gamefile("box: object\n"
                 "  doTake(actor) = { self.doUsed(actor); }\n"
                 "  doUsed(actor) = { }\n"
                 "  ldesc = \"It holds <<self.doShown(1)>> things.\"\n"
                 "  doShown(n) = { }\n"
                 "  refs = [&verDoRef]\n"
                 "  verDoRef(actor) = { }\n"
                 "  sdesc = \"doQuoted 'doQuoted'\"\n"
                 "  doQuoted(actor) = { }  // doQuoted\n"
                 ";\n")},
       {},
       "game.t:11: warning: doQuoted is never called: no verb has the action 'Quoted'\n"},
      {"a use in a function, or in a statement at the top level, counts",
       {gamefile("box: object\n"
                 "  doRub(actor) = { }\n"
                 "  doWipe(actor) = { }\n"
                 ";\n"
                 "rubber: function(actor) { box.doRub(actor); }\n"
                 "formatstring 'wipe' doWipe;\n")},
       {},
       ""},
      {"a use in the value of a macro, which is not expanded, counts",
       {gamefile("#define RUB(o) o.doRub(Me)\n"
                 "box: object\n"
                 "  doRub(actor) = { }\n"
                 "  doTake(actor) = { RUB(self); }\n"
                 ";\n")},
       {},
       ""},
      {"pass, inherited and a hand-on in a method of the same name are no use",
       {gamefile("box: object\n"
                 "  doFoo(actor) = { pass doFoo; }\n"
                 "  doBar(actor) = { inherited.doBar(actor); }\n"
                 "  doBaz(actor) = { location.doBaz(actor); }\n"
                 ";\n")},
       {},
       "game.t:4: warning: doFoo is never called: no verb has the action 'Foo'\n"
       "game.t:5: warning: doBar is never called: no verb has the action 'Bar'\n"
       "game.t:6: warning: doBaz is never called: no verb has the action 'Baz'\n"},
  });
}

// A function that uses `count` handler names, each twice, with the use of
// `first` before them all.
std::string manyuses(const std::string& first, int count) {
  // Three lines come before the loop's, so the text has `count` + 4 lines with the closing brace.
  // The ManyUses row relies on this: with 20000 names the text fills game.t:3 to game.t:20006, box
  // stands at 20007, doEarly at 20008 and doLater at 20009.
  std::string text = "user: function(actor)\n{\n  box." + first + "(actor);\n";
  for (int i = 0; i < count; ++i) {
    // No verb has an action such as 'Other0', so a method of this name escapes the warning only by
    // the uses written here. The second use on the same line puts a duplicate of every name among
    // those gathered.
    const std::string name = "doOther" + std::to_string(i);
    text += "  box." + name + "(actor); box." + name + "(actor);\n";
  }
  return text + "}\n";
}

// Definitions of every `step`th of the names that manyuses() uses.
std::string othermethods(int count, int step) {
  std::string text;
  // `step` must be above 0 or the loop never ends, and `count` must not exceed the one given to
  // manyuses(), or methods would be defined that nothing uses. With 20000 and 997 it defines 21
  // methods, from doOther0 to doOther19940, spread over the whole range of names.
  for (int i = 0; i < count; i += step) text += "  doOther" + std::to_string(i) + "(actor) = { }\n";
  return text;
}

TEST(HandlerWarnings, ManyUses) {
  // More names used than the uses' first room holds, so that they are
  // gathered, sorted and made room for several times.
  expectgames({
      {"a use before thousands of others counts for a method defined after them, and each of those counts",
       {gamefile(manyuses("doEarly", 20000) +
                 "box: object\n"
                 "  doEarly(actor) = { }\n"
                 "  doLater(actor) = { }\n" +
                 othermethods(20000, 997) + ";\n")},
       {},
       "game.t:20009: warning: doLater is never called: no verb has the action 'Later'\n"},
  });
}

// The action exists here, but as an ioAction, which calls verIoX, verDoX and ioX and has no place
// for doX. In the first row the snake has verIoGiveTo and the bird verDoGiveTo, so both
// verifications are there and the only finding is the leftover doGiveTo. In the second row, 'Take'
// is a doAction and its synonym leads to 'GiveTo', so doGiveTo does get called.
TEST(HandlerWarnings, UnusedMethods) {
  expectgames({
      {"doX of an ioAction",
       {gamefile("snake: object\n"
                 "  verIoGiveTo(actor) = { }\n"
                 "  ioGiveTo(actor, dobj) = { }\n"
                 "  doGiveTo(actor, iobj) = { }\n"
                 ";\n"
                 "bird: object\n"
                 "  verDoGiveTo(actor, iobj) = { }\n"
                 ";\n")},
       {},
       "game.t:6: warning: doGiveTo is never called: 'GiveTo' is an ioAction, whose methods are verIoGiveTo, "
       "verDoGiveTo and ioGiveTo\n"
       "verbs.t:11: note: giveVerb defines 'GiveTo' here as its ioAction\n"},
      {"doX of an ioAction reached by a doSynonym from a live doAction",
       {gamefile("snake: object\n"
                 "  verDoGiveTo(actor, iobj) = { }\n"
                 "  doGiveTo(actor, iobj) = { }\n"
                 "  verIoGiveTo(actor) = { }\n"
                 "  doSynonym('GiveTo') = 'Take'\n"
                 ";\n")},
       {},
       ""},
  });
}

// An arrow line counts as defining methods, and the rows show which by the warnings that stay
// away. The clerk's verIoPayFor alone would bring the warning that 'PayFor' lacks verDoPayFor; the
// wallet's "doPayFor -> clerk" supplies it. In the last row "doFrob -> clerk" brings one warning,
// for doFrob, and none for the verDoFrob it defines along with it.
TEST(HandlerWarnings, Redirections) {
  expectgames({
      {"doX -> obj defines verDoX, and doX of an ioAction so is no unused method",
       {gamefile("clerk: object\n"
                 "  verIoPayFor(actor) = { }\n"
                 ";\n"
                 "wallet: object\n"
                 "  doPayFor -> clerk\n"
                 ";\n")},
       {},
       ""},
      {"ioX -> obj defines verIoX",
       {gamefile("clerk: object\n"
                 "  ioPayFor -> till\n"
                 ";\n"
                 "till: object\n"
                 "  verDoPayFor(actor, iobj) = { }\n"
                 ";\n")},
       {},
       ""},
      {"X -> obj defines all four, and of no action warns of none; doX -> obj of no action warns of doX",
       {gamefile("clerk: object\n"
                 "  verIoPayFor(actor) = { }\n"
                 ";\n"
                 "wallet: object\n"
                 "  PayFor -> clerk\n"
                 "  Zork -> clerk\n"
                 "  doFrob -> clerk\n"
                 ";\n")},
       {},
       "game.t:9: warning: doFrob is never called: no verb has the action 'Frob'\n"},
  });
}

// For this warning the verification must be inherited, must do nothing but print, and must be what
// some instance really gets. The rows take these away one at a time: an own or added verDoEat, a
// block with an `if` in it, a class of which no object is made. The warning belongs to the class
// that defines doEat, so apple and pear together give one warning on food.
TEST(HandlerWarnings, RefusedMethods) {
  // Where a verification was replaced by a modify, the new one decides. edible's empty verDoEat in
  // fixtures.t would let doEat run, but the replacement at game.t:8 only prints, so food is warned
  // of and the note points at game.t:8. In the row with mixed, the second superclass has a
  // verification that does not refuse, and no warning is expected.
  expectgames({
      {"below a verification that is a string, once for all its instances",
       {gamefile("class food: fixture\n"
                 "  doEat(actor) = { \"Yum.\"; }\n"
                 ";\n"
                 "apple: food ;\n"
                 "pear: food ;\n")},
       {},
       "game.t:4: warning: doEat never runs on food: the verDoEat it inherits always refuses\n"
       "fixtures.t:2: note: fixture's verDoEat is here, and it only prints\n"},
      {"below a block that only prints; a block with a word that may let it pass is no refusal",
       {gamefile("class sealed: object\n"
                 "  verDoEat(actor) = { \"It's sealed.\"; }\n"
                 ";\n"
                 "class tin: sealed\n"
                 "  doEat(actor) = { }\n"
                 ";\n"
                 "class jar: object\n"
                 "  verDoEat(actor) = { if (self.open) \"Yes.\"; }\n"
                 ";\n"
                 "class jam: jar\n"
                 "  doEat(actor) = { }\n"
                 ";\n"
                 "t: tin ;\n"
                 "j: jam ;\n")},
       {},
       "game.t:7: warning: doEat never runs on tin: the verDoEat it inherits always refuses\n"
       "game.t:4: note: sealed's verDoEat is here, and it only prints\n"},
      {"a class made with new is an instance; a class never made is none",
       {gamefile("class made: fixture\n"
                 "  doEat(actor) = { }\n"
                 ";\n"
                 "class unmade: fixture\n"
                 "  doEat(actor) = { }\n"
                 ";\n"
                 "maker: function { local x := new made; }\n")},
       {},
       "game.t:4: warning: doEat never runs on made: the verDoEat it inherits always refuses\n"
       "fixtures.t:2: note: fixture's verDoEat is here, and it only prints\n"},
      {"below a library's verification: placed in the game file, so listed, its note in the library",
       {gamefile("#include \"mylib.t\"\n"
                 "class food: thing\n"
                 "  doEat(actor) = { }\n"
                 ";\n"
                 "apple: food ;\n"),
        {"mylib.t", "class thing: object\n  verDoEat(actor) = \"That doesn't appear appetizing.\"\n;\n"}},
       {},
       "game.t:5: warning: doEat never runs on food: the verDoEat it inherits always refuses\n"
       "mylib.t:2: note: thing's verDoEat is here, and it only prints\n",
       ", 1 warnings"},
      {"multiple inheritance with two verifications",
       {gamefile("class mixed: fixture, edible\n"
                 "  doEat(actor) = { }\n"
                 ";\n"
                 "m: mixed ;\n")},
       {},
       ""},
      {"a verification on the method's own definer is no refusal from above",
       {gamefile("class food: fixture\n"
                 "  verDoEat(actor) = { }\n"
                 "  doEat(actor) = { }\n"
                 ";\n"
                 "apple: food ;\n")},
       {},
       ""},
      {"a modify that adds the verification",
       {gamefile("class food: fixture\n"
                 "  doEat(actor) = { }\n"
                 ";\n"
                 "apple: food ;\n"
                 "modify food\n"
                 "  verDoEat(actor) = { }\n"
                 ";\n")},
       {},
       ""},
      {"a modify that replaces a verification: the earlier one is gone",
       {gamefile("class food: edible\n"
                 "  doEat(actor) = { }\n"
                 ";\n"
                 "apple: food ;\n"
                 "modify edible\n"
                 "  replace verDoEat(actor) = \"Not now.\"\n"
                 ";\n")},
       {},
       "game.t:4: warning: doEat never runs on food: the verDoEat it inherits always refuses\n"
       "game.t:8: note: edible's verDoEat is here, and it only prints\n"},
      {"a modify that replaces a method: only the new definition is warned of",
       {gamefile("box: object\n"
                 "  doFoo(actor) = { }\n"
                 ";\n"
                 "modify box\n"
                 "  doFoo(actor) = { \"Foo.\"; }\n"
                 ";\n")},
       {},
       "game.t:7: warning: doFoo is never called: no verb has the action 'Foo'\n"},
  });
}

// An ioAction needs both verIoX and verDoX on some instance before ioX can run. The warning is
// placed at the verb, verbs.t:15, because the missing half has no line to point at; the note shows
// the half that exists. An action with neither half is passed over: none of these rows defines a
// method for 'PutIn' or 'GiveTo', and nothing is expected for them.
TEST(HandlerWarnings, HalfHandledActions) {
  expectgames({
      {"verIoX on an instance and verDoX on none",
       {gamefile("clerk: object\n"
                 "  verIoPayFor(actor) = { }\n"
                 ";\n")},
       {},
       "verbs.t:15: warning: payVerb's ioAction 'PayFor' never reaches ioPayFor: no object has verDoPayFor\n"
       "game.t:4: note: verIoPayFor is defined here\n"},
      {"verDoX on an instance and verIoX on none",
       {gamefile("battery: object\n"
                 "  verDoPayFor(actor, iobj) = { }\n"
                 ";\n")},
       {},
       "verbs.t:15: warning: payVerb's ioAction 'PayFor' never reaches ioPayFor: no object has verIoPayFor\n"
       "game.t:4: note: verDoPayFor is defined here\n"},
      {"a class that is never made finds nothing",
       {gamefile("class clerkclass: object\n"
                 "  verIoPayFor(actor) = { }\n"
                 ";\n")},
       {},
       ""},
  });
}

// Conditionals and macros change which verbs and superclasses exist, so the same text must give
// different findings under different options. Each text is run both with and without its define,
// which shows that the define alone makes the difference.
TEST(HandlerWarnings, ConditionalsAndMacros) {
  // Skipped lines still count: with the verb left out, verDoDebug is on the eighth line of this
  // text and so at game.t:10.
  const std::string debug = "#ifdef __DEBUG\n"
                            "debugVerb: deepverb\n"
                            "  verb = 'debug'\n"
                            "  doAction = 'Debug'\n"
                            ";\n"
                            "#endif\n"
                            "box: object\n"
                            "  verDoDebug(actor) = { }\n"
                            ";\n";
  // The superclass of stage is spelled platformItem, with a capital I, and names are told apart by
  // case. Without a rename, stage thus inherits nothing from platformitem and its doEat is not
  // refused. The row with #define puts one line in front, which moves the warning from game.t:7 to
  // game.t:8 and the note from 4 to 5; the -D row leaves the lines as they are.
  const std::string platform = "class platformitem: object\n"
                               "  verDoEat(actor) = \"You can't eat a platform.\"\n"
                               ";\n"
                               "class stage: platformItem\n"
                               "  doEat(actor) = { }\n"
                               ";\n"
                               "s: stage ;\n";
  expectgames({
      {"a verb behind #ifdef, not defined",
       {gamefile(debug)},
       {},
       "game.t:10: warning: verDoDebug is never called: no verb has the action 'Debug'\n"},
      {"a verb behind #ifdef, defined by -D", {gamefile(debug)}, {"-D", "__DEBUG"}, ""},
      {"a class renamed by #define",
       {gamefile("#define platformItem platformitem\n" + platform)},
       {},
       "game.t:8: warning: doEat never runs on stage: the verDoEat it inherits always refuses\n"
       "game.t:5: note: platformitem's verDoEat is here, and it only prints\n"},
      {"a class renamed by -D NAME=VALUE",
       {gamefile(platform)},
       {"-D", "platformItem=platformitem"},
       "game.t:7: warning: doEat never runs on stage: the verDoEat it inherits always refuses\n"
       "game.t:4: note: platformitem's verDoEat is here, and it only prints\n"},
      {"not renamed, the class's superclass is another", {gamefile(platform)}, {}, ""},
  });
}

// A file counts as a library by what it defines (class thing, Thing or deepverb), by its own name,
// or by --library. Its warnings are then left out of the list and only counted at the end of the
// closing line. Using such a class is not enough: verbs.t derives its verbs from deepverb, yet its
// warnings are listed in the rows of HalfHandledActions.
TEST(HandlerWarnings, LibraryFiles) {
  const auto game = [](const std::string& include) {
    return gamefile("#include \"" + include +
                    "\"\n"
                    "box: object\n"
                    "  verDoGame(actor) = { }\n"
                    ";\n");
  };
  // 'Game' differs from 'Take' in two letters, which is the most that four letters allow, so a
  // note is expected along with the warning.
  const std::string gameline =
      "game.t:5: warning: verDoGame is never called: no verb has the action 'Game'\n"
      "verbs.t:3: note: did you mean 'Take'? takeVerb defines it here as its doAction\n";
  // Shared by the first two rows, so that --all-files is the only difference between them. 'Copy'
  // is 3 from 'Move', over the limit of 2, so its warning comes without a note.
  const std::pair<std::string, std::string> copy = {"mylib.t", "class thing: object\n  verDoCopy(actor) = { }\n;\n"};
  expectgames({
      {"a game's copy of adv.t is a library file: its warnings are counted",
       {game("mylib.t"), copy},
       {},
       gameline,
       ", 1 warnings, 1 in library files"},
      {"--all-files lists them, and counts them as the others",
       {game("mylib.t"), copy},
       {"--all-files"},
       gameline + "mylib.t:2: warning: verDoCopy is never called: no verb has the action 'Copy'\n",
       ", 0 errors, 2 warnings"},
      {"class Thing, WorldClass's library, makes a library copy too",
       {game("wc.t"), {"wc.t", "class Thing: object\n  verDoWc(actor) = { }\n;\n"}},
       {},
       gameline,
       ", 1 warnings, 1 in library files"},
      {"and class deepverb",
       {game("dv.t"), {"dv.t", "class deepverb: object\n  verDoDeep(actor) = { }\n;\n"}},
       {},
       gameline,
       ", 1 warnings, 1 in library files"},
      {"a modify of thing makes no library copy",
       {game("mylib.t"), {"mylib.t", "modify thing\n  verDoCopy(actor) = { }\n;\n"}},
       {},
       gameline + "mylib.t:2: warning: verDoCopy is never called: no verb has the action 'Copy'\n",
       ", 0 errors, 2 warnings"},
      {"adv.t by its name",
       {game("adv.t"), {"adv.t", "rock: object\n  verDoAdv(actor) = { }\n;\n"}},
       {},
       gameline,
       ", 1 warnings, 1 in library files"},
      {"--library NAME, case-blind",
       {game("extra.t"), {"extra.t", "stone: object\n  verDoExtra(actor) = { }\n;\n"}},
       {"--library", "EXTRA.T"},
       gameline,
       ", 1 warnings, 1 in library files"},
      {"--library folder/",
       {game("lib/extra.t"), {"lib/extra.t", "stone: object\n  verDoExtra(actor) = { }\n;\n"}},
       {"--library", "lib/"},
       gameline,
       ", 1 warnings, 1 in library files"},
      {"without --library the file is a game file",
       {game("lib/extra.t"), {"lib/extra.t", "stone: object\n  verDoExtra(actor) = { }\n;\n"}},
       {},
       gameline + "lib/extra.t:2: warning: verDoExtra is never called: no verb has the action 'Extra'\n",
       ", 0 errors, 2 warnings"},
  });
}

// A handler name is one of four prefixes followed by an action that begins with a capital. Case
// matters in the prefix too: verdoTake and DoTake are none. The names of the verb and synonym
// properties, such as doAction and doSynonym, are left out as whole words only, so verDoAction and
// doActions are handlers like the others.
TEST(HandlerWarnings, HandlerNames) {
  struct Case {
    const char* name;
    // Empty when the name is no handler. The loop then moves on before it reads `action`, which is
    // why those rows leave it blank.
    std::optional<CallForm> form;
    const char* action;
  };
  const Case cases[] = {
      {"verDoTake", CallForm::verify_do, "Take"},
      {"verIoPutIn", CallForm::verify_io, "PutIn"},
      {"doTake", CallForm::action_do, "Take"},
      {"ioGiveTo", CallForm::action_io, "GiveTo"},
      {"doX", CallForm::action_do, "X"},
      {"verDoAction", CallForm::verify_do, "Action"},
      {"doActions", CallForm::action_do, "Actions"},
      {"doAction", std::nullopt, ""},
      {"ioAction", std::nullopt, ""},
      {"doSynonym", std::nullopt, ""},
      {"ioSynonym", std::nullopt, ""},
      {"doDefault", std::nullopt, ""},
      {"ioDefault", std::nullopt, ""},
      {"do", std::nullopt, ""},
      {"verDo", std::nullopt, ""},
      {"dobjGen", std::nullopt, ""},
      {"iobjCheck", std::nullopt, ""},
      {"doorway", std::nullopt, ""},
      {"do_Take", std::nullopt, ""},
      {"verdoTake", std::nullopt, ""},
      {"DoTake", std::nullopt, ""},
      {"isVisible", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const auto h = objects::handlername(c.name);
    // An ASSERT_, since the lines below dereference both optionals. Once it has passed, a value in
    // `h` means there is one in `c.form` as well.
    ASSERT_EQ(h.has_value(), c.form.has_value()) << c.name;
    if (!h) continue;
    EXPECT_EQ(h->form, *c.form) << c.name;
    EXPECT_EQ(h->action, c.action) << c.name;
    // Checks the way back: the form and action taken from "verDoTake" have to give "verDoTake"
    // again, so the two routines cannot drift apart on any of these names.
    EXPECT_EQ(objects::methodname(h->form, h->action), c.name);
  }
}

// Names are numbered from 0 in the order of their first insertion, and a name keeps its number
// from then on. The first loop checks the numbers given out, the second that neither another
// insert nor a lookup changes them once the table has grown.
TEST(ObjectNames, NumbersAndTexts) {
  // Enough names that the table grows several times, some empty or long,
  // some alike but for their last bytes or their lengths.
  std::vector<std::string> names = {"", "a", "doTake", "doTakeX", "verDoTake", "verDoTakeOffTheShelfNow", "verDoTakeOffTheShelfNoW"};
  // Seven names come before these, so object0 gets number 7 and object2999 number 3006, the last
  // of 3007.
  for (int i = 0; i < 3000; ++i) names.push_back("object" + std::to_string(i));
  objects::Names table;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Preset to the opposite of what insert() should report, here and in the second loop, so an
    // insert() that leaves the flag alone is caught.
    bool fresh = false;
    EXPECT_EQ(table.insert(names[i], fresh), static_cast<long>(i)) << names[i];
    EXPECT_TRUE(fresh) << names[i];
  }
  EXPECT_EQ(table.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    bool fresh = true;
    EXPECT_EQ(table.insert(names[i], fresh), static_cast<long>(i)) << names[i];
    EXPECT_FALSE(fresh) << names[i];
    EXPECT_EQ(table.find(names[i]), static_cast<long>(i)) << names[i];
    EXPECT_EQ(table.name(static_cast<long>(i)), names[i]);
  }
  // Near misses of stored names: one byte shorter or longer, a number just past the last, and a
  // different case. Each must give -1 and not the number of its neighbour.
  for (const char* absent : {"doTak", "doTakeXY", "object3000", "Object1", "verDoTakeOffTheShelfNo"}) {
    EXPECT_EQ(table.find(absent), -1) << absent;
  }
  // Numbers and lookups must hold after shrinking too: doTake is still number 2, and object2999 is
  // still found under the last number.
  table.shrink();
  EXPECT_EQ(table.name(2), "doTake");
  EXPECT_EQ(table.find("object2999"), static_cast<long>(names.size() - 1));
}

TEST(HandlerWarnings, LibraryNames) {
  struct Case {
    const char* path;
    // What --library was given. An entry that ends in a slash names a folder, any other a file.
    std::vector<std::string> named;
    bool library;
  };
  // A folder entry matches whole folder names at any depth: "lib/" covers "/home/me/game/LIB/x.t"
  // but not "mylib/x.t", and not "x/lib", where lib is the file. An entry of several parts needs
  // them all, so "a/lib/" does not cover "b/lib/x.t". A bare file name matches in any folder, as
  // EXTRA.T does for src/Extra.t, while "lib/extra.t" does not match a plain extra.t.
  const Case cases[] = {
      {"adv.t", {}, true},
      {"ADV.T", {}, true},
      {"./games/Adv.T", {}, true},
      {"C:\\TADS\\STD.T", {}, true},
      {"gameinfo.t", {}, true},
      {"advr.t", {}, true},
      {"stdr.t", {}, true},
      {"extendr.t", {}, true},
      {"myadv.t", {}, false},
      {"adv.t.bak", {}, false},
      {"adv.t/game.t", {}, false},
      {"", {}, false},
      {"src/Extra.t", {"EXTRA.T"}, true},
      {"extra.t", {"lib/extra.t"}, false},
      {"lib/x.t", {"lib/"}, true},
      {"/home/me/game/LIB/x.t", {"lib/"}, true},
      {"lib\\x.t", {"lib/"}, true},
      {"lib/x.t", {"lib\\"}, true},
      {"a/lib/x.t", {"a/lib/"}, true},
      {"b/lib/x.t", {"a/lib/"}, false},
      {"lib.t", {"lib/"}, false},
      {"mylib/x.t", {"lib/"}, false},
      {"x/lib", {"lib/"}, false},
      {"x/lib", {"lib"}, true},
      {"game.t", {"other.t", "game.t"}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(libraryname(c.path, c.named), c.library) << c.path;
}

}  // namespace
}  // namespace paldrune
