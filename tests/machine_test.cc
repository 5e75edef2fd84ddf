// The JSON document and the SARIF log of a run, read back with a JSON parser.
#include "report/machine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "report/kinds.h"
#include "tests/machine_cases.h"

namespace paldrune {
namespace {

using nlohmann::json;

// A writer's output parsed, after checking what every document must be:
// one line feed at its end and no raw control byte but line feeds.
json parsed(const std::string& text) {
  EXPECT_FALSE(text.empty());
  if (!text.empty()) {
    EXPECT_EQ(text.back(), '\n');
  }
  for (const char c : text) {
    if (c != '\n') {
      EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a raw control byte in the output";
    }
  }
  return json::parse(text);
}

// The bytes a JSON string stands for: the string itself, or, when the
// finding was written as Latin-1, one byte for each code point (which must be
// below 256).
std::string bytesof(const json& value, bool latin1) {
  const std::string text = value.get<std::string>();
  if (!latin1) return text;
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      bytes += static_cast<char>(lead);
    } else if ((lead == 0xC2 || lead == 0xC3) && i + 1 < text.size()) {
      bytes += static_cast<char>(((lead & 0x03) << 6) | (static_cast<unsigned char>(text[++i]) & 0x3F));
    } else {
      ADD_FAILURE() << "a code point above U+00FF in a Latin-1 string";
    }
  }
  return bytes;
}

}  // namespace

// A case is shown by its name in test names and failures.
void PrintTo(const MachineCase& c, std::ostream* os) { *os << c.name; }

namespace {

RunRecord runof(const Finding& finding) { return machinerun({finding}); }

class Machine : public testing::TestWithParam<MachineCase> {};

TEST_P(Machine, JsonFinding) {
  const MachineCase& c = GetParam();
  const json document = parsed(jsondocument(runof(c.finding)));
  ASSERT_EQ(document["findings"].size(), 1u);
  EXPECT_EQ(document["findings"][0], json::parse(c.json));
}

TEST_P(Machine, SarifResult) {
  const MachineCase& c = GetParam();
  const json log = parsed(sariflog(runof(c.finding)));
  const json& results = log["runs"][0]["results"];
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0], json::parse(c.sarif));
}

