// The classic reporter as consumers of the run's events: every event reaches
// the run's consumer once, with its parts worked out; the consumer of a
// machine format writes the list and error file as the classic one does, and
// nothing on the console.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "report/classic.h"
#include "report/consumer.h"
#include "report/errors.h"
#include "tests/capturedrun.h"

namespace paldrune {
namespace {

// Writes down each event it is handed, one line each.
class Recorder final : public ClassicConsumer {
 public:
  void messageline(std::string_view m) override { add("messageline " + std::string(m)); }
  void cannotopen(std::string_view m) override { add("cannotopen " + std::string(m)); }
  void badquotes(std::string_view m) override { add("badquotes " + std::string(m)); }
  void verified(const Where& at, std::string_view lead, std::string_view call) override {
    add("verified " + std::to_string(at.linenum) + " " + std::string(lead) + std::string(call));
  }
  void callerror(const Where& at, std::string_view line) override {
    add("callerror " + std::to_string(at.linenum) + " " + std::string(line));
  }
  void namesbegin() override { add("namesbegin"); }
  void verbheader(const Where& at, std::string_view ident, bool modified) override {
    add("verbheader " + std::to_string(at.linenum) + " " + std::string(ident) + (modified ? " modified" : ""));
  }
  void definitionline(std::string_view text) override { add("definitionline " + std::string(text)); }
  void record(FindingKind kind, const Where& at, std::string_view named, std::string_view verb,
              const char* text) override {
    add("record " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(at.linenum) + " [" +
        std::string(named) + "] " + std::string(verb) + " " + text);
  }
  void sharedaction(std::string_view name, std::string_view a, std::string_view afile, std::string_view b,
                    std::string_view bfile) override {
    add("sharedaction " + std::string(name) + " " + std::string(a) + "@" + std::string(afile) + " " +
        std::string(b) + "@" + std::string(bfile));
  }
  void duplicatename(std::string_view word, std::string_view a, std::string_view afile, std::string_view b,
                     std::string_view bfile) override {
    add("duplicatename " + std::string(word) + " " + std::string(a) + "@" + std::string(afile) + " " +
        std::string(b) + "@" + std::string(bfile));
  }
  void fatalmessage(std::string_view m) override { add("fatalmessage " + std::string(m)); }
  void errorexit(FatalCode code, std::string_view msg) override {
    add("errorexit " + std::to_string(static_cast<long>(code)) + " " + std::string(msg));
  }
  std::vector<std::string> seen;

