// Writes sample SARIF logs of the machine format cases into the folder given
// (made when it is missing),
// for checking with a SARIF validator (.ci/run does): a run with every case,
// a run stopped by a fatal error before any line, and a clean run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "report/machine.h"
#include "tests/machine_cases.h"

namespace {

bool write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "sarif_samples: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace paldrune;
  if (argc != 2) {
    std::fprintf(stderr, "usage: sarif_samples FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  std::error_code error;
  std::filesystem::create_directories(folder, error);

  std::vector<Finding> findings;
  for (const MachineCase& c : machinecases()) findings.push_back(c.finding);
  RunRecord all = machinerun(findings);

  RunRecord stopped = machinerun({machinecases()[2].finding});
  stopped.has_statistics = false;
  stopped.status = 1;
  stopped.reading = "tads";
  stopped.workdir = "/";

  RunRecord clean = machinerun({});
  clean.status = 0;

  const bool ok = write(folder + "/cases.sarif", sariflog(all)) &&
                  write(folder + "/stopped.sarif", sariflog(stopped)) &&
                  write(folder + "/clean.sarif", sariflog(clean));
  return ok ? 0 : 1;
}
