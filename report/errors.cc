#include "report/errors.h"

namespace paldrune {

namespace {

constexpr std::string_view kNone = "(none)";

// The first part of an error record, by kind; nullptr for an unknown kind.
const char* first_part(long errkind) {
  switch (errkind) {
    case 2: return "Syntax Error on %Fs verb definition ";
    case 3: return "Illegal object name in %Fs definition ";
    case 4: return "Syntax Error on %Fs verb call ";
    case 5: return "Illegal object name in %Fs call ";
    case 11: return "Too many arguments in %Fs call ";
    case 12: return "Too few arguments in %Fs call ";
    case 21: return "Io form used for %Fs.doAction ";
    default: return nullptr;
  }
}

}  // namespace

std::string_view verbname(const Run& run, long verb) {
  if (verb < 0) return kNone;
  return run.table.vname[static_cast<std::size_t>(verb)].name;
}

std::string_view verbfile(const Run& run, long verb) {
  if (verb < 0) return kNone;
  return run.filename[static_cast<std::size_t>(run.table.vname[static_cast<std::size_t>(verb)].file)].name;
}

void errprint(Run& run, long errkind, long verb, const char* text) {
  if (const char* part = first_part(errkind)) say(run.ferr, part, {verbname(run, verb)});
  say(run.ferr, "[ Line %Fd, in %Fs ]: \n%s\n",
      {run.linenum, run.filename[static_cast<std::size_t>(run.curfile)].name, text});
  ++run.TOTerr;
}

void closeall(Run& run) {
  run.fsum.close();
  run.ferr.close();
  if (run.input != nullptr) {
    std::fclose(run.input);
    run.input = nullptr;
  }
}

void errexit(Run& run, long code, const char* msg) {
  say(*run.console, "ERROR-EXIT, code = %d, %s\n", {code, msg});
  closeall(run);
  throw FatalExit{1};
}

void outofmemory(Run& run, long code) {
  say(*run.console, "Sorry, not enough memory to complete analysis.\n");
  errexit(run, code, "Insufficient memory\n");
}

}  // namespace paldrune
