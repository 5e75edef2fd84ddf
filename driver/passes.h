// What the two passes do with the events of a scan: the definition pass
// follows include directives, tests verb headers and hands definition lines
// to their parsers; the verification pass hands each call to the call check.
#ifndef PALDRUNE_DRIVER_PASSES_H
#define PALDRUNE_DRIVER_PASSES_H

#include <cstddef>

#include "driver/context.h"
#include "driver/scanner.h"

namespace paldrune {

// Limit of the file table: an include directive that would add entry number
// kMaxFiles + 1 ends the run.
constexpr std::size_t kMaxFiles = 1000;

class DefinitionPass final : public ScanEvents {
 public:
  explicit DefinitionPass(Run& run) : run_(run), c_(run.checking()) {}
  void directive(char* line, long linenum) override;
  void header(char* line, long j, long linenum) override;
  bool keyword(const KeywordRule& k, char* line, long j, long linenum) override;
  bool call(const char* line, long j, const PrefixRule& p, long last, long linenum) override;

 private:
  Run& run_;
  Checking c_;
};

class CallPass final : public ScanEvents {
 public:
  explicit CallPass(Run& run) : run_(run), c_(run.checking()) {}
  void directive(char* line, long linenum) override;
  void header(char* line, long j, long linenum) override;
  bool keyword(const KeywordRule& k, char* line, long j, long linenum) override;
  bool call(const char* line, long j, const PrefixRule& p, long last, long linenum) override;

 private:
  Run& run_;
  Checking c_;
};

}  // namespace paldrune

#endif
