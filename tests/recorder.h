// A consumer of scan events that writes each one down as a line of text, for
// comparing what the scanner hands on, engine against engine or against an
// expected list.
#ifndef PALDRUNE_TESTS_RECORDER_H
#define PALDRUNE_TESTS_RECORDER_H

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "scan/blockscan.h"
#include "scan/linereader.h"
#include "scan/rules.h"
#include "scan/scanner.h"

namespace paldrune {

// Each event is one line, "LINE:POSITION what", where what is "directive",
// "header", "keyword 'TEXT'" or "call PREFIX last=LAST". A keyword is answered
// as the definition pass answers it (the rest of a verb names line is still
// examined); a call with the look-ahead of a call whose look-ahead starts
// three bytes after its prefix begins.
class Recorder final : public ScanEvents {
 public:
  std::string events;
  // Called for every directive line, with the scan, so that a test can
  // suspend it or pass over lines.
  std::function<void(Scan&, const char* line)> ondirective;
  Scan* scan = nullptr;

  void directive(const char* line, long linenum) override {
    add(linenum, 0, "directive");
    if (ondirective) ondirective(*scan, line);
  }
  void header(const char*, long j, long linenum) override { add(linenum, j, "header"); }
  bool keyword(const KeywordRule& k, const char*, long j, long linenum) override {
    add(linenum, j, "keyword '" + std::string(k.text) + "'");
    return k.what == Definition::verbnames;
  }
  bool call(const char*, long j, const PrefixRule& p, long last, long linenum) override {
    add(linenum, j, "call " + std::string(p.text) + " last=" + std::to_string(last));
    return last > j + 2;
  }

 private:
  void add(long linenum, long j, const std::string& what) {
    events += std::to_string(linenum) + ":" + std::to_string(j) + " " + what + "\n";
  }
};

// Every event of a scan of `text` with `engine` by `rules`, in the rules'
// pieces.
inline std::string scanevents(std::string_view text, Engine engine, Looking looking, Recorder recorder = {},
                              const Rules& rules = kClassic) {
  const auto reader = std::make_unique<LineReader>(text);
  reader->setpiece(rules.piece);
  const auto scan = openscanfor(engine, rules, looking, *reader, recorder);
  recorder.scan = scan.get();
  while (!scan->run()) recorder.events += "suspended\n";
  return recorder.events;
}

// The events of both passes, one after the other.
inline std::string bothpasses(std::string_view text, Engine engine, const Rules& rules = kClassic) {
  return scanevents(text, engine, Looking::definitions, {}, rules) + "--\n" + scanevents(text, engine, Looking::calls, {}, rules);
}

}  // namespace paldrune

#endif
