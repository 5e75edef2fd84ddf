#include "verify/chcall.h"

#include <cstring>
#include <string_view>

#include "driver/linereader.h"
#include "report/chars.h"
#include "report/errors.h"
#include "verify/argcount.h"

namespace paldrune {

namespace {

// The number of arguments a call of form `form` must pass to an action of
// kind `kind`; 0 where the form is not allowed.
long required(char kind, int form) {
  if (kind == 'd') return form == 1 || form == 3 ? 1 : 0;
  return form == 2 ? 1 : 2;
}

// Writes "Verified %12s, Line %5d: " with the current file and line, then
// `pass`, `shown` and "\n", as say() would: the commonest line of a run,
// built here in one piece.
void verified(Run& run, std::string_view pass, std::string_view shown) {
  const std::string_view file = run.filename[static_cast<std::size_t>(run.curfile)].name;
  char text[64 + 2 * kLinePiece];
  std::size_t n = 0;
  auto add = [&](std::string_view s) {
    std::memcpy(text + n, s.data(), s.size());
    n += s.size();
  };
  auto blanks = [&](std::size_t width, std::size_t length) {
    for (; length < width; ++length) text[n++] = ' ';
  };
  if (file.size() + shown.size() > kLinePiece) {
    // A long file name: the general formatter.
    if (pass.empty()) {
      say(*run.console, "Verified %12s, Line %5d: %s\n", {file, run.linenum, shown});
    } else {
      say(*run.console, "Verified %12s, Line %5d: pass %s\n", {file, run.linenum, shown});
    }
    return;
  }
  add("Verified ");
  blanks(12, file.size());
  add(file);
  add(", Line ");
  char digits[24];
  const std::string_view line = decimal(run.linenum, digits);
  blanks(5, line.size());
  add(line);
  add(": ");
  add(pass);
  add(shown);
  add("\n");
  run.console->put(std::string_view(text, n));
}

}  // namespace

int prev(const char* line, long pos, const char* keyword) {
  if (pos == 0) return 0;
  long i = pos - 1;
  while (line[i] == ' ' && i > 0) --i;
  const long length = static_cast<long>(std::strlen(keyword));
  if (i < length - 1) return 0;
  const long begin = i - length + 1;
  if (std::strncmp(line + begin, keyword, static_cast<std::size_t>(length)) != 0) return 0;
  if (begin > 0 && is_alnum(line[begin - 1])) return 0;
  return 1;
}

int chcall(Run& run, const char* line, long pos, int form, long lastact) {
  if (!run.prefixes.holds(line)) run.prefixes.index(line);
  const long prefix = form <= 2 ? 5 : 2;
  const long start = pos - prefix;
  const auto& vact = run.table.vact;

  // The index gives the entry's kind and name length itself: the entry is
  // read only to report an error.
  const ActionIndex::Found match = lastact < 0 ? ActionIndex::Found{} : run.table.actions.lookup(line + pos);
  if (match.index < 0 || match.index > lastact) {
    if (lastact < 0) return 0;
    return run.prefixes.any_from(pos + static_cast<long>(vact[static_cast<std::size_t>(lastact)].name.size())) ? 1 : 0;
  }
  const long namelength = static_cast<long>(match.length);
  const std::string_view file = run.filename[static_cast<std::size_t>(run.curfile)].name;

  ++run.TOTcalls;
  const long n = argcount(line + pos);
  long errkind = 0;
  if (n == -1 && prev(line, start, "pass")) {
    const long end = pos + namelength;
    const long shown = end - start + (line[end] != '\0' ? 1 : 0);
    verified(run, "pass ", std::string_view(line + start, static_cast<std::size_t>(shown)));
    return run.prefixes.any_from(end + prefix + 1) ? 1 : 0;
  }
  if (n == -1 || n == -2) {
    errkind = 4;
  } else if (n == -3) {
    errkind = 5;
  } else if (match.kind == 'd' && (form == 2 || form == 4)) {
    errkind = 21;
  } else if (n < required(match.kind, form)) {
    errkind = 12;
  } else if (n > required(match.kind, form)) {
    errkind = 11;
  }
  if (errkind != 0) {
    errprint(run, errkind, vact[static_cast<std::size_t>(match.index)].verb, line + start);
    say(*run.console, "\n***   ERROR   ***  in %12s, Line %5d:\n%s\n", {file, run.linenum, line});
    return run.prefixes.any_from(pos + namelength) ? 1 : 0;
  }
  // A well-formed list has a ')' at or after pos: the call text ends there.
  const long close = static_cast<long>(std::strchr(line + pos, ')') - line);
  verified(run, "", std::string_view(line + start, static_cast<std::size_t>(close - start + 1)));
  return run.prefixes.any_from(close + prefix + 1) ? 1 : 0;
}

}  // namespace paldrune
