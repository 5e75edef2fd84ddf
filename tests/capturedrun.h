// A run whose console, list file and error file write into strings, with
// helpers that fill the verb table directly, for calling one routine at a time.
#ifndef PALDRUNE_TESTS_CAPTUREDRUN_H
#define PALDRUNE_TESTS_CAPTUREDRUN_H

#include <initializer_list>
#include <string>

#include "driver/context.h"
#include "report/channel.h"

namespace paldrune {

struct CapturedRun {
  // The strings outlive the channels, which flush into them when destroyed.
  std::string console;
  std::string list;
  std::string errors;
  Channel out;
  Run run;

  // A run reading `files` (the file table, upper-cased names), at entry 0.
  explicit CapturedRun(std::initializer_list<const char*> files) {
    out.capture(&console);
    run.console = &out;
    run.fsum.capture(&list);
    run.ferr.capture(&errors);
    for (const char* f : files) run.filename.push_back(FileEntry{f, f, -1});
  }

  // Hands everything written so far to the strings.
  void flush() {
    out.flush();
    run.fsum.flush();
    run.ferr.flush();
  }

  // Registers a verb object whose header stands in file entry `file`.
  long verb(const char* name, long file) {
    run.table.vname.push_back(VerbEntry{name, file});
    return run.lastverb = static_cast<long>(run.table.vname.size()) - 1;
  }

  // Registers a verb action, as the definition pass would.
  long act(const char* name, char kind, long owner) {
    const long index = static_cast<long>(run.table.vact.size());
    run.table.actions.add(name, index, kind);
    run.table.vact.push_back(ActionEntry{name, kind, owner});
    return run.lastact = index;
  }

  // Registers a verb name, as the definition pass would.
  long word(const char* text, long owner) {
    const long index = static_cast<long>(run.table.vword.size());
    run.table.vword.push_back(WordEntry{text, owner});
    run.table.words.add(run.table.vword.back().word, index);
    return run.lastword = index;
  }
};

}  // namespace paldrune

#endif
