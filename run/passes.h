// What the two passes do with the events of a scan: the definition pass
// follows include directives, tests verb headers and hands definition lines
// to their parsers; the verification pass hands each call to the call check
// (and follows include directives too, when they are read in place).
#ifndef PALDRUNE_RUN_PASSES_H
#define PALDRUNE_RUN_PASSES_H

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "check/checkcall.h"
#include "run/conditionals.h"
#include "run/context.h"
#include "scan/scanner.h"

namespace paldrune {

// Limit of the file table: an include directive that would add entry number
// kMaxFiles + 1 ends the run.
constexpr std::size_t kMaxFiles = 1000;

// Stops the run at an input file, named `name` as messages show it, that
// cannot be opened or read. Its finding stands at `directive`, the include
// directive that named it, when it has one, with a note of the paths that
// were `tried`. An `error` of the open that tells more than the usual
// messages do (no descriptor was left) goes to the run's complaints.
[[noreturn]] void cannotopen(Run& run, const std::string& name, const SourcePlace& directive = {}, int error = 0,
                             const std::vector<std::string>& tried = {});

// The events of a pass over the run; each pass acts on some of them and
// passes over the others.
class PassEvents : public ScanEvents {
 public:
  explicit PassEvents(Run& run) : PassEvents(run, run.checking(), run.defined, run.at) {}
  // The scan whose events these are.
  Scan* scan = nullptr;
  void directive(const char*, long) override {}
  void header(const char*, long, long) override {}
  bool keyword(const KeywordRule&, const char*, long, long) override { return false; }
  bool call(const char*, long, const PrefixRule&, long, long) override { return false; }

 protected:
  // Events that report to `c`, under the conditionals over the names
  // `defined`, at the line `where`: a part of the run's reading that is read
  // apart from it.
  PassEvents(Run& run, Checking c, std::set<std::string>& defined, Where& where)
      : run_(run), c_(c), conditionals_(defined), where_(where),
        editorlines_(run.out.findings != nullptr || run.model || run.indexing) {}

  // A directive line under the reading's conditionals: true when nothing
  // more is to be done with it (it was a conditional, or its lines are not
  // read). While a conditional is false, the scan passes over lines.
  bool conditional(const char* line) {
    if (!run_.rules->conditionals) return false;
    const bool wasreading = conditionals_.reading();
    const Conditionals::Directive d = conditionals_.directive(*run_.rules, line);
    if (conditionals_.reading() != wasreading) scan->passover(!conditionals_.reading());
    return d != Conditionals::Directive::other || !wasreading;
  }

  // Notes the line of the event being handled.
  void at(long linenum) {
    where_.linenum = linenum;
    // Findings, the handler checks and the verb index place what they find
    // by editor lines.
    if (editorlines_) where_.line = scan->editorline();
  }

  Run& run_;
  Checking c_;
  Conditionals conditionals_;  // of the file being read: each starts with none open
  Where& where_;
  const bool editorlines_;
};

class DefinitionPass final : public PassEvents {
 public:
  using PassEvents::PassEvents;
  void directive(const char* line, long linenum) override;
  void header(const char* line, long j, long linenum) override;
  bool keyword(const KeywordRule& k, const char* line, long j, long linenum) override;
  // The reading of objects reads what the pass reads.
  void text(const char* bytes, std::size_t n, TextKind kind) override {
    if (run_.feed) run_.feed->text(bytes, n, kind);
  }
};

// Where a file's reading read apart from the run (on a thread of its own)
// waits, in the run, for a file that it includes: at those include
// directives its findings are cut into parts, and the names defined then are
// those that the included files left.
class PartCuts {
 public:
  virtual ~PartCuts() = default;
  // True when the directive of piece `linenum` ends a part: the scan is
  // suspended after it.
  virtual bool cut(long linenum) = 0;
};

class CallPass final : public PassEvents {
 public:
  explicit CallPass(Run& run) : PassEvents(run) {}
  // The verification pass over a file apart from the run: it only reads the
  // run, reports to `c`, and follows no include directive (those that read
  // a file are `cuts`).
  CallPass(Run& run, Checking c, std::set<std::string>& defined, Where& where, PartCuts& cuts)
      : PassEvents(run, c, defined, where), cuts_(&cuts) {}
  void directive(const char* line, long linenum) override;
  // Defined here: the block engine calls it directly, once for every call.
  bool call(const char* line, long j, const PrefixRule& p, long last, long linenum) override {
    at(linenum);
    return checkcall(c_, line, j + static_cast<long>(p.text.size()), p.form, last);
  }

 private:
  PartCuts* cuts_ = nullptr;
};

}  // namespace paldrune

#endif
