// The version is written once, as the project's version in CMakeLists.txt:
// --version, --help, the JSON document and the SARIF log all say that one,
// and the man page's header agrees with it. The classic banner's
// "Version 1.0" is the classic console's own text and is no version.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/golden_inputs.h"
#include "tests/slurp.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The version that project() gives in CMakeLists.txt: the word after
// "project(paldrune VERSION ".
std::string projectversion() {
  const std::string cmake = slurp(fs::path(SOURCE_DIR) / "CMakeLists.txt");
  const std::string lead = "project(paldrune VERSION ";
  const std::size_t at = cmake.find(lead);
  if (at == std::string::npos) return "";
  const std::size_t begin = at + lead.size();
  return cmake.substr(begin, cmake.find_first_of(" )", begin) - begin);
}

// The standard output of the paldrune command run in `work` with `args`.
std::string output(const fs::path& work, const std::string& args) {
  const fs::path out = work / "..out";
  const std::string command = "cd " + paldrune::shellquoted(work.string()) + " && " +
                              paldrune::shellquoted(PALDRUNE_BIN) + " " + args + " > " +
                              paldrune::shellquoted(out.string()) + " 2>/dev/null </dev/null";
  [[maybe_unused]] const int status = std::system(command.c_str());
  return slurp(out);
}

TEST(Version, OneSourceForEveryOutput) {
  const std::string version = projectversion();
  ASSERT_FALSE(version.empty()) << "no project(paldrune VERSION ...) in CMakeLists.txt";
  char pattern[] = "/tmp/paldrune-version-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const fs::path work = pattern;
  paldrune::put(work / "game.t", "takeVerb: deepverb\n  verb = 'take'\n  doAction = 'Take'\n;\n");

  EXPECT_EQ(output(work, "--version"), "paldrune " + version + "\n");
  const std::string help = output(work, "--help");
  EXPECT_TRUE(help.ends_with("\npaldrune " + version + "\n")) << help;
  const json doc = json::parse(output(work, "-f json game.t"));
  EXPECT_EQ(doc.at("paldrune"), version);
  const json log = json::parse(output(work, "-f sarif game.t"));
  EXPECT_EQ(log.at("runs").at(0).at("tool").at("driver").at("version"), version);
  // The man page is no output of the build: its header is kept in step.
  const std::string manual = slurp(fs::path(SOURCE_DIR) / "paldrune.1");
  EXPECT_NE(manual.find("\"paldrune " + version + "\""), std::string::npos) << "paldrune.1's .TH line";
  if (!HasFailure()) fs::remove_all(work);
}

}  // namespace
