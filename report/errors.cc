#include "report/errors.h"

namespace paldrune {

namespace {

constexpr std::string_view kNone = "(none)";

// The first part of an error record, by kind; nullptr for an unknown kind.
const Format* first_part(long errkind) {
  static constexpr Format k2 = "Syntax Error on %Fs verb definition ";
  static constexpr Format k3 = "Illegal object name in %Fs definition ";
  static constexpr Format k4 = "Syntax Error on %Fs verb call ";
  static constexpr Format k5 = "Illegal object name in %Fs call ";
  static constexpr Format k11 = "Too many arguments in %Fs call ";
  static constexpr Format k12 = "Too few arguments in %Fs call ";
  static constexpr Format k21 = "Io form used for %Fs.doAction ";
  switch (errkind) {
    case 2: return &k2;
    case 3: return &k3;
    case 4: return &k4;
    case 5: return &k5;
    case 11: return &k11;
    case 12: return &k12;
    case 21: return &k21;
    default: return nullptr;
  }
}

}  // namespace

std::string_view verbname(const VerbTable& table, long verb) {
  if (verb < 0) return kNone;
  return table.vname[static_cast<std::size_t>(verb)].name;
}

std::string_view verbfile(const Report& out, const VerbTable& table, long verb) {
  if (verb < 0) return kNone;
  return out.at.files[static_cast<std::size_t>(table.vname[static_cast<std::size_t>(verb)].file)];
}

void errprint(Report& out, const VerbTable& table, long errkind, long verb, const char* text) {
  if (const Format* part = first_part(errkind)) say(out.ferr, *part, {verbname(table, verb)});
  say(out.ferr, "[ Line %Fd, in %Fs ]: \n%s\n", {out.at.linenum, out.at.file(), text});
  ++out.TOTerr;
}

void closeall(Report& out) {
  out.fsum.close();
  out.ferr.close();
}

void errexit(Report& out, long code, const char* msg) {
  say(*out.console, "ERROR-EXIT, code = %d, %s\n", {code, msg});
  closeall(out);
  throw FatalExit{1};
}

void outofmemory(Report& out, long code) {
  say(*out.console, "Sorry, not enough memory to complete analysis.\n");
  errexit(out, code, "Insufficient memory\n");
}

}  // namespace paldrune
