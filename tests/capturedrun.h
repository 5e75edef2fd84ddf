// A run whose console, list file and error file write into strings, with
// helpers that fill the verb table directly, for calling one routine at a time.
#ifndef PALDRUNE_TESTS_CAPTUREDRUN_H
#define PALDRUNE_TESTS_CAPTUREDRUN_H

#include <initializer_list>
#include <string>

#include "driver/rules.h"
#include "report/channel.h"
#include "report/errors.h"
#include "verbs/table.h"

namespace paldrune {

struct CapturedRun {
  // The strings outlive the channels, which flush into them when destroyed.
  std::string console;
  std::string list;
  std::string errors;
  Channel channel;
  Report out;
  const Rules& rules;  // the reading: of `work`, and of the table's action index
  VerbTable table{rules};
  Checking work{out, table, rules};
  long lastverb = -1;
  long lastword = -1;
  long lastact = -1;

  // A run reading `files` (the file table, upper-cased names), at entry 0,
  // by the rules `reading`.
  explicit CapturedRun(std::initializer_list<const char*> files, const Rules& reading = kClassic) : rules(reading) {
    channel.capture(&console);
    out.console = &channel;
    out.fsum.capture(&list);
    out.ferr.capture(&errors);
    for (const char* f : files) out.at.files.push_back(f);
  }

  // Hands everything written so far to the strings.
  void flush() {
    channel.flush();
    out.fsum.flush();
    out.ferr.flush();
  }

  // Registers a verb object whose header stands in file entry `file`.
  long verb(const char* name, long file) {
    table.vname.push_back(VerbEntry{name, file});
    return lastverb = static_cast<long>(table.vname.size()) - 1;
  }

  // Registers a verb action, as the definition pass would.
  long act(const char* name, char kind, long owner, bool disambig = false) {
    const long index = static_cast<long>(table.vact.size());
    table.actions.add(name, index, kind, disambig);
    table.vact.push_back(ActionEntry{name, kind, owner, disambig});
    return lastact = index;
  }

  // Registers a verb name, as the definition pass would.
  long word(const char* text, long owner) {
    const long index = static_cast<long>(table.vword.size());
    table.vword.push_back(WordEntry{text, owner});
    table.words.add(table.vword.back().word, index);
    return lastword = index;
  }
};

}  // namespace paldrune

#endif