// Every byte of a finding's strings comes back from the JSON document, in
// either encoding.
TEST_P(Machine, BytesComeBack) {
  const Finding& f = GetParam().finding;
  const json found = parsed(jsondocument(runof(f)))["findings"][0];
  const bool latin1 = found.contains("latin1");
  if (latin1) {
    EXPECT_EQ(found["latin1"], true);
  }
  EXPECT_EQ(bytesof(found["message"], latin1), f.message);
  if (f.place.known()) {
    EXPECT_EQ(bytesof(found["file"], latin1), f.place.path);
  }
  if (!f.text.empty()) {
    EXPECT_EQ(bytesof(found["text"], latin1), f.text);
  }
  if (!f.verb.empty()) {
    EXPECT_EQ(bytesof(found["verb"], latin1), f.verb);
  }
  if (!f.action.empty()) {
    EXPECT_EQ(bytesof(found["action"], latin1), f.action);
  }
  ASSERT_EQ(found["related"].size(), f.related.size());
  for (std::size_t i = 0; i < f.related.size(); ++i) {
    EXPECT_EQ(bytesof(found["related"][i]["message"], latin1), f.related[i].message);
    if (f.related[i].place.known()) {
      EXPECT_EQ(bytesof(found["related"][i]["file"], latin1), f.related[i].place.path);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Machine, testing::ValuesIn(machinecases()),
                         [](const testing::TestParamInfo<MachineCase>& info) { return info.param.name; });

// The strict UTF-8 test, and what it makes of a finding's text.
TEST(Machine, Utf8Validation) {
  struct Row {
    std::string bytes;
    bool valid;
  };
  const std::vector<Row> rows = {
      {"", true},
      {"plain ASCII \x7F", true},
      {"\xC2\x80", true},                  // U+0080, the first pair
      {"\xDF\xBF", true},                  // U+07FF
      {"\xE0\xA0\x80", true},              // U+0800, the first triple
      {"\xED\x9F\xBF", true},              // U+D7FF, just below the surrogates
      {"\xEE\x80\x80", true},              // U+E000, just above them
      {"\xEF\xBF\xBF", true},              // U+FFFF
      {"\xF0\x90\x80\x80", true},          // U+10000
      {"\xF4\x8F\xBF\xBF", true},          // U+10FFFF
      {"\x80", false},                     // a continuation byte alone
      {"\xBF", false},
      {"\xC0\xAF", false},                 // overlong '/'
      {"\xC1\xBF", false},                 // overlong
      {"\xE0\x9F\xBF", false},             // overlong U+07FF
      {"\xF0\x8F\xBF\xBF", false},         // overlong U+FFFF
      {"\xED\xA0\x80", false},             // U+D800, a surrogate
      {"\xED\xBF\xBF", false},             // U+DFFF
      {"\xF4\x90\x80\x80", false},         // U+110000
      {"\xF5\x80\x80\x80", false},
      {"\xFE", false},
      {"\xFF", false},
      {"\xC3", false},                     // cut short at the end
      {"\xE2\x82", false},
      {"\xF0\x9F\x98", false},
      {"\xC3(", false},                    // a lead byte before ASCII
      {"\xE2(\xA1", false},
      {"\xE2\x82\xAC\xE2\x82", false},     // a whole sequence, then a cut one
      {"a\xC3\xA9z\xE2\x82\xAC", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::PrintToString(row.bytes));
    EXPECT_EQ(validutf8(row.bytes), row.valid);
    const Finding f = MakeFinding(FindingKind::call_syntax, "m").at("game.t", 1).shows("x" + row.bytes);
    const json found = parsed(jsondocument(runof(f)))["findings"][0];
    EXPECT_EQ(found.contains("latin1"), !row.valid);
    EXPECT_EQ(bytesof(found["text"], !row.valid), f.text);
    const json result = parsed(sariflog(runof(f)))["runs"][0]["results"][0];
    EXPECT_EQ(result.contains("properties"), !row.valid);
    EXPECT_EQ(bytesof(result["message"]["text"], !row.valid), "m: " + f.text);
  }
}

TEST(Machine, UriPaths) {
  struct Row {
    const char* path;
    const char* uri;
  };
  const Row rows[] = {
      {"game.t", "game.t"},
      {"AZaz09-._~/x", "AZaz09-._~/x"},
      {"my game/Dr\xC3\xBC" "cke.t", "my%20game/Dr%C3%BCcke.t"},
      {"\xE9t\xE9.t", "%E9t%E9.t"},
      {"lib\\sub\\verbs.t", "lib/sub/verbs.t"},
      {"../lib/x.t", "../lib/x.t"},
      {"a:b.t", "a%3Ab.t"},  // else the "a" would be read as a scheme
      {"100%.t", "100%25.t"},
      {"#1?.t", "%231%3F.t"},
      {"[x]@!$&'()*+,;=.t", "%5Bx%5D%40%21%24%26%27%28%29%2A%2B%2C%3B%3D.t"},
      {"tab\there", "tab%09here"},
      {"/abs/x y.t", "/abs/x%20y.t"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(uripath(row.path), row.uri) << row.path;
  }
}

TEST(Machine, ArtifactLocations) {
  struct Row {
    const char* path;
    const char* location;
  };
  const Row rows[] = {
      {"sub dir/\xC3\xA9.t", R"({"uri": "sub%20dir/%C3%A9.t", "uriBaseId": "SRCROOT"})"},
      {"/home/a/game/x.t", R"({"uri": "file:///home/a/game/x.t"})"},
      {"\\games\\x.t", R"({"uri": "file:///games/x.t"})"},
      {"C:\\games\\x.t", R"({"uri": "file:///C:/games/x.t"})"},
      {"c:/my games/x.t", R"({"uri": "file:///c:/my%20games/x.t"})"},
      {"\\\\server\\share\\x.t", R"({"uri": "file://server/share/x.t"})"},
      {"..\\lib\\x.t", R"({"uri": "../lib/x.t", "uriBaseId": "SRCROOT"})"},
  };
  for (const Row& row : rows) {
    const Finding f = MakeFinding(FindingKind::call_syntax, "m").at(row.path, 2);
    const json log = parsed(sariflog(runof(f)));
    EXPECT_EQ(log["runs"][0]["results"][0]["locations"][0]["physicalLocation"]["artifactLocation"],
              json::parse(row.location))
        << row.path;
  }
}

TEST(Machine, SourceRoot) {
  struct Row {
    const char* workdir;
    const char* uri;
  };
  const Row rows[] = {
      {"/home/a/game", "file:///home/a/game/"},
      {"/home/a/my game/", "file:///home/a/my%20game/"},
      {"/home/\xC3\xA9l\xE8ve", "file:///home/%C3%A9l%E8ve/"},
      {"/", "file:///"},
      // Windows: a drive letter keeps its colon, a UNC name its server.
      {"C:/Users/a/game", "file:///C:/Users/a/game/"},
      {"Z:/", "file:///Z:/"},
      {"//server/share/game", "file://server/share/game/"},
  };
  for (const Row& row : rows) {
    RunRecord run = machinerun({});
    run.workdir = row.workdir;
    const json log = parsed(sariflog(run));
    EXPECT_EQ(log["runs"][0]["originalUriBaseIds"], json::parse(std::string(R"({"SRCROOT": {"uri": ")") + row.uri + "\"}}"))
        << row.workdir;
  }
}

// The document says the number of its layout apart from the program's
// version, and its statistics always have "known": 0 when nothing makes an
// error known (no baseline, no suppression comment), the count when
// something may.
TEST(Machine, JsonDocumentFrame) {
  RunRecord run = machinerun({});
  EXPECT_EQ(parsed(jsondocument(run)), json::parse(R"({"schema": 1, "paldrune": ")" PALDRUNE_VERSION R"(",
      "reading": "classic", "findings": [],
      "statistics": {"verbs": 12, "verb_names": 20, "verb_actions": 14, "verb_calls": 37, "errors": 5, "known": 0, "ignored": 0, "warnings": 0, "library_warnings": 0},
      "status": 2})"));
  for (const long known : {0L, 3L}) {
    run.statistics.known = known;
    EXPECT_EQ(parsed(jsondocument(run))["statistics"]["known"], known);
  }
  // A stopped run has no statistics.
  run.reading = "tads";
  run.has_statistics = false;
  run.status = 130;
  EXPECT_EQ(parsed(jsondocument(run)), json::parse(R"({"schema": 1, "paldrune": ")" PALDRUNE_VERSION R"(",
      "reading": "tads", "findings": [], "statistics": null, "status": 130})"));
}

// The verb index in the document: "verbs" before "findings", empty when
// nothing is listed; a verb any of whose strings is not UTF-8 has them all
// as Latin-1 and says so, and control bytes are escaped.
TEST(Machine, JsonVerbIndex) {
  RunRecord run = machinerun({});
  run.has_statistics = false;
  run.verbs.emplace();
  const std::string empty = jsondocument(run);
  EXPECT_NE(empty.find("\"reading\": \"classic\",\n  \"verbs\": [],\n  \"findings\": ["), std::string::npos) << empty;
  EXPECT_EQ(parsed(empty)["verbs"], json::array());

  // Each verb and action filled in by name: gcc for Windows sees a brace
  // list of temporaries as used before it is made.
  const auto action = [](ActionKind kind, const char* name, const char* preposition, const char* file, long line) {
    ListedAction made;
    made.kind = kind;
    made.name = name;
    made.preposition = preposition;
    made.place.path = file;
    made.place.line = line;
    return made;
  };
  const auto verb = [](const char* name, const char* file, long line, std::vector<std::string> words,
                       std::vector<ListedAction> actions) {
    ListedVerb made;
    made.name = name;
    made.place.path = file;
    made.place.line = line;
    made.words = std::move(words);
    made.actions = std::move(actions);
    return made;
  };
  run.verbs->push_back(verb("putVerb", "verbs.t", 16, {"put", "place\t"},
                            {action(ActionKind::ioaction, "PutIn", "inPrep", "verbs.t", 20),
                             action(ActionKind::doaction, "Put", "", "verbs.t", 21)}));
  run.verbs->push_back(verb("askVerb", "lib/\xE9t\xE9.t", 3, {"ask", "demander \xE0"},
                            {action(ActionKind::ioaction_dobj_first, "AskAbout", "aboutPrep", "lib/\xE9t\xE9.t", 5)}));
  const json doc = parsed(jsondocument(run));
  ASSERT_EQ(doc["verbs"].size(), 2u);
  EXPECT_EQ(doc["verbs"][0], json::parse(R"({"name": "putVerb", "file": "verbs.t", "line": 16, "words": ["put", "place\t"],
      "actions": [{"kind": "ioAction", "name": "PutIn", "preposition": "inPrep", "disambigDobjFirst": false, "file": "verbs.t", "line": 20},
                  {"kind": "doAction", "name": "Put", "preposition": null, "disambigDobjFirst": false, "file": "verbs.t", "line": 21}]})"));
  const json& ask = doc["verbs"][1];
  EXPECT_EQ(ask["latin1"], true);
  EXPECT_EQ(bytesof(ask["words"][1], true), "demander \xE0");
  EXPECT_EQ(bytesof(ask["file"], true), "lib/\xE9t\xE9.t");
  EXPECT_EQ(bytesof(ask["actions"][0]["file"], true), "lib/\xE9t\xE9.t");
  EXPECT_EQ(ask["actions"][0]["disambigDobjFirst"], true);
  EXPECT_FALSE(doc["verbs"][0].contains("latin1"));
}

// The findings of a run in the order found, one a line.
TEST(Machine, JsonFindingsInOrder) {
  std::vector<Finding> findings;
  for (const MachineCase& c : machinecases()) findings.push_back(c.finding);
  const std::string text = jsondocument(machinerun(findings));
  const json document = parsed(text);
  const std::vector<MachineCase> cases = machinecases();
  ASSERT_EQ(document["findings"].size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(document["findings"][i], json::parse(cases[i].json));
  }
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = text.find("\n    {\"severity\"", at)) != std::string::npos; ++at) ++lines;
  EXPECT_EQ(lines, cases.size());
}

TEST(Machine, SarifFrame) {
  const json log = parsed(sariflog(machinerun({})));
  EXPECT_EQ(log["$schema"], "https://json.schemastore.org/sarif-2.1.0.json");
  EXPECT_EQ(log["version"], "2.1.0");
  ASSERT_EQ(log["runs"].size(), 1u);
  const json& run = log["runs"][0];
  EXPECT_EQ(run["tool"]["driver"]["name"], "paldrune");
  EXPECT_EQ(run["tool"]["driver"]["version"], PALDRUNE_VERSION);
  // No home page to point at yet: no informationUri rather than a made-up one.
  EXPECT_FALSE(run["tool"]["driver"].contains("informationUri"));
  EXPECT_EQ(run["tool"]["driver"]["rules"], json::array());
  EXPECT_EQ(run["columnKind"], "utf16CodeUnits");
  EXPECT_EQ(run["results"], json::array());
}

TEST(Machine, SarifInvocation) {
  struct Row {
    int status;
    bool successful;
  };
  for (const Row row : {Row{0, true}, Row{2, true}, Row{1, false}, Row{130, false}}) {
    RunRecord run = machinerun({});
    run.status = row.status;
    const json log = parsed(sariflog(run));
    EXPECT_EQ(log["runs"][0]["invocations"], json::parse(R"([{"executionSuccessful": )" +
                                                         std::string(row.successful ? "true" : "false") +
                                                         ", \"exitCode\": " + std::to_string(row.status) + "}]"));
  }
}

// One rule for each code that the results use, in the order first used, and
// each result's ruleIndex pointing at its rule.
TEST(Machine, SarifRulesOfTheCodesUsed) {
  const auto finding = [](FindingKind kind, Severity severity = Severity::error) {
    return Finding(MakeFinding(kind, "m", severity).at("game.t", 3));
  };
  const json log = parsed(sariflog(machinerun({
      finding(FindingKind::too_few_arguments),
      finding(FindingKind::call_syntax),
      finding(FindingKind::too_few_arguments),
      finding(FindingKind::shared_action, Severity::note),
      finding(FindingKind::fatal, Severity::fatal),
  })));
  const json& rules = log["runs"][0]["tool"]["driver"]["rules"];
  std::vector<std::string> ids;
  for (const json& rule : rules) ids.push_back(rule["id"]);
  EXPECT_EQ(ids, (std::vector<std::string>{"too-few-arguments", "call-syntax", "shared-action", "fatal"}));
  const json& results = log["runs"][0]["results"];
  ASSERT_EQ(results.size(), 5u);
  for (const json& result : results) {
    const std::size_t index = result["ruleIndex"];
    ASSERT_LT(index, rules.size());
    EXPECT_EQ(result["ruleId"], rules[index]["id"]);
  }
  EXPECT_EQ(rules[2]["defaultConfiguration"]["level"], "note");
  EXPECT_EQ(rules[3]["defaultConfiguration"]["level"], "error");
}

// Every kind has a rule, named and described by its row of the kinds table,
// at the level of its severity; a finding of no code has a rule too, since
// SARIF takes no result without one. (The table's test holds each row's
// texts complete.)
TEST(Machine, SarifRuleOfEveryCode) {
  for (const KindRow& row : kKinds) {
    SCOPED_TRACE(row.rule.name);
    const std::string id = row.kind == FindingKind::none ? "unclassified" : std::string(row.code);
    const Finding f = MakeFinding(row.kind, "m", row.severity).at("game.t", 3);
    const json log = parsed(sariflog(machinerun({f})));
    const json& rules = log["runs"][0]["tool"]["driver"]["rules"];
    ASSERT_EQ(rules.size(), 1u);
    EXPECT_EQ(rules[0]["id"], id);
    EXPECT_EQ(rules[0]["name"], row.rule.name);
    EXPECT_EQ(rules[0]["shortDescription"]["text"], row.rule.brief);
    EXPECT_EQ(rules[0]["fullDescription"]["text"], row.rule.full);
    EXPECT_EQ(rules[0]["help"]["text"], row.rule.mend);
    const json& result = log["runs"][0]["results"][0];
    EXPECT_EQ(result["ruleId"], id);
    EXPECT_EQ(rules[0]["defaultConfiguration"]["level"], result["level"]);
  }
}

}  // namespace
}  // namespace paldrune
