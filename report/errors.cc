/*
 * Hands the events of a run to the classic consumer and makes findings of those that the machine
 * formats tell as well. ReportEvents takes the events of the checks, sending error records through
 * errorrecord, while the free functions take the run's own events, such as an input file that
 * cannot be opened. Both work on one Report, whose finding sink may be null, so a finding goes out
 * only after a test for it. The fatal stops come together in errexit, which throws, so all that is
 * to be told of a stop must be told before it.
 */
#include "report/errors.h"

#include <string>

#include "report/findings.h"
#include "report/kinds.h"

namespace paldrune {

namespace {

constexpr std::string_view kNone = "(none)";

// The words of the ERROR-EXIT line of a fatal stop, but for the include
// directive not interpreted (which shows the directive) and the lack of
// memory.
constexpr const char* kFatalError = "Fatal error.\n";

// Takes off one line feed at most: "a\n\n" keeps its first. The test for an empty text must come
// first, as back() of an empty view is undefined.
std::string_view withoutlinefeed(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return text;
}

// A finding at the line `at`, which a suppression comment may mark.
void handon(Report& out, Finding&& f, const Where& at) {
  // The caller must have found out.findings set, as nothing here tests it. A marked finding is
  // still handed on, with only its `known` changed.
  if (out.files->ignored(at.file, at.line)) f.known = Finding::Known::comment;
  out.findings->finding(f);
}

}  // namespace

std::string_view verbname(const VerbTable& table, long verb) {
  if (verb < 0) return kNone;
  // Only negative numbers are caught above; any other must be an index within table.verbs.
  return table.verbs[static_cast<std::size_t>(verb)].name();
}

std::string_view verbfile(const Report& out, const VerbTable& table, long verb) {
  if (verb < 0) return kNone;
  return out.files->name(table.verbs[static_cast<std::size_t>(verb)].file);
}

void reportfinding(Report& out, const Finding& finding) {
  if (out.findings != nullptr) out.findings->finding(finding);
}

void errorrecord(Report& out, const VerbTable& table, const Where& at, FindingKind errkind, long verb, const char* text,
                 Detail detail) {
  // Only a kind whose row has a `named` text (wrong_case) puts the action into the message. For
  // the others `named` is empty, and the action reaches the finding through f.action.
  const std::string_view named = !kindrow(errkind).first.named.empty() ? detail.action : std::string_view();
  out.classic->record(errkind, at, named, verbname(table, verb), text);
  if (out.findings == nullptr) return;
  // For verb -1 the message says "(none)" while the finding's own verb stays empty. The text loses
  // its line feed here; the classic consumer was given it whole.
  Finding f = findings::record(errkind, out.files->place(at), named, verbname(table, verb),
                               verb >= 0 ? verbname(table, verb) : std::string_view(), withoutlinefeed(text));
  f.action = detail.action;
  f.expected = detail.expected;
  f.found = detail.found;
  f.related = std::move(detail.related);
  handon(out, std::move(f), at);
}

void closeall(Report& out) {
  out.listfile.close();
  out.errorfile.close();
}

void errexit(Report& out, FatalCode code, const char* msg) {
  out.classic->errorexit(code, msg);
  throw FatalExit{1};
}

// The order matters, since errexit does not return: the message, the finding, then the ERROR-EXIT
// line.
void fatalat(Report& out, const Where& at, std::string_view message, FatalCode code, const char* msg) {
  out.classic->fatalmessage(message);
  reportfinding(out, findings::make(FindingKind::fatal, std::string(withoutlinefeed(message)), out.files->place(at)));
  errexit(out, code, msg);
}

void outofmemory(Report& out, const Where& at, FatalCode code) {
  out.classic->messageline(findings::kNoMemory);
  reportfinding(out, findings::make(FindingKind::fatal, std::string(findings::kNoMemory), out.files->place(at)));
  errexit(out, code, "Insufficient memory\n");
}

// Returns to its caller although the finding's kind is fatal, so ending the run is the caller's
// part; cannotopen does likewise.
void outputfailed(Report& out, bool list) {
  const std::string_view message = findings::outputfailed(list);
  out.classic->messageline(message);
  reportfinding(out, findings::make(FindingKind::fatal, std::string(message)));
}

void writefailed(Report& out, std::string_view name) {
  const std::string message = findings::writefailed(name);
  out.classic->messageline(message);
  reportfinding(out, findings::make(FindingKind::write_error, message));
}

void cannotopen(Report& out, std::string_view name, const SourcePlace& directive, const std::vector<std::string>& tried) {
  // Tested here as well as in reportfinding, so that the message and the list of tried paths are
  // not built for a run without a sink.
  if (out.findings != nullptr) reportfinding(out, findings::cannotopen(name, directive, tried));
  out.classic->cannotopen(findings::cannotopen(name));
}

void notinterpreted(Report& out, const Where& at, const char* line) {
  fatalat(out, at, "Include file definition not interpreted.", FatalCode::include_not_interpreted, line);
}

void toomanyincludes(Report& out, const Where& at) {
  fatalat(out, at, "Too many include files.", FatalCode::too_many_includes, kFatalError);
}

void includesitself(Report& out, const Where& at, std::string_view name) {
  // The joined string is a temporary that lives until fatalat has thrown, so a consumer must not
  // keep the view it is given.
  fatalat(out, at, "Include file " + std::string(name) + " includes itself.", FatalCode::include_includes_itself,
          kFatalError);
}

void ReportEvents::verbheader(const Where& at, std::string_view ident, bool modified) {
  out_.classic->verbheader(at, ident, modified);
}

void ReportEvents::definitionline(std::string_view text) { out_.classic->definitionline(text); }

void ReportEvents::definitionerror(const Where& at, FindingKind kind, long verb, const char* text) {
  errorrecord(out_, table_, at, kind, verb, text);
}

void ReportEvents::badquotes(bool action) { out_.classic->badquotes(findings::badquotes(action)); }

void ReportEvents::sharedaction(const Where& at, std::string_view name, long earlier, long later) {
  const std::string_view a = verbname(table_, earlier);
  const std::string_view b = verbname(table_, later);
  // `at` is both the finding's place and the line looked up for a suppression comment. The verbs'
  // header files go to the classic consumer alone.
  if (out_.findings != nullptr) handon(out_, findings::sharedaction(name, a, b, out_.files->place(at)), at);
  out_.classic->sharedaction(name, a, verbfile(out_, table_, earlier), b, verbfile(out_, table_, later));
}

void ReportEvents::verified(const Where& at, std::string_view lead, std::string_view call) {
  out_.classic->verified(at, lead, call);
}

void ReportEvents::callerror(const Where& at, const CallError& error) {
  // The record names the verb that owns this action in the table; error.action must be a valid
  // index of it.
  const ActionEntry& action = table_.actions[static_cast<std::size_t>(error.action)];
  Detail detail{action.name(), error.expected, error.found};
  // The note is made only for a reporter of findings.
  if (out_.findings != nullptr) {
    detail.related.push_back(findings::definednote(out_.files->place(action.file, action.line),
                                                   verbname(table_, action.verb), action, error.prefix, error.form,
                                                   error.kind, error.found));
  }
  // One call error makes two classic events, the record and then the whole line. `detail` is moved
  // from here and must not be read afterwards.
  errorrecord(out_, table_, at, error.kind, action.verb, error.text, std::move(detail));
  out_.classic->callerror(at, error.line);
}

void ReportEvents::namesbegin() { out_.classic->namesbegin(); }

void ReportEvents::duplicatename(const WordEntry& first, const WordEntry& second) {
  const std::string_view a = verbname(table_, first.verb);
  const std::string_view b = verbname(table_, second.verb);
  out_.classic->duplicatename(first.word(), a, verbfile(out_, table_, first.verb), b, verbfile(out_, table_, second.verb));
  if (out_.findings == nullptr) return;
  Finding f = findings::duplicatename(first.word(), a, b, out_.files->place(first.file, first.line),
                                      out_.files->place(second.file, second.line));
  // The second verb's line decides, as the finding is placed there; a suppression comment at the
  // first verb's line does not mark it.
  if (out_.files->ignored(second.file, second.line)) f.known = Finding::Known::comment;
  out_.findings->finding(f);
}

void ReportEvents::quotestop(const Where& at, bool action, FatalCode code) {
  // The classic consumer gets only the ERROR-EXIT line from here; the words about the quotes reach
  // it through badquotes.
  reportfinding(out_, findings::make(FindingKind::fatal, std::string(findings::badquotes(action)), out_.files->place(at)));
  errexit(out_, code, kFatalError);
}

// The namespace must be spelled out: inside the class the plain name finds this member, which does
// not take a Report.
void ReportEvents::outofmemory(const Where& at, FatalCode code) { paldrune::outofmemory(out_, at, code); }

}  // namespace paldrune