 private:
  void add(std::string line) { seen.push_back(std::move(line)); }
};

// A run at GAME.T line 7 with the verbs takeVerb (header in GAME.T) and
// dropVerb (in LIB.T), both of action Take, and the verb name "get" of both.
struct Game {
  CapturedRun r{"GAME.T", "LIB.T"};
  long take = r.verb("takeVerb", 0);
  long drop = r.verb("dropVerb", 1);
  long action = r.act("Take", ActionKind::doaction, take);
  Game() {
    r.paths({"game.t", "lib.t"});
    r.at.linenum = 7;
    r.at.line = 7;
  }
};

struct Event {
  const char* title;
  std::function<void(Game&)> happen;
  const char* seen;  // what the consumer is handed: one line, or none ("")
};

const std::vector<Event>& events() {
  static const std::vector<Event> all = {
      {"verb header", [](Game& g) { g.r.events.verbheader(g.r.at, "takeVerb", true); },
       "verbheader 7 takeVerb modified"},
      {"definition line", [](Game& g) { g.r.events.definitionline("  verb = 'take'\n"); },
       "definitionline   verb = 'take'\n"},
      {"definition error",
       [](Game& g) { g.r.events.definitionerror(g.r.at, FindingKind::definition_syntax, g.drop, "sdesc\n"); },
       "record 1 7 [] dropVerb sdesc\n"},
      {"definition error before any verb",
       [](Game& g) { g.r.events.definitionerror(g.r.at, FindingKind::none, -1, "x\n"); }, "record 0 7 [] (none) x\n"},
      {"bad quotes", [](Game& g) { g.r.events.badquotes(true); },
       "badquotes Unmatched quotes in verb action definition"},
      {"shared action", [](Game& g) { g.r.events.sharedaction(g.r.at, "Take", g.take, g.drop); },
       "sharedaction Take takeVerb@GAME.T dropVerb@LIB.T"},
      {"verified", [](Game& g) { g.r.events.verified(g.r.at, "pass ", "Take(actor, obj);"); },
       "verified 7 pass Take(actor, obj);"},
      {"names begin", [](Game& g) { g.r.events.namesbegin(); }, "namesbegin"},
      {"duplicate name",
       [](Game& g) {
         const long first = g.r.table.addword("get", g.take, 0, 3);
         const long second = g.r.table.addword("get", g.drop, 1, 9);
         g.r.events.duplicatename(g.r.table.words[static_cast<std::size_t>(first)],
                                  g.r.table.words[static_cast<std::size_t>(second)]);
       },
       "duplicatename get takeVerb@GAME.T dropVerb@LIB.T"},
      {"write failed", [](Game& g) { writefailed(g.r.out, "PALDRUNE.LST"); },
       "messageline Couldn't write to PALDRUNE.LST."},
      {"cannot open", [](Game& g) { cannotopen(g.r.out, "LIB.T", {}, {}); },
       "cannotopen Couldn't open file for input: LIB.T"},
  };
  return all;
}

// Each event is handed to the consumer once, with the verbs' names and
// files and the messages worked out; the call error's record comes before
// its console block.
TEST(ClassicConsumer, EachEventReachesItOnce) {
  for (const Event& e : events()) {
    SCOPED_TRACE(e.title);
    Game g;
    Recorder seen;
    g.r.out.classic = &seen;
    e.happen(g);
    EXPECT_EQ(seen.seen, std::vector<std::string>{e.seen});
  }
  Game g;
  Recorder seen;
  g.r.out.classic = &seen;
  const CallError error{FindingKind::too_many_arguments, g.action, "do", CallForm::action_do, 1, 2, "Take(a, b);\n",
                        "  Take(a, b);"};
  g.r.events.callerror(g.r.at, error);
  EXPECT_EQ(seen.seen, (std::vector<std::string>{"record 5 7 [] takeVerb Take(a, b);\n", "callerror 7   Take(a, b);"}));

  Game stop;
  Recorder stopped;
  stop.r.out.classic = &stopped;
  EXPECT_THROW(includesitself(stop.r.out, stop.r.at, "GAME.T"), FatalExit);
  EXPECT_EQ(stopped.seen, (std::vector<std::string>{"fatalmessage Include file GAME.T includes itself.",
                                                     "errorexit 2 Fatal error.\n"}));
}

// A machine format's consumer writes the list and error file byte for byte
// as the classic format's, and nothing on the console, which the classic
// format's writes for the events that show there.
TEST(ClassicConsumer, FilesAloneInAMachineFormat) {
  for (const Event& e : events()) {
    SCOPED_TRACE(e.title);
    Game classic;
    e.happen(classic);
    classic.r.flush();
    Game machine;
    machine.r.out.console = nullptr;
    machine.r.out.classic = &machine.r.filesonly;
    e.happen(machine);
    machine.r.flush();
    EXPECT_EQ(machine.r.list, classic.r.list);
    EXPECT_EQ(machine.r.errors, classic.r.errors);
    EXPECT_EQ(machine.r.console, "");
  }
  Game classic;
  Game machine;
  machine.r.out.console = nullptr;
  machine.r.out.classic = &machine.r.filesonly;
  for (Game* g : {&classic, &machine}) {
    g->r.events.verbheader(g->r.at, "takeVerb", false);
    g->r.events.sharedaction(g->r.at, "Take", g->take, g->drop);
    g->r.events.verified(g->r.at, "", "Take(actor);");
    g->r.flush();
  }
  EXPECT_EQ(classic.r.list, "\nDefine VERB: takeVerb                           [ File: GAME.T, Line 7 ]\n");
  EXPECT_EQ(machine.r.list, classic.r.list);
  EXPECT_EQ(classic.r.errors,
            "Duplicate Verb Action: 'Take' used by both of the following:\n"
            "Verb = 'takeVerb', defined in file GAME.T\nVerb = 'dropVerb', defined in file LIB.T\n\n");
  EXPECT_EQ(machine.r.errors, classic.r.errors);
  EXPECT_EQ(classic.r.console,
            "\nNote: Verb Action 'Take' not unique. [ takeVerb and dropVerb ]\n"
            "Verified       GAME.T, Line     7: Take(actor);\n");
  EXPECT_EQ(machine.r.console, "");
}

}  // namespace
}  // namespace paldrune
