// The scanner: the events it hands on for a text, by both engines; its state
// across lines, pieces and read blocks; and a scan suspended or passing over
// lines at a consumer's request.
#include "scan/blockscan.h"
#include "scan/scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/recorder.h"

namespace paldrune {
namespace {

std::vector<Engine> engines() {
  std::vector<Engine> out = {Engine::portable};
  if (hasengine(Engine::blockmaps)) out.push_back(Engine::blockmaps);
  return out;
}

const char* nameof(Engine e) { return e == Engine::portable ? "portable" : "blockmaps"; }

struct EventCase {
  const char* title;
  std::string text;
  const char* events;
};

void expectevents(Looking looking, const std::vector<EventCase>& cases, const Rules& rules = kClassic) {
  for (const Engine engine : engines()) {
    for (const EventCase& c : cases) {
      EXPECT_EQ(scanevents(c.text, engine, looking, {}, rules), c.events) << c.title << " (" << nameof(engine) << ")";
    }
  }
}

TEST(Scanner, DefinitionEvents) {
  expectevents(Looking::definitions, {
      {"header and keyword", "takeVerb: deepverb\n  verb = 'take'\n", "1:8 header\n2:2 keyword 'verb '\n"},
      {"no blank before the equals sign", "verb='x'\n", "1:0 keyword 'verb='\n"},
      {"a tab is no blank", "\tverb = 'x'\n", ""},
      {"longer words match as prefixes", "verbs = 'x'\nactionDesc = 'x'\n", "2:0 keyword 'action'\n"},
      {"after a comment and a string", "/* c */ doAction = 'T'\n\"s\" ioAction(p) = 'P'\n",
       "1:8 keyword 'doAction'\n2:4 keyword 'ioAction'\n"},
      {"after an escape pair", "\\\"verb = 'x'\n", "1:2 keyword 'verb '\n"},
      {"a lone escape ends the leading run", "\\verb = 'x'\n", ""},
      {"a verb line goes on to a colon", "verb = 'x' : y\n", "1:0 keyword 'verb '\n1:11 header\n"},
      {"an action line ends at its keyword", "action(a) : b\n", "1:0 keyword 'action'\n"},
      {"a colon in column 0 is ordinary", ":x\n  verb = 'y'\n", "2:2 keyword 'verb '\n"},
      {"colons in strings and comments", "x = \"a: b\"; /* c: */ y: z\n", "1:22 header\n"},
      {"a line comment ends the line", "a // verb: x\nb: c\n", "2:1 header\n"},
      {"a string across lines", "x = \"a\ntakeVerb: x\n\" verb = 'y'\n", "3:2 keyword 'verb '\n"},
      {"a comment across lines", "/* a\nverb = 'x'\n*/ verb = 'y'\n", "3:3 keyword 'verb '\n"},
      {"an escaped quote does not close", "x = \"a\\\" b: c\" d: e\n", "1:16 header\n"},
      {"two backslashes and a quote", "x = \"a\\\\\" b: c\n", ""},
      {"comments do not nest", "/* /* */ y: z */ w: v\n", "1:10 header\n"},
      {"a directive line", "#include <a.t>\n  #x: y\n", "1:0 directive\n2:4 header\n"},
      {"no directive inside a comment", "/*\n#include x\n*/\n", ""},
      {"a NUL ends the line's text", std::string("a\0b: c\nd: e\n", 12), "2:1 header\n"},
      {"the second piece of a long line", std::string(198, 'x') + "#a\n" + std::string(197, 'y') + ": z\n",
       "2:0 directive\n3:197 header\n"},
      {"a comment's opening split by a piece end", std::string(197, 'x') + "/*verb: x\n", "2:5 header\n"},
      {"a last line without a line feed", "a\nb: c", "2:1 header\n"},
      {"an empty text", "", ""},
  });
}

TEST(Scanner, CallEvents) {
  expectevents(Looking::calls, {
      {"two calls, the second after the look-ahead", "x.verDoTake(a); y.doDrop(b);\n",
       "1:2 call verDo last=18\n1:18 call do last=18\n"},
      {"each prefix text is a call", "undo(x) window\n", "1:2 call do last=11\n1:11 call do last=11\n"},
      {"prefixes in strings count for the look-ahead only", "\"doX\" verIoY \"io\"\n", "1:6 call verIo last=14\n"},
      {"the look-ahead keeps the line open", "doA doB\n", "1:0 call do last=4\n1:4 call do last=4\n"},
      {"a look-ahead that finds nothing ends the line", "dodo\n", "1:0 call do last=2\n"},
      {"nothing after the last", "ioA\"do\"\n", "1:0 call io last=4\n"},
      {"a line comment", "// doTake(a)\nx // doY\n", ""},
      {"a directive line in either pass", "#define doX 1\n", "1:0 directive\n"},
      {"a prefix split by a piece end", std::string(197, 'x') + "do\n", ""},
      {"a longer prefix split by a piece end", std::string(195, 'x') + "verDodo\n", "2:2 call do last=2\n"},
      {"a comment across lines", "/* doA\n doB */ ioC\n", "2:8 call io last=8\n"},
  });
}

// The compiler reading: a tab is a blank, action keywords are whole words,
// and a prefix right after a word byte or a '&' is no call.
TEST(Scanner, CompilerReadingEvents) {
  expectevents(Looking::definitions, {
      {"a tab before a keyword", "\tverb = 'x'\n\t \tdoAction = 'X'\n", "1:1 keyword 'verb '\n2:3 keyword 'doAction'\n"},
      {"whole words only", "actions = [\nactionTurn = 2\naction(actor)\ndoAction_x\n", "3:0 keyword 'action'\n"},
      {"a keyword before a blank or a bracket", "doAction = 'T'\nioAction(p) = 'P'\naction\n",
       "1:0 keyword 'doAction'\n2:0 keyword 'ioAction'\n3:0 keyword 'action'\n"},
      {"modify and replace, whole words", "modify x\n\treplace verb\nmodifyx\nreplaced\n replace: y\n",
       "1:0 keyword 'modify'\n2:1 keyword 'replace'\n5:1 keyword 'replace'\n"},
  }, kCompiler);
  expectevents(Looking::definitions, {
      {"no modify or replace", "modify x\nreplace verb\n", ""},
  });
  expectevents(Looking::calls, {
      {"after a word byte", "undoMove(); preUndoMove(); x_doTake(a)\n", ""},
      {"a property pointer", "&verIoPutIn; &doTake\n", ""},
      {"after other bytes", "x.doTake(a); (ioPutIn(a, b)) !verDoX\n",
       "1:2 call do last=30\n1:14 call io last=30\n1:30 call verDo last=30\n"},
      {"a long line is one piece", std::string(198, 'x') + " doA\n", "1:199 call do last=199\n"},
      {"at a piece's start", std::string(32767, 'x') + "doA\n", "2:0 call do last=0\n"},
  }, kCompiler);
}

// The compiler reading's strings and lines: a single quote opens a string
// in both passes, the definition pass follows strings and comments to the
// end of a line after its header test or a definition, and every call
// prefix is handed on, whatever the calls before it gave.
TEST(Scanner, CompilerReadingStringsAndLines) {
  expectevents(Looking::definitions, {
      {"a tab after the verb keyword", "verb\t= 'look'\n\tverb\t'l'\n", "1:0 keyword 'verb\t'\n2:1 keyword 'verb\t'\n"},
      {"a double quote in single quotes", "x = '\"'\na: b\n", "2:1 header\n"},
      {"a comment's opening in single quotes", "x = '/* no comment'\na: b\n", "2:1 header\n"},
      {"a line comment in single quotes", "x = '// no comment' a: b\n", "1:21 header\n"},
      {"single quotes over two lines", "x = 'a\nb: c'\nd: e\n", "3:1 header\n"},
      {"an escaped single quote", "x = 'a\\'b: c' d: e\n", "1:15 header\n"},
      {"a string after a header colon goes on", "a: b \"\nc: d\n\"\ne: f\n", "1:1 header\n4:1 header\n"},
      {"single quotes after a header colon", "a: b 'x\nc: d\n'\ne: f\n", "1:1 header\n4:1 header\n"},
      {"a string after an action definition goes on", "action(actor) = \"first\nverb = 'x'\n\"\n verb = 'y'\n",
       "1:0 keyword 'action'\n4:1 keyword 'verb '\n"},
      {"a comment after a doAction goes on", "doAction = 'T' /*\na: b */\nc: d\n", "1:0 keyword 'doAction'\n3:1 header\n"},
      {"one header test a line", "a: b c: d\n", "1:1 header\n"},
      {"no header test after a definition", "doAction = 'T' x: y\n", "1:0 keyword 'doAction'\n"},
      {"a verb line still goes on to a colon", "verb = 'x' : y\n", "1:0 keyword 'verb '\n1:11 header\n"},
      {"a keyword after single quotes", "'x' verb = 'y'\n", "1:4 keyword 'verb '\n"},
      {"no directive in single quotes", "x = 'a\n#include b\n'\n", ""},
      {"a 485-byte line is one piece", "verb = '" + std::string(476, 'w') + "'\n", "1:0 keyword 'verb '\n"},
      {"a longer line in pieces", std::string(32767, 'x') + "a: b\n", "2:1 header\n"},
  }, kCompiler);
  expectevents(Looking::calls, {
      {"every prefix is handed on", "dobj.doPutIn(actor); io.doPutIn(actor)\n",
       "1:0 call do last=24\n1:5 call do last=24\n1:21 call io last=24\n1:24 call do last=24\n"},
      {"a call in a call's list", "doPutIn(actor, x.doTake(a))\n", "1:0 call do last=17\n1:17 call do last=17\n"},
      {"no call in single quotes", "verb = 'douse'\n", ""},
      {"single quotes over two lines", "x = 'a\ndoB' doC\n", "2:5 call do last=5\n"},
      {"a double quote in single quotes", "x = '\"' doA\n", "1:8 call do last=8\n"},
  }, kCompiler);
  // The classic reading: single quotes are no strings, a header or a
  // definition ends the line.
  expectevents(Looking::definitions, {
      {"a double quote in single quotes", "x = '\"'\na: b\n", ""},
      {"a string after a header colon", "a: b \"\nc: d\n\"\ne: f\n", "1:1 header\n2:1 header\n"},
  });
  expectevents(Looking::calls, {
      {"a call in single quotes", "verb = 'douse'\n", "1:8 call do last=8\n"},
  });
}

// A scan suspended at a directive goes on with the next line when it is run
// again; one told to pass over lines hands on only directive lines, follows
// no string in them, and scans again from the line after the directive that
// ends it.
TEST(Scanner, SuspendAndPassOver) {
  const std::string text =
      "#if 0\n"
      " verb = 'a'\n"
      "\"\n"
      "#include x\n"
      "#endif\n"
      " verb = 'b' \"\n"
      "#suspend\n"
      " verb = 'c'\n";
  for (const Engine engine : engines()) {
    Recorder r;
    r.ondirective = [](Scan& scan, const char* line) {
      const std::string directive(line);
      if (directive.starts_with("#if 0")) scan.passover(true);
      if (directive.starts_with("#endif")) scan.passover(false);
      if (directive.starts_with("#suspend")) scan.suspend();
    };
    EXPECT_EQ(scanevents(text, engine, Looking::definitions, r),
              "1:0 directive\n4:0 directive\n5:0 directive\n6:1 keyword 'verb '\n")
        << nameof(engine);
    r.ondirective = [](Scan& scan, const char*) { scan.suspend(); };
    EXPECT_EQ(scanevents("a: b\n#x\nc: d\n#y\n", engine, Looking::definitions, r),
              "1:1 header\n2:0 directive\nsuspended\n3:1 header\n4:0 directive\nsuspended\n")
        << nameof(engine);
  }
}

// The line of an event as an editor counts it: a line longer than a piece
// is one line, also across a read block's edge.
TEST(Scanner, EditorLines) {
  struct Lines final : ScanEvents {
    Scan* scan = nullptr;
    std::string seen;
    void directive(const char*, long linenum) override { note(linenum); }
    void header(const char*, long, long linenum) override { note(linenum); }
    bool keyword(const KeywordRule&, const char*, long, long linenum) override {
      note(linenum);
      return true;
    }
    bool call(const char*, long, const PrefixRule&, long, long) override { return false; }
    void note(long linenum) { seen += std::to_string(linenum) + "/" + std::to_string(scan->editorline()) + " "; }
  };
  // Pieces: 1 "a: b", 2 to 4 the x line, 5 "c: d", 6 and 7 the y line, 8 "#e".
  std::string text = "a: b\n" + std::string(400, 'x') + "\nc: d\n" + std::string(198, 'y') + "\n#e\n";
  const long empty = static_cast<long>((1 << 16) - text.size() - 100);
  text += std::string(static_cast<std::size_t>(empty), '\n');  // empty lines up to near the block's edge
  text += std::string(300, 'z') + "\nf: g\n";                  // two pieces across the edge, then "f: g"
  const std::string expected =
      "1/1 5/3 8/5 " + std::to_string(8 + empty + 2 + 1) + "/" + std::to_string(5 + empty + 1 + 1) + " ";
  for (const Engine engine : engines()) {
    Lines events;
    const auto reader = std::make_unique<LineReader>(text);
    const auto scan = openscanfor(engine, kClassic, Looking::definitions, *reader, events);
    events.scan = scan.get();
    while (!scan->run()) {
    }
    EXPECT_EQ(events.seen, expected) << nameof(engine);
  }
}

// A scan given up at each directive, and made anew from its point over a new
// reader of the text that has skipped the pieces read, gives the events and
// editor lines of one scan that was never given up: after a directive that
// is one piece of a long line, next to a read block's edge, with either
// engine going on from a point of the other.
TEST(Scanner, GoesOnFromItsPoint) {
  struct Seen final : ScanEvents {
    Scan* scan = nullptr;
    bool giveup = false;
    std::string seen;
    void directive(const char*, long linenum) override {
      note(linenum, "#");
      if (giveup) scan->suspend();
    }
    void header(const char*, long, long linenum) override { note(linenum, ":"); }
    bool keyword(const KeywordRule&, const char*, long, long linenum) override {
      note(linenum, "k");
      return true;
    }
    bool call(const char*, long, const PrefixRule&, long, long linenum) override {
      note(linenum, "c");
      return true;
    }
    void note(long linenum, const char* what) {
      seen += std::to_string(linenum) + "/" + std::to_string(scan->editorline()) + what + " ";
    }
  };
  const std::string tail = "#a\n" + std::string(200, '#') + "\n a: b verDoX(actor)\n#c\n" + std::string(396, '#') +
                           "\n  verb = 'x'\n#d\n#e\nf: g 'q\n#i\n' doY(a)\n/* #h\n*/ doX(actor)";
  for (const std::size_t shift : {std::size_t{0}, std::size_t{2}, std::size_t{150}, std::size_t{203}, std::size_t{250},
                                  std::size_t{700}, tail.size()}) {
    std::string text(1 << 16, '\n');
    text.resize(text.size() - shift);
    text += tail;
    for (const Rules* rules : {&kClassic, &kCompiler}) {
      for (const Looking looking : {Looking::definitions, Looking::calls}) {
        for (const Engine first : engines()) {
          Seen whole;
          {
            LineReader reader(text);
            reader.setpiece(rules->piece);
            const auto scan = openscanfor(first, *rules, looking, reader, whole);
            whole.scan = scan.get();
            while (!scan->run()) {
            }
          }
          for (const Engine then : engines()) {
            Seen parts;
            parts.giveup = true;
            auto reader = std::make_unique<LineReader>(text);
            reader->setpiece(rules->piece);
            auto scan = openscanfor(first, *rules, looking, *reader, parts);
            parts.scan = scan.get();
            while (!scan->run()) {
              const ScanPoint point = scan->point();
              scan.reset();
              reader = std::make_unique<LineReader>(text);
              reader->setpiece(rules->piece);
              ASSERT_TRUE(reader->skip(point.pieces));
              scan = openscanfor(then, *rules, looking, *reader, parts, &point);
              parts.scan = scan.get();
            }
            EXPECT_EQ(parts.seen, whole.seen) << shift << " " << nameof(first) << " then " << nameof(then)
                                              << (rules == &kCompiler ? " --tads" : "");
          }
        }
      }
    }
  }
}

// Lines that hold nothing for either pass fill the first read block up to
// where `tail` begins; moving that point byte by byte puts the block's edge
// between every two bytes of the tail. Its long line is two pieces, the
// comment opening at the end of the first.
TEST(Scanner, StateAndLineNumbersCarryAcrossReadBlocks) {
  const std::string tail =
      "x = 1; /* a comment: fakeVerb: x\n"
      "   goes on */ verb = 'late'\n"
      "takeVerb: deepverb\n"
      "  doAction = 'Take'\n"
      "y = \"a string: dropVerb: x\n"
      " goes on\" verb = 'drop'\n" +
      std::string(195, 'y') + " /* \"\n"
      "*/ x.verDoTake(actor); \" verDoTake(x) \"\n"
      "#include z\n";
  for (std::size_t shift = 0; shift <= tail.size(); ++shift) {
    std::string bytes;
    long lines = 0;
    const std::size_t filler = (1 << 16) - shift;
    while (bytes.size() + 64 < filler) bytes += std::string(63, 'x') + "\n", ++lines;
    bytes += std::string(filler - bytes.size() - 1, 'x') + "\n", ++lines;
    bytes += tail;
    const auto at = [&](long line, const char* what) { return std::to_string(lines + line) + what; };
    const std::string definitions = at(2, ":14 keyword 'verb '\n") + at(3, ":8 header\n") + at(4, ":2 keyword 'doAction'\n") +
                                    at(6, ":10 keyword 'verb '\n") + at(10, ":0 directive\n");
    const std::string calls = at(4, ":2 call do last=7\n") + at(4, ":7 call io last=7\n") +
                              at(9, ":5 call verDo last=25\n") + at(10, ":0 directive\n");
    ASSERT_EQ(bothpasses(bytes, Engine::portable), definitions + "--\n" + calls) << shift;
    for (const Engine engine : engines()) {
      ASSERT_EQ(bothpasses(bytes, engine), definitions + "--\n" + calls) << shift << " " << nameof(engine);
    }
  }
}

// The text runs of a scan: every byte that the reader delivers (the file less
// its carriage returns) is handed once, in order, and concatenated, the bytes
// of each kind are the same for both engines, for long lines cut into pieces
// and across read blocks, NUL bytes, lines passed over, directive lines and
// CR LF line ends. A directive line is a run of its own.
TEST(Scanner, TextRunsHandEveryByteOnceAndAgree) {
  struct Runs final : ScanEvents {
    Scan* scan = nullptr;
    std::string all;
    std::array<std::string, 3> kinds;
    std::vector<std::string> directives;
    void directive(const char* line, long) override {
      const std::string_view d(line);
      if (d.starts_with("#ifdef")) scan->passover(true);
      if (d.starts_with("#endif")) scan->passover(false);
    }
    void header(const char*, long, long) override {}
    bool keyword(const KeywordRule& k, const char*, long, long) override { return k.what == Definition::verbnames; }
    bool call(const char*, long j, const PrefixRule&, long last, long) override { return last > j + 2; }
    void text(const char* bytes, std::size_t n, TextKind kind) override {
      ASSERT_GT(n, 0u);
      all.append(bytes, n);
      kinds[static_cast<std::size_t>(kind)].append(bytes, n);
      if (kind == TextKind::directive) directives.emplace_back(bytes, n);
    }
  };
  const auto runs = [](const std::string& text, Engine engine, Looking looking, const Rules& rules) {
    const auto reader = std::make_unique<LineReader>(text);
    reader->setpiece(rules.piece);
    Runs r;
    const auto scan = openscanfor(engine, rules, looking, *reader, r);
    r.scan = scan.get();
    while (!scan->run()) {
    }
    return r;
  };
  // The parts of a game, each with the kind its bytes are handed as.
  struct Part {
    TextKind kind;
    std::string text;
  };
  const std::string nul("a\0b = 'x\0y';\n", 13);
  const std::vector<Part> parts = {
      {TextKind::code, "takeVerb: deepverb\r\n  verb = 'take'\r\n  doAction = 'Take'\r\n;\r\n"},
      {TextKind::directive, "#define DEBUG 1\r\n"},
      {TextKind::code, nul + "x = \"" + std::string(70000, 's') + "\"; verDoTake(actor)\n"},
      {TextKind::directive, "#ifdef NEVER\n"},
      {TextKind::passed, "  \"an open string\n  /* an open comment\nbox: item\n"},
      {TextKind::directive, std::string("#define X\0Y\n", 12)},
      {TextKind::passed, std::string(40000, 'p') + "\n"},
      {TextKind::directive, "#endif\n"},
      {TextKind::code, "/* a comment\n#not a directive\n*/ y = 1;\n" + std::string(300, 'c') + "\n"},
      {TextKind::directive, "#include <adv.t>\n"},
      {TextKind::code, "z = \"no line feed at the end\";"},
  };
  std::string text;
  std::array<std::string, 3> kinds;
  std::vector<std::string> directives;
  for (const Part& p : parts) {
    text += p.text;
    std::string delivered = p.text;
    delivered.erase(std::remove(delivered.begin(), delivered.end(), '\r'), delivered.end());
    kinds[static_cast<std::size_t>(p.kind)] += delivered;
    if (p.kind == TextKind::directive) directives.push_back(delivered);
  }
  std::string all = text;
  all.erase(std::remove(all.begin(), all.end(), '\r'), all.end());
  // Shifted against the read blocks' edges, by the lines of a filler.
  for (const std::size_t filler : {std::size_t{0}, std::size_t{65000}, std::size_t{65536 - 40}}) {
    std::string lead;
    while (lead.size() + 50 < filler) lead += std::string(49, 'f') + "\n";
    const std::string game = lead + text;
    for (const Rules* rules : {&kClassic, &kCompiler}) {
      for (const Looking looking : {Looking::definitions, Looking::calls}) {
        const std::string title = std::to_string(filler) + (rules == &kClassic ? " classic" : " compiler") +
                                  (looking == Looking::definitions ? " definitions" : " calls");
        const Runs portable = runs(game, Engine::portable, looking, *rules);
        EXPECT_TRUE(portable.all == lead + all) << title;
        EXPECT_TRUE(portable.kinds[0] == lead + kinds[0]) << title;
        EXPECT_TRUE(portable.kinds[1] == kinds[1]) << title;
        EXPECT_TRUE(portable.kinds[2] == kinds[2]) << title;
        EXPECT_TRUE(portable.directives == directives) << title;
        for (const Engine engine : engines()) {
          const Runs r = runs(game, engine, looking, *rules);
          EXPECT_TRUE(r.all == portable.all) << title << " " << nameof(engine);
          for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_TRUE(r.kinds[k] == portable.kinds[k]) << title << " " << nameof(engine) << " kind " << k;
          }
          EXPECT_TRUE(r.directives == portable.directives) << title << " " << nameof(engine);
        }
      }
    }
  }
}

}  // namespace
}  // namespace paldrune
