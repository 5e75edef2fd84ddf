// The events of a run as the classic reporter writes them: the console, the
// list file (PALDRUNE.LST) and the error file (PALDRUNE.ERR) consume them as
// the finding sink (report/baseline.h, the gcc, JSON and SARIF reporters)
// consumes the findings made of them. report/errors.cc hands every event to
// the run's one ClassicConsumer, once, with what it has worked out of it
// (the verbs' names, the messages); a consumer writes what its channels show
// of the event, and an event that none of them shows is left to the empty
// default. The consumers are in report/classic.h: the files' writer, in every
// format, and the console's writer (with the files' as well), in the classic
// format alone.
#ifndef PALDRUNE_REPORT_CONSUMER_H
#define PALDRUNE_REPORT_CONSUMER_H

#include <string_view>

#include "scan/filetable.h"
#include "scan/finding.h"
#include "verbs/events.h"

namespace paldrune {

class ClassicConsumer {
 public:
  virtual ~ClassicConsumer() = default;

  // A message shown as the finding says it: a list or error file that cannot
  // be created, a file that cannot be written.
  virtual void messageline(std::string_view /*message*/) {}
  // An input file cannot be opened (`message` tells which).
  virtual void cannotopen(std::string_view /*message*/) {}
  // The quotes of a definition are wrong (`message` tells which).
  virtual void badquotes(std::string_view /*message*/) {}
  // A call is right: `lead` ("" or "pass ") and the call. A run has one for
  // most of its calls.
  virtual void verified(const Where& /*at*/, std::string_view /*lead*/, std::string_view /*call*/) {}
  // A call error at `at`, in the whole `line`.
  virtual void callerror(const Where& /*at*/, std::string_view /*line*/) {}
  // The check of verb names begins.
  virtual void namesbegin() {}
  // A verb's header (or its "modify") at `at`, and a definition line.
  virtual void verbheader(const Where& /*at*/, std::string_view /*ident*/, bool /*modified*/) {}
  virtual void definitionline(std::string_view /*text*/) {}
  // An error record of kind `kind` at the line `at`, naming `named` (an
  // action, where the kind's first part names one) and the verb `verb`, and
  // showing `text`.
  virtual void record(FindingKind /*kind*/, const Where& /*at*/, std::string_view /*named*/,
                      std::string_view /*verb*/, const char* /*text*/) {}
  // An action named by two verbs, `a` before `b`, and a verb name of two
  // verbs, with their header files.
  virtual void sharedaction(std::string_view /*name*/, std::string_view /*a*/, std::string_view /*afile*/,
                            std::string_view /*b*/, std::string_view /*bfile*/) {}
  virtual void duplicatename(std::string_view /*word*/, std::string_view /*a*/, std::string_view /*afile*/,
                             std::string_view /*b*/, std::string_view /*bfile*/) {}
  // A warning of the compiler reading at line `line` of the file `name`,
  // after the check of verb names.
  virtual void warning(std::string_view /*name*/, long /*line*/, std::string_view /*message*/) {}
  // A fatal stop: its message, and its ERROR-EXIT line.
  virtual void fatalmessage(std::string_view /*message*/) {}
  virtual void errorexit(FatalCode /*code*/, std::string_view /*msg*/) {}
};

// The consumer that writes nothing: of a report that has not been given one.
inline ClassicConsumer& noconsumer() {
  static ClassicConsumer none;
  return none;
}

}  // namespace paldrune

#endif
