// The baseline: its lines, the matching of findings to them, and the filter
// that keeps known findings out of the formats and the exit status.
#include "report/baseline.h"
#include "report/complaints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace paldrune {
namespace {

Finding error(const char* path, long line, const char* message, const char* text) {
  Finding f;
  f.kind = FindingKind::too_few_arguments;
  f.message = message;
  f.place = SourcePlace{path, line};
  f.text = text;
  return f;
}

// What reaches the format's reporter.
struct Seen final : FindingSink {
  std::vector<Finding> findings;
  Statistics statistics_;
  void finding(const Finding& f) override { findings.push_back(f); }
  void statistics(const Statistics& s) override { statistics_ = s; }
  void end(int) override {}
};

TEST(Baseline, LineIsTheGccLineWithoutItsNumber) {
  EXPECT_EQ(baselineline(error("objects.t", 31, "Too few arguments in putVerb call", "ioPutIn(actor) = { }")),
            "objects.t: error: Too few arguments in putVerb call: ioPutIn(actor) = { }");
  Finding named = error("verbs.t", 18, "Verb Name \"put down\" not unique [ dropVerb and putVerb ]", "");
  named.kind = FindingKind::duplicate_verb_name;
  EXPECT_EQ(baselineline(named), "verbs.t: error: Verb Name \"put down\" not unique [ dropVerb and putVerb ]");
  // Stops and write errors are never known.
  Finding stop = error("game.t", 2, "Couldn't open file for input: LIB.T", "");
  stop.kind = FindingKind::fatal;
  stop.severity = Severity::fatal;
  EXPECT_FALSE(baselined(stop));
  Finding unwritten = error("", 0, "Couldn't write to PALDRUNE.LST.", "");
  unwritten.kind = FindingKind::write_error;
  EXPECT_FALSE(baselined(unwritten));
  Finding note = error("verbs.t", 40, "Verb Action 'Inspect' not unique", "");
  note.severity = Severity::note;
  EXPECT_FALSE(baselined(note));
}

// Each case: the baseline's text, the findings of a run (all in game.t),
// which of them are known, and how many baseline lines are left.
TEST(Baseline, Matching) {
  const struct {
    const char* title;
    const char* baseline;
    std::vector<long> lines;  // the finding on each line has the text "call(LINE % 10)"
    std::vector<bool> known;
    long unmatched;
  } cases[] = {
      {"equal", "game.t: error: Bad call: call(1)\n", {1}, {true}, 0},
      {"moved lines", "game.t: error: Bad call: call(1)\n", {41}, {true}, 0},
      {"made twice, known once", "game.t: error: Bad call: call(1)\n", {1, 11}, {true, false}, 0},
      {"made twice, known twice", "game.t: error: Bad call: call(1)\ngame.t: error: Bad call: call(1)\n", {1, 11}, {true, true}, 0},
      {"a stale line", "game.t: error: Bad call: call(2)\ngame.t: error: Bad call: call(1)\n", {1}, {true}, 1},
      {"CR LF and no last line feed", "game.t: error: Bad call: call(1)\r\n\r\ngame.t: error: Bad call: call(2)", {1, 2}, {true, true}, 0},
      {"a CR inside a line stays", "game.t: error: Bad call: call(1)\r \n", {1}, {false}, 1},
      {"another file", "rooms.t: error: Bad call: call(1)\n", {1}, {false}, 1},
      {"empty", "", {1}, {false}, 0},
  };
  for (const auto& c : cases) {
    for (const bool sarif : {false, true}) {
      Baseline baseline;
      baseline.read(c.baseline);
      Seen seen;
      KnownFilter filter(seen, &baseline, sarif, true);
      std::string gathered;
      for (const long line : c.lines) {
        const std::string text = "call(" + std::to_string(line % 10) + ")";
        filter.finding(error("game.t", line, "Bad call", text.c_str()));
        gathered += "game.t: error: Bad call: " + text + "\n";
      }
      filter.statistics(Statistics{1, 1, 1, 1, static_cast<long>(c.lines.size())});
      long known = 0;
      for (const bool k : c.known) known += k ? 1 : 0;
      EXPECT_EQ(filter.known(), known) << c.title;
      EXPECT_EQ(seen.statistics_.known, known) << c.title;
      EXPECT_EQ(seen.statistics_.errors, static_cast<long>(c.lines.size())) << c.title;
      EXPECT_EQ(baseline.unmatched(), c.unmatched) << c.title;
      // Every error found is gathered, known ones too.
      EXPECT_EQ(filter.gathered(), gathered) << c.title;
      // gcc and JSON see only the new findings; SARIF sees all, the known
      // ones marked.
      std::size_t next = 0;
      for (std::size_t i = 0; i < c.lines.size(); ++i) {
        if (c.known[i] && !sarif) continue;
        ASSERT_LT(next, seen.findings.size()) << c.title;
        EXPECT_EQ(seen.findings[next].place.line, c.lines[i]) << c.title;
        EXPECT_EQ(seen.findings[next].known, c.known[i] ? Finding::Known::baseline : Finding::Known::no) << c.title;
        ++next;
      }
      EXPECT_EQ(next, seen.findings.size()) << c.title << (sarif ? " sarif" : "");
    }
  }
}

// Without a baseline (only a baseline to write), nothing is known and the
// closing counts do not tell of known findings.
TEST(Baseline, WritingOnly) {
  Seen seen;
  KnownFilter filter(seen, nullptr, false, true);
  filter.finding(error("game.t", 3, "Bad call", "call(3)"));
  filter.statistics(Statistics{1, 1, 1, 1, 1});
  EXPECT_EQ(seen.findings.size(), 1u);
  EXPECT_EQ(seen.statistics_.known, -1);
  EXPECT_EQ(filter.gathered(), "game.t: error: Bad call: call(3)\n");
}

// Warnings are baseline lines as errors are: gathered, made known by a
// line, and counted apart from the known errors (which alone decide the
// status), though the closing count of known findings holds both.
TEST(Baseline, WarningsAreKnownAsErrorsAre) {
  Finding warning = error("game.t", 1, "no verb definitions or verb calls found; is game.t a TADS 2 game?", "");
  warning.kind = FindingKind::nothing_found;
  warning.severity = Severity::warning;
  ASSERT_TRUE(baselined(warning));
  const std::string line = baselineline(warning);
  EXPECT_EQ(line, "game.t: warning: no verb definitions or verb calls found; is game.t a TADS 2 game?");
  Baseline baseline;
  ASSERT_EQ(baseline.read(line + "\ngame.t: error: Bad call: call(3)\n"), 0);
  Seen seen;
  KnownFilter filter(seen, &baseline, false, true);
  filter.finding(warning);
  filter.finding(warning);  // one line stands for one warning
  filter.finding(error("game.t", 3, "Bad call", "call(3)"));
  filter.statistics(Statistics{0, 0, 0, 0, 1, -1, 2});
  EXPECT_EQ(filter.known(), 1);
  EXPECT_EQ(filter.knownwarnings(), 1);
  EXPECT_EQ(seen.statistics_.known, 2);
  ASSERT_EQ(seen.findings.size(), 1u);
  EXPECT_EQ(seen.findings[0].severity, Severity::warning);
  EXPECT_EQ(filter.gathered(), line + "\n" + line + "\ngame.t: error: Bad call: call(3)\n");
}

// A file given as a baseline must hold baseline lines alone, as
// --write-baseline writes them: a game's source or a binary file is not
// taken for one whose lines all matched nothing. read() tells the first
// line that is not one.
TEST(Baseline, TakesOnlyBaselineLines) {
  using namespace std::string_literals;
  const struct {
    const char* title;
    std::string text;
    long bad;  // 0: a baseline
  } cases[] = {
      {"error lines", "game.t: error: Bad call: call(1)\nverbs.t: error: Verb Name \"x\" not unique\n", 0},
      {"a warning", "game.t: warning: Odd: x\n", 0},
      {"blank lines, CR LF, no last line feed", "\r\n  \t\ngame.t: error: Bad: x\r\n\ngame.t: error: Bad: y", 0},
      {"a path holding ': '", "a: b.t: error: Bad: x\n", 0},
      {"no finding without a place", "paldrune: error: Couldn't write to PALDRUNE.LST.\n", 0},
      {"empty", "", 0},
      {"a game's source", "/* The game. */\n#include \"verbs.t\"\n", 1},
      {"a good line, then a comment", "game.t: error: Bad: x\n// known\n", 2},
      {"a NUL in a line", "game.t: error: Bad: x\ngame.t: error: Bad\0call: x\n"s, 2},
      {"binary", "\x7f" "ELF\x02\x01\x01\0\0\0"s, 1},
      {"a note is no baseline line", "game.t: note: Verb Action 'x' not unique\n", 1},
      {"no path", ": error: Bad: x\n", 1},
      {"no text", "game.t: error: \n", 1},
      {"the gcc line, with its number, is one", "game.t:4: error: Bad: x\n", 0},
      {"no blank after the severity", "game.t: error:Bad\n", 1},
  };
  for (const auto& c : cases) {
    Baseline baseline;
    EXPECT_EQ(baseline.read(c.text), c.bad) << c.title;
  }
}

// The lines that no finding took, in the file's order: of lines equal to
// one another the first are taken. The note tells how many, one line
// alone in the singular, and shows the first three as FILE:N: TEXT.
TEST(Baseline, StaleLinesAreShownInTheFileOrder) {
  Baseline baseline;
  ASSERT_EQ(baseline.read("a.t: error: A: 1\n"
                          "b.t: error: B: 2\n"
                          "\n"
                          "a.t: error: A: 1\n"
                          "c.t: error: C: 3\n"
                          "a.t: error: A: 1\n"),
            0);
  EXPECT_TRUE(baseline.take("a.t: error: A: 1"));
  EXPECT_TRUE(baseline.take("c.t: error: C: 3"));
  EXPECT_FALSE(baseline.take("c.t: error: C: 3"));
  EXPECT_EQ(baseline.unmatched(), 3);
  using Line = Baseline::Line;
  EXPECT_EQ(baseline.unmatchedlines(3), (std::vector<Line>{{2, "b.t: error: B: 2"}, {4, "a.t: error: A: 1"}, {6, "a.t: error: A: 1"}}));
  EXPECT_EQ(baseline.unmatchedlines(2).size(), 2u);

  std::string told;
  Channel complaints;
  complaints.capture(&told);
  complaints::stalebaseline(complaints, 5, "known.txt", baseline.unmatchedlines(3));
  complaints::stalebaseline(complaints, 1, "known.txt", {{7, "d.t: error: D: 4"}});
  complaints.flush();
  EXPECT_EQ(told,
            "paldrune: note: 5 baseline lines matched nothing\n"
            "known.txt:2: b.t: error: B: 2\n"
            "known.txt:4: a.t: error: A: 1\n"
            "known.txt:6: a.t: error: A: 1\n"
            "paldrune: note: 1 baseline line matched nothing\n"
            "known.txt:7: d.t: error: D: 4\n");
}

}  // namespace
}  // namespace paldrune
