// Every golden case run with -f gcc, -f json and -f sarif: the JSON document
// and the SARIF log, read with a real parser, say finding for finding what
// the gcc lines say, notes included, with the same statistics and status.
// The SARIF logs are left in SARIF_LOGS_DIR for a validator to read.
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/golden_inputs.h"
#include "tests/slurp.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using paldrune::shellquoted;

// The cases whose arguments can take a format: no format of their own, no
// end of the options, no help, version, explanation or list of codes, no
// verb index (which has no SARIF log).
std::vector<std::string> cases() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(GOLDEN_DIR)) {
    if (!entry.is_directory() || !fs::exists(entry.path() / "args")) continue;
    // A case of project files is about where the run starts and what it
    // reads there.
    bool plain = !fs::exists(entry.path() / "project");
    for (const std::string& arg : paldrune::lines(slurp(entry.path() / "args"))) {
      if (arg == "-f" || arg.rfind("--format", 0) == 0 || arg.rfind("-f", 0) == 0 || arg == "--" || arg == "--help" ||
          arg == "--version" || arg.rfind("--explain", 0) == 0 || arg == "--codes" || arg == "--init" ||
          arg.rfind("--verb", 0) == 0) {
        plain = false;
      }
    }
    if (plain) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct Outcome {
  int status = -1;
  std::string out;
};

// The case's run in `work` with `format` before its arguments; standard
// error is not kept.
Outcome runcase(const fs::path& source, const fs::path& work, const std::string& format) {
  std::string command =
      "cd " + shellquoted(work.string()) + " && PALDRUNE_NO_CONFIG=1 " + shellquoted(PALDRUNE_BIN) + " -f " + format;
  for (const auto& arg : paldrune::lines(slurp(source / "args"))) command += " " + shellquoted(arg);
  command += " > " + shellquoted((work / ("..out." + format)).string()) + " 2>/dev/null </dev/null";
  const int raw = std::system(command.c_str());
  Outcome run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = slurp(work / ("..out." + format));
  return run;
}

// The bytes of a string written as Latin-1: each code point (all below 256)
// is one byte.
std::string latin1bytes(const std::string& utf8) {
  std::string bytes;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    if (c < 0x80) {
      bytes += static_cast<char>(c);
    } else {
      bytes += static_cast<char>(((c & 0x1F) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
    }
  }
  return bytes;
}

std::string severityword(const std::string& severity) { return severity == "fatal" ? "fatal error" : severity; }

// The gcc lines that a JSON document says.
std::string gccofjson(const json& doc) {
  std::string out;
  for (const json& f : doc.at("findings")) {
    const bool latin1 = f.contains("latin1") && f.at("latin1").get<bool>();
    const auto str = [latin1](const json& v) { return latin1 ? latin1bytes(v.get<std::string>()) : v.get<std::string>(); };
    const std::string tail = severityword(f.at("severity").get<std::string>()) + ": " + str(f.at("message")) +
                             (f.at("text").is_null() ? "" : ": " + str(f.at("text")));
    if (f.at("file").is_null()) {
      out += "paldrune: " + tail + "\n";
    } else {
      out += str(f.at("file")) + ":" + std::to_string(f.at("line").get<long>()) + ": " + tail + "\n";
    }
    for (const json& note : f.at("related")) {
      out += str(note.at("file")) + ":" + std::to_string(note.at("line").get<long>()) + ": note: " +
             str(note.at("message")) + "\n";
    }
  }
  if (!doc.at("statistics").is_null()) {
    const json& s = doc.at("statistics");
    out += "paldrune: " + std::to_string(s.at("verbs").get<long>()) + " verbs, " +
           std::to_string(s.at("verb_names").get<long>()) + " verb names, " +
           std::to_string(s.at("verb_actions").get<long>()) + " verb actions, " +
           std::to_string(s.at("verb_calls").get<long>()) + " verb calls, " + std::to_string(s.at("errors").get<long>()) +
           " errors" + (s.at("known") != 0 ? ", " + std::to_string(s.at("known").get<long>()) + " known" : "") +
           (s.at("ignored") != 0 ? ", " + std::to_string(s.at("ignored").get<long>()) + " ignored" : "") +
           (s.at("warnings") != 0 || s.at("library_warnings") != 0
                ? ", " + std::to_string(s.at("warnings").get<long>()) + " warnings"
                : "") +
           (s.at("library_warnings") != 0 ? ", " + std::to_string(s.at("library_warnings").get<long>()) + " in library files"
                                          : "") +
           "\n";
  }
  return out;
}

// The gcc output with its closing line's ", 0 known" and ", 0 ignored"
// taken out: JSON's statistics always have "known" and "ignored", 0 as well
// when nothing can make an error known or drop one, where the gcc line says
// none.
std::string withoutnoneknown(std::string gcc) {
  const std::size_t last = gcc.rfind('\n', gcc.size() >= 2 ? gcc.size() - 2 : 0);
  // ", 0 known" after the errors, and ", 0 ignored" after them or it.
  for (const std::string count : {", 0 known", ", 0 ignored"}) {
    for (const std::string before : {" errors", " known"}) {
      const std::size_t at = gcc.find(before + count, last == std::string::npos ? 0 : last);
      const std::size_t after = at + before.size() + count.size();
      if (at != std::string::npos && (gcc.compare(after, 1, "\n") == 0 || gcc.compare(after, 1, ",") == 0)) {
        gcc.erase(at + before.size(), count.size());
      }
    }
  }
  return gcc;
}

// A location's path: the URI reference with its %XX escapes undone.
std::string pathofuri(const std::string& uri) {
  std::string path;
  for (std::size_t i = 0; i < uri.size(); ++i) {
    if (uri[i] == '%' && i + 2 < uri.size()) {
      path += static_cast<char>(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      path += uri[i];
    }
  }
  return path.rfind("file://", 0) == 0 ? path.substr(7) : path;
}

std::string placeof(const json& location) {
  const json& physical = location.at("physicalLocation");
  return pathofuri(physical.at("artifactLocation").at("uri").get<std::string>()) + ":" +
         std::to_string(physical.at("region").at("startLine").get<long>());
}

// The gcc lines of the findings that a SARIF log says, but the suppressed
// ones, which gcc does not write; `placed` tells for each of the others
// whether its finding has a place of its own (one without is located at the
// main file's first line).
std::string gccofsarif(const json& log, const std::vector<bool>& placed) {
  std::string out;
  const json& results = log.at("runs").at(0).at("results");
  std::size_t i = 0;
  for (const json& r : results) {
    if (r.contains("suppressions")) continue;
    const bool latin1 = r.contains("properties") && r.at("properties").value("latin1", false);
    const auto str = [latin1](const json& v) { return latin1 ? latin1bytes(v.get<std::string>()) : v.get<std::string>(); };
    std::string text = str(r.at("message").at("text"));
    std::string severity = r.at("level").get<std::string>();
    if (r.at("ruleId") == "fatal") {
      EXPECT_EQ(text.rfind("Fatal: ", 0), 0u) << text;
      text = text.substr(7);
      severity = "fatal error";
    }
    const bool has = i < placed.size() && placed[i];
    out += (has ? placeof(r.at("locations").at(0)) + ": " : std::string("paldrune: ")) + severity + ": " + text + "\n";
    if (r.contains("relatedLocations")) {
      for (const json& note : r.at("relatedLocations")) {
        out += placeof(note) + ": note: " + str(note.at("message").at("text")) + "\n";
      }
    }
    ++i;
  }
  return out;
}

// The suppressed errors of a SARIF log.
long suppressederrors(const json& log) {
  long n = 0;
  for (const json& r : log.at("runs").at(0).at("results")) {
    if (r.contains("suppressions") && r.at("level") == "error") ++n;
  }
  return n;
}

// The gcc output without its closing line of counts.
std::string findingsonly(const std::string& gcc) {
  const std::size_t last = gcc.rfind("\npaldrune: ");
  const std::size_t start = last == std::string::npos ? 0 : last + 1;
  if (gcc.compare(start, 10, "paldrune: ") == 0 && gcc.find(" verbs, ", start) != std::string::npos) {
    return gcc.substr(0, start);
  }
  return gcc;
}

class Formats : public testing::TestWithParam<std::string> {};

TEST_P(Formats, JsonAndSarifSayWhatTheGccLinesSay) {
  const fs::path source = fs::path(GOLDEN_DIR) / GetParam();
  char pattern[] = "/tmp/paldrune-formats-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path work = pattern;
  ASSERT_EQ(paldrune::putinputs(source, work), "");
  const Outcome gcc = runcase(source, work, "gcc");
  const Outcome doc = runcase(source, work, "json");
  const Outcome sarif = runcase(source, work, "sarif");
  if (gcc.status == 1 && gcc.out.empty()) {
    // A command line that is refused before the run: no document either.
    EXPECT_EQ(doc.out, "");
    EXPECT_EQ(sarif.out, "");
    fs::remove_all(work);
    return;
  }
  const json parsed = json::parse(doc.out);
  EXPECT_EQ(doc.status, gcc.status);
  EXPECT_EQ(parsed.at("status").get<int>(), doc.status);
  // The usage line of a run given no file or two is no finding.
  const bool usage = gcc.out.rfind("Usage:", 0) == 0;
  EXPECT_EQ(gccofjson(parsed), usage ? "" : withoutnoneknown(gcc.out));
  EXPECT_EQ(parsed.at("schema"), 1);

  const json log = json::parse(sarif.out);
  EXPECT_EQ(sarif.status, gcc.status);
  EXPECT_EQ(log.at("version"), "2.1.0");
  std::vector<bool> placed;
  for (const json& f : parsed.at("findings")) placed.push_back(!f.at("file").is_null());
  EXPECT_EQ(gccofsarif(log, placed), usage ? "" : findingsonly(gcc.out));
  // What JSON counts as known, SARIF shows as suppressed.
  const json& statistics = parsed.at("statistics");
  const long known = statistics.is_object() ? statistics.at("known").get<long>() : 0;
  EXPECT_EQ(suppressederrors(log), known);
  // Every result's rule is one of the run's rules, at its index.
  const json& rules = log.at("runs").at(0).at("tool").at("driver").at("rules");
  for (const json& r : log.at("runs").at(0).at("results")) {
    EXPECT_EQ(rules.at(r.at("ruleIndex").get<std::size_t>()).at("id"), r.at("ruleId"));
  }
  fs::create_directories(SARIF_LOGS_DIR);
  paldrune::put(fs::path(SARIF_LOGS_DIR) / (GetParam() + ".sarif"), sarif.out);
  if (!HasFailure()) fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Cases, Formats, testing::ValuesIn(cases()), [](const testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
