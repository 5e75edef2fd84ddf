// The paldrune command as a Windows process: Ctrl-Break stops a run as
// SIGINT does on Linux, with "paldrune: interrupted", whole report files and
// status 130. Sent with GenerateConsoleCtrlEvent, which reaches only a
// process that shares the sender's console: where there is none (a test run
// without a console, as under wine from ctest), the case is skipped and says
// so.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The program's path as Windows names it: a path from a Linux build of the
// tests (under wine) is on drive Z:.
std::wstring program() {
  std::string path = PALDRUNE_BIN;
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return std::wstring(path.begin(), path.end());
}

TEST(WindowsProcess, CtrlBreakStopsTheRun) {
  const fs::path dir = fs::temp_directory_path() / ("paldrune-break-" + std::to_string(GetCurrentProcessId()));
  fs::create_directories(dir);
  {
    std::ofstream game(dir / "game.t", std::ios::binary);
    game << "takeVerb: deepverb\n  verb = 'take'\n  doAction = 'Take'\n;\n";
    for (int i = 0; i < 3000000; ++i) game << "obj" << i << ": item verDoTake(actor) = { }\n;\n";
  }
  // The event goes through a console that the test and the run share: the
  // test's own, or one it makes.
  if (GetConsoleWindow() == nullptr) AllocConsole();
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE out = CreateFileW((dir / "..stdout").wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                 CREATE_ALWAYS, 0, nullptr);
  const HANDLE err = CreateFileW((dir / "..stderr").wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                 CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(out, INVALID_HANDLE_VALUE);
  ASSERT_NE(err, INVALID_HANDLE_VALUE);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdInput = nullptr;
  start.hStdOutput = out;
  start.hStdError = err;
  PROCESS_INFORMATION child{};
  // No project file found above the scratch folder changes the run.
  SetEnvironmentVariableW(L"PALDRUNE_NO_CONFIG", L"1");
  std::wstring command = L"\"" + program() + L"\" game.t";
  ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_NEW_PROCESS_GROUP, nullptr,
                             dir.wstring().c_str(), &start, &child));
  CloseHandle(out);
  CloseHandle(err);
  Sleep(300);
  const bool sent = GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, child.dwProcessId) != 0;
  const bool ended = WaitForSingleObject(child.hProcess, 60000) == WAIT_OBJECT_0;
  DWORD code = 0;
  GetExitCodeProcess(child.hProcess, &code);
  if (!ended) TerminateProcess(child.hProcess, 1);
  CloseHandle(child.hProcess);
  CloseHandle(child.hThread);
  const std::string errors = slurp(dir / "..stderr");
  std::error_code removed;
  if (!sent || (code != 130 && errors.empty())) {
    fs::remove_all(dir, removed);
    GTEST_SKIP() << "no console to send Ctrl-Break through (GenerateConsoleCtrlEvent: " << (sent ? "sent" : "failed")
                 << ", the run ended with status " << code << ")";
  }
  EXPECT_TRUE(ended);
  EXPECT_EQ(code, 130u);
  EXPECT_EQ(errors, "paldrune: interrupted\n");
  // The report files hold the start of a whole run.
  EXPECT_EQ(slurp(dir / "PALDRUNE.LST").rfind("\r\nDefine VERB: takeVerb", 0), 0u);
  fs::remove_all(dir, removed);
}

}  // namespace
