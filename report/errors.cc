#include "report/errors.h"

#include "report/classic.h"

#include <string>

namespace paldrune {

namespace {

constexpr std::string_view kNone = "(none)";

// The first part of an error record: the texts before and after the verb's
// name. A kind that names an action begins with `named`, the action's name
// and then `before`.
struct FirstPart {
  std::string_view before;
  std::string_view after;  // ends with a blank
  std::string_view named = {};
};

// The first part of a record of kind `errkind`; nullptr for an unknown kind.
const FirstPart* first_part(FindingKind errkind) {
  static constexpr FirstPart k2{"Syntax Error on ", " verb definition "};
  static constexpr FirstPart k3{"Illegal object name in ", " definition "};
  static constexpr FirstPart k4{"Syntax Error on ", " verb call "};
  static constexpr FirstPart k5{"Illegal object name in ", " call "};
  static constexpr FirstPart k11{"Too many arguments in ", " call "};
  static constexpr FirstPart k12{"Too few arguments in ", " call "};
  static constexpr FirstPart k21{"Io form used for ", ".doAction "};
  static constexpr FirstPart k31{"') in ", " call ", "Action name in wrong case ('"};
  switch (errkind) {
    case FindingKind::definition_syntax: return &k2;
    case FindingKind::definition_name: return &k3;
    case FindingKind::call_syntax: return &k4;
    case FindingKind::call_name: return &k5;
    case FindingKind::too_many_arguments: return &k11;
    case FindingKind::too_few_arguments: return &k12;
    case FindingKind::io_form: return &k21;
    case FindingKind::wrong_case: return &k31;
    default: return nullptr;  // no record of its own
  }
}

constexpr Format kFirstPart = "%s%s%s%s%s";
constexpr Format kLocation = "[ Line %Fd, in %Fs ]: \n%s\n";

std::string_view withoutlinefeed(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return text;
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

void errprint(Report& out, const VerbTable& table, FindingKind errkind, long verb, const char* text, Detail detail) {
  const std::string_view action = detail.action;
  const FirstPart* part = first_part(errkind);
  const std::string_view named = part != nullptr && !part->named.empty() ? action : std::string_view();
  if (part != nullptr) say(out.ferr, kFirstPart, {part->named, named, part->before, verbname(table, verb), part->after});
  say(out.ferr, kLocation, {out.at.linenum, out.at.file(), text});
  ++out.TOTerr;
  if (out.findings == nullptr) return;
  Finding f;
  f.kind = errkind;
  f.severity = Severity::error;
  f.place = hereplace(out);
  if (part != nullptr) {
    f.message.append(part->named).append(named).append(part->before).append(verbname(table, verb));
    f.message.append(part->after.substr(0, part->after.size() - 1));
    f.text = withoutlinefeed(text);
  } else {
    f.message = withoutlinefeed(text);
  }
  if (verb >= 0) f.verb = verbname(table, verb);
  f.action = action;
  f.expected = detail.expected;
  f.found = detail.found;
  f.related = std::move(detail.related);
  out.findings->finding(f);
}

SourcePlace placeat(const Report& out, long file, long line) {
  if (file < 0 || static_cast<std::size_t>(file) >= out.at.paths.size()) return {};
  return SourcePlace{out.at.paths[static_cast<std::size_t>(file)], line};
}

void reportfinding(Report& out, const Finding& finding) {
  if (out.findings != nullptr) out.findings->finding(finding);
}

void reportfinding(Report& out, FindingKind kind, Severity severity, std::string message, SourcePlace place) {
  if (out.findings == nullptr) return;
  Finding f;
  f.kind = kind;
  f.severity = severity;
  f.message = std::move(message);
  f.place = std::move(place);
  out.findings->finding(f);
}

void closeall(Report& out) {
  out.fsum.close();
  out.ferr.close();
}

void errexit(Report& out, long code, const char* msg) {
  classic::errorexit(out, code, msg);
  throw FatalExit{1};
}

void fatalat(Report& out, std::string_view message, long code, const char* msg) {
  classic::fatalmessage(out, message);
  reportfinding(out, FindingKind::fatal, Severity::fatal, std::string(withoutlinefeed(message)), hereplace(out));
  errexit(out, code, msg);
}

void outofmemory(Report& out, long code) {
  classic::outofmemory(out);
  reportfinding(out, FindingKind::fatal, Severity::fatal, "Sorry, not enough memory to complete analysis.", hereplace(out));
  errexit(out, code, "Insufficient memory\n");
}

}  // namespace paldrune
