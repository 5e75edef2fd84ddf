#include "report/errors.h"

#include "report/classic.h"

#include <string>

namespace paldrune {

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
  out.listfile.close();
  out.errorfile.close();
}

void errexit(Report& out, FatalCode code, const char* msg) {
  classic::errorexit(out, code, msg);
  throw FatalExit{1};
}

void ReportEvents::verbheader(const Where& at, std::string_view ident, bool modified) {
  classic::verbheader(out_, at, ident, modified);
}

void ReportEvents::definitionline(std::string_view text) { classic::definitionline(out_, text); }

void ReportEvents::definitionerror(const Where& at, FindingKind kind, long verb, const char* text) {
  errorrecord(out_, table_, at, kind, verb, text);
}

void ReportEvents::badquotes(bool action) { classic::badquotes(out_, action); }

void ReportEvents::sharedaction(const Where& at, std::string_view name, long earlier, long later) {
  classic::sharedaction(out_, at, name, verbname(table_, earlier), verbfile(out_, table_, earlier), verbname(table_, later),
                        verbfile(out_, table_, later));
}

void ReportEvents::verified(const Where& at, std::string_view lead, std::string_view call) {
  classic::verified(out_, at, lead, call);
}

void ReportEvents::callerror(const Where& at, const CallError& error) {
  const ActionEntry& action = table_.actions[static_cast<std::size_t>(error.action)];
  Detail detail{action.name, error.expected, error.found};
  // The note is made only for a reporter of findings.
  if (out_.findings != nullptr) {
    detail.related.push_back(
        classic::definednote(out_, table_, action, error.prefix, error.form, error.kind, error.found));
  }
  errorrecord(out_, table_, at, error.kind, action.verb, error.text, std::move(detail));
  classic::callerror(out_, at, error.line);
}

void ReportEvents::namesbegin() { classic::namesbegin(out_); }

void ReportEvents::duplicatename(const WordEntry& first, const WordEntry& second) {
  classic::duplicatename(out_, first.word, verbname(table_, first.verb), verbfile(out_, table_, first.verb),
                         verbname(table_, second.verb), verbfile(out_, table_, second.verb),
                         out_.files->place(first.file, first.line), out_.files->place(second.file, second.line),
                         out_.files->ignored(second.file, second.line));
}

void ReportEvents::quotestop(const Where& at, bool action, FatalCode code) {
  reportfinding(out_, FindingKind::fatal, Severity::fatal, std::string(classic::badquotesfinding(action)),
                out_.files->place(at));
  errexit(out_, code, "Fatal error.\n");
}

void ReportEvents::outofmemory(const Where& at, FatalCode code) { paldrune::outofmemory(out_, at, code); }

}  // namespace paldrune
