// The classic reporter: the checker's own console, the list file
// (PALDRUNE.LST) and the error file (PALDRUNE.ERR). It writes what the run's
// events tell (report/errors.h hands them on), as the findings are made from
// them (report/findings.h); it makes no finding. The console is the run's
// console channel, and its progress lines are written by ClassicProgress;
// with a machine format (Report::console nullptr) none of the console's texts
// is formatted. The list file and the error file are written in every format.
#ifndef PALDRUNE_REPORT_CLASSIC_H
#define PALDRUNE_REPORT_CLASSIC_H

#include <string_view>

#include "report/errors.h"
#include "report/progress.h"

namespace paldrune {
namespace classic {

// The progress lines of the classic console, on `console`.
class ClassicProgress final : public Progress {
 public:
  explicit ClassicProgress(Channel& console) : console_(console) {}
  void banner() override;
  void opening(std::string_view name) override;
  void compiling(std::string_view name) override;
  void verificationbegins() override;
  void verificationends(long errors) override;
  void closing() override;
  void statistics(const Statistics& counts) override;

 private:
  Channel& console_;
};

// The console's line of a finding that it shows as the finding says it,
// `message`: a list or error file that cannot be created, a file that cannot
// be written, and a file that cannot be opened for input (with the usage
// line after it).
void messageline(Report& out, std::string_view message);
void cannotopen(Report& out, std::string_view message);

// The quotes of a definition are wrong (`message` tells which).
void badquotes(Report& out, std::string_view message);

// A call is right: "Verified ...", `lead` ("" or "pass ") and the call.
// Written straight into the console's buffer: a run has one for most of
// its calls.
void verified(Report& out, const Where& at, std::string_view lead, std::string_view call);
// The console block of a call error at `at`, showing the whole `line`.
void callerror(Report& out, const Where& at, std::string_view line);
// The heading of the check of verb names.
void namesbegin(Report& out);

// The list file: a verb's header (or its "modify") at `at`, and a
// definition line.
void verbheader(Report& out, const Where& at, std::string_view ident, bool modified);
void definitionline(Report& out, std::string_view text);

// The error file's record of kind `kind` at the line `at`, naming `named`
// (an action, where the kind's first part names one) and the verb `verb`,
// and showing `text`. An unknown kind gives a record without its first part.
void record(Report& out, FindingKind kind, const Where& at, std::string_view named, std::string_view verb,
            const char* text);

// An action named by two verbs, `a` before `b` (with their header files):
// on the console and in the error file.
void sharedaction(Report& out, std::string_view name, std::string_view a, std::string_view afile, std::string_view b,
                  std::string_view bfile);
// A verb name of two verbs, `a` before `b` (with their header files): on
// the console and in the error file.
void duplicatename(Report& out, std::string_view word, std::string_view a, std::string_view afile, std::string_view b,
                   std::string_view bfile);

// A fatal stop's lines: the message after an empty line, and the
// ERROR-EXIT line.
void fatalmessage(Report& out, std::string_view message);
void errorexit(Report& out, FatalCode code, std::string_view msg);

}  // namespace classic
}  // namespace paldrune

#endif
