// The file table: one entry for each file a run reads, the main file first
// and then each file an include directive names, in the order they are met,
// with where the reading stands in it.
#ifndef PALDRUNE_SCAN_FILETABLE_H
#define PALDRUNE_SCAN_FILETABLE_H

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "scan/finding.h"
#include "scan/linereader.h"
#include "scan/surveys.h"

namespace paldrune {

// Where the line being read stands, as every event of a check names it.
struct Where {
  long file = 0;     // entry of the file table
  long linenum = 0;  // the line, counted in line pieces, as the messages number it
  long line = 0;     // the same line as an editor counts it
};

// The passes of a run over its files: the first gathers the verb
// definitions, the second checks the calls against them.
enum class Phase { definitions, calls };

struct FileEntry {
  FileEntry(std::string n, std::string w, long from) : name(std::move(n)), written(std::move(w)), includer(from) {}
  std::string name;     // upper-cased, as messages show it
  std::string written;  // as the user or the include directive wrote it
  long includer;        // entry whose directive appended this one; -1 for the main file
  std::string path;     // as it was opened; "" before
  // The include directive that appended the entry, as findings name it; no
  // place for the main file.
  SourcePlace directive;
  // Where the reading of includes in place found the file before opening
  // it ("" for the usual tries), and the pass that last read it (none
  // before the first).
  std::string located;
  std::optional<Phase> readin;
  // The bytes of a file that cannot be read twice, as the definition pass
  // read them, for the verification pass; nullptr for a file that is opened
  // again.
  std::unique_ptr<KeptInput> kept;
  // The lines that suppression comments mark, for the editor and machine
  // formats.
  IgnoreMarks marks;
  // The verb definitions after a tab that its reading in the definition
  // pass met, for a hint of the classic reading.
  TabbedDefinitions tabbed;
};

class FileTable {
 public:
  // Appends an entry: `name` upper-cased, `written` as the command line or
  // the directive at `directive` of entry `includer` (-1 for the main file)
  // wrote it. Returns its index.
  long add(std::string name, std::string written, long includer, SourcePlace directive = {}) {
    entries_.emplace_back(std::move(name), std::move(written), includer);
    entries_.back().directive = std::move(directive);
    return static_cast<long>(entries_.size()) - 1;
  }
  std::size_t size() const { return entries_.size(); }
  FileEntry& operator[](long entry) { return entries_[static_cast<std::size_t>(entry)]; }
  const FileEntry& operator[](long entry) const { return entries_[static_cast<std::size_t>(entry)]; }
  // The name of entry `entry`, as messages show it.
  const std::string& name(long entry) const { return (*this)[entry].name; }

  // The place of line `line` of entry `entry`, as findings name it; no
  // place when the entry has not been opened.
  SourcePlace place(long entry, long line) const {
    if (entry < 0 || static_cast<std::size_t>(entry) >= entries_.size()) return {};
    return SourcePlace{(*this)[entry].path, line};
  }
  SourcePlace place(const Where& at) const { return place(at.file, at.line); }

  // True when a suppression comment marks line `line` of entry `entry`.
  bool ignored(long entry, long line) const {
    return entry >= 0 && static_cast<std::size_t>(entry) < entries_.size() && (*this)[entry].marks.marked(line);
  }

 private:
  std::deque<FileEntry> entries_;  // a deque: an entry stays where it is while others are added
};

}  // namespace paldrune

#endif
