// A run whose console, list file and error file write into strings, with
// helpers that fill the verb table directly, for calling one routine at a time.
#ifndef PALDRUNE_TESTS_CAPTUREDRUN_H
#define PALDRUNE_TESTS_CAPTUREDRUN_H

#include <initializer_list>
#include <string>

#include "report/channel.h"
#include "report/classic.h"
#include "report/errors.h"
#include "scan/filetable.h"
#include "scan/rules.h"
#include "verbs/events.h"
#include "verbs/table.h"

namespace paldrune {

struct CapturedRun {
  // The strings outlive the channels, which flush into them when destroyed.
  std::string console;
  std::string list;
  std::string errors;
  Channel channel;
  FileTable files;
  Report out;
  // The consumers of the classic format (the console and the files) and of
  // a machine format (the files alone).
  classic::ClassicConsole consoleandfiles{out, channel};
  classic::ClassicFiles filesonly{out};
  const Rules& rules;  // the reading: of `work`, and of the table's action index
  VerbTable table{rules};
  Where at;  // the line being read
  Counts counts;
  ReportEvents events{out, table};
  Checking work{events, counts, table, rules, at};

  // A run reading `files` (the file table, upper-cased names), at entry 0,
  // by the rules `reading`.
  explicit CapturedRun(std::initializer_list<const char*> names, const Rules& reading = kClassic) : rules(reading) {
    channel.capture(&console);
    out.console = &channel;
    out.classic = &consoleandfiles;
    out.listfile.capture(&list);
    out.errorfile.capture(&errors);
    out.files = &files;
    for (const char* f : names) files.add(f, f, files.size() == 0 ? -1 : 0);
  }
  CapturedRun(const CapturedRun&) = delete;
  CapturedRun& operator=(const CapturedRun&) = delete;

  // Gives the entries of the file table the paths they were opened by.
  void paths(std::initializer_list<const char*> opened) {
    long entry = 0;
    for (const char* path : opened) files[entry++].path = path;
  }

  // Reports as a machine format does: no console, findings to `sink`.
  void machine(FindingSink& sink) {
    out.console = nullptr;
    out.classic = &filesonly;
    out.findings = &sink;
  }

  // Hands everything written so far to the strings.
  void flush() {
    channel.flush();
    out.listfile.flush();
    out.errorfile.flush();
  }

  // Registers a verb object whose header stands in file entry `file`.
  long verb(const char* name, long file) { return table.addverb(name, file); }

  // Registers a verb action, as the definition pass would.
  long act(const char* name, ActionKind kind, long owner) {
    table.addaction(name, kind, owner);
    return static_cast<long>(table.actions.size()) - 1;
  }

  // Registers a verb name, as the definition pass would.
  long word(const char* text, long owner) { return table.addword(text, owner); }

  // The parts that the routines work on, by the rules `reading`.
  Checking checking(const Rules& reading) { return Checking{events, counts, table, reading, at}; }
};

}  // namespace paldrune

#endif
