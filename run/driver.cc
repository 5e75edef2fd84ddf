#include "run/driver.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "check/handlers.h"
#include "check/uniquenames.h"
#include "report/complaints.h"
#include "report/errors.h"
#include "report/findings.h"
#include "report/reporters.h"
#include "platform/system.h"
#include "run/context.h"
#include "run/openfile.h"
#include "run/passes.h"
#include "scan/blockscan.h"
#include "scan/chars.h"
#include "scan/linereader.h"
#include "scan/scanner.h"
#include "verbs/index.h"

namespace paldrune {

namespace {

constexpr const char* kListFile = "PALDRUNE.LST";
constexpr const char* kErrorFile = "PALDRUNE.ERR";

// The path of the output file `name` in the folder `dir` ("" for the
// working directory).
std::string outputpath(const std::string& dir, const char* name) {
  return platform::joinpath(dir, name);
}

// Thrown when the run has been asked to stop; caught at the entry point.
struct Interrupted {};

// The run's ties to what is around it: the flag that asks it to stop, where
// its complaints go, and a console kept in step with the reading.
class Control final : public ReadWatch {
 public:
  // Complaints go to `settings.diagnostics`, or else to `output`, standard
  // output.
  Control(Run& run, const Settings& settings, Channel& output) : run_(run), stop_(settings.stop) {
    run.complaints = settings.diagnostics != nullptr ? settings.diagnostics : &output;
  }

  bool stopping() const { return stop_ != nullptr && *stop_ != 0; }
  int signal() const { return stop_ != nullptr ? *stop_ : 0; }
  Channel& complaints() { return *run_.complaints; }

  // Hands what standard output is to show to it: the console, or the
  // findings.
  void flushconsole() {
    if (run_.out.console != nullptr) run_.out.console->flush();
    if (run_.out.findings != nullptr) run_.out.findings->flush();
  }

  // Before each read of an input file: a terminal shows what was found up to
  // here, and a stop ends the reading.
  bool goon() override {
    const Report& out = run_.out;
    if ((out.console != nullptr && out.console->terminal()) || (out.findings != nullptr && out.findings->terminal())) {
      flushconsole();
    }
    return !stopping();
  }

 private:
  Run& run_;
  const volatile std::sig_atomic_t* stop_;
};

// Opens file-table entry `entry`; included files are searched for below the
// include folders too, and a file found before it is opened is opened there.
Opened openinput(Run& run, std::size_t entry) {
  const FileEntry& source = run.files[static_cast<long>(entry)];
  if (!source.located.empty()) return openpath(source.located);
  // An included file's name is spelt as on disk where findings show its
  // path; the main file's stays as the user wrote it.
  return openentry(source.written, source.name, entry == 0 ? std::vector<std::string>{} : run.includes,
                   &run.folders, entry != 0 && run.out.findings != nullptr);
}

// Opens the report file of `channel` at `path` (the list file when `list`)
// for writing, as the run begins, but as it stands: it is emptied, or made,
// once the main file is open. False when it cannot be, which is told.
bool reservereport(Run& run, Channel& channel, const std::string& path, bool list) {
  int error = 0;
  std::string about;
  if (channel.reserve(path.c_str(), Channel::LineEnd::crlf, error, about)) return true;
  outputfailed(run.out, list);
  complaints::openerror(*run.complaints, about, error);
  return false;
}

// Empties or makes the report files, once the main file is open: a run
// that cannot open it leaves those of the last run as they were.
void beginreports(Run& run, Channel& complaints) {
  for (Channel* file : {&run.out.listfile, &run.out.errorfile}) {
    if (file->begin()) continue;
    outputfailed(run.out, file == &run.out.listfile);
    complaints::openerror(complaints, outputpath(run.outdir, file == &run.out.listfile ? kListFile : kErrorFile), file->error());
    throw FatalExit{1};
  }
}

// True when the main file is the list file or the error file in `dir` ("" the
// working directory) as they stand: the run would empty it before reading it.
// The main file is looked at, not opened: a FIFO's writer loses nothing.
bool mainisoutput(Run& run, const std::string& dir) {
  const FileId list = pathid(outputpath(dir, kListFile));
  const FileId error = pathid(outputpath(dir, kErrorFile));
  if (!list.known && !error.known) return false;
  const FileId main = locateentry(run.files[0].written, run.files[0].name, {}, &run.folders).id;
  return main.known && (main == list || main == error);
}

// Files read in place, one inside the other, are kept open while they wait
// up to this depth; a regular file deeper than that is closed while it
// waits, and opened and read up to where it stood again when its turn comes
// back, so that a long chain of includes needs neither a descriptor nor a
// read block for every file in it. When the process runs out of
// descriptors, the waiting regular files nearer the main file are closed so
// too, and the open is tried again.
constexpr int kKeptOpen = 16;

static_assert(kClassic.piece <= kMaxPiece && kCompiler.piece <= kMaxPiece);

// The readers of a run, each used for one file after another: a reader
// holds a whole read block, which is neither made anew nor given back to the
// heap for every file.
class Readers {
 public:
  // Readers of pieces of `piece` bytes at most.
  Readers(ReadWatch& watch, std::size_t piece) : watch_(watch), piece_(piece) {}
  std::unique_ptr<LineReader> take(std::FILE* input) {
    std::unique_ptr<LineReader> reader = spare();
    reader->restart(input);
    return reader;
  }
  std::unique_ptr<LineReader> take(const KeptInput& kept) {
    std::unique_ptr<LineReader> reader = spare();
    reader->restart(kept);
    return reader;
  }
  void give(std::unique_ptr<LineReader> reader) { spare_.push_back(std::move(reader)); }

 private:
  std::unique_ptr<LineReader> spare() {
    if (spare_.empty()) {
      auto reader = std::make_unique<LineReader>(static_cast<std::FILE*>(nullptr));
      reader->setwatch(&watch_);
      reader->setpiece(piece_);
      return reader;
    }
    std::unique_ptr<LineReader> reader = std::move(spare_.back());
    spare_.pop_back();
    return reader;
  }

  ReadWatch& watch_;
  const std::size_t piece_;
  std::vector<std::unique_ptr<LineReader>> spare_;
};

// Hands on the warning `finding`, at line 1 of the entry `entry`, which a
// suppression comment may mark, and counts it. Warnings do not change the
// status.
void warn(Run& run, long entry, Finding finding) {
  ++run.counts.warnings;
  if (run.files.ignored(entry, finding.place.line)) finding.known = Finding::Known::comment;
  reportfinding(run.out, finding);
  if (run.out.findings == nullptr) run.warnings.push_back(Run::KeptWarning{entry, finding.place.line, std::move(finding.message)});
}

class EntryReading;

// The readings under way, the file being read last: every one before it
// waits for the reading after it to end.
class Chain final : public WaitingFiles {
 public:
  void push(EntryReading* reading) { readings_.push_back(reading); }
  void pop() { readings_.pop_back(); }
  bool closesome() override;

 private:
  std::vector<EntryReading*> readings_;
};

// The reading of one file-table entry: its input, reader, scan and passes.
class EntryReading {
 public:
  EntryReading(Run& run, Control& control, Readers& readers, Chain& chain, std::size_t entry)
      : run_(run), control_(control), readers_(readers), chain_(chain), entry_(entry), definitions_(run), calls_(run) {
    chain_.push(this);
  }
  EntryReading(const EntryReading&) = delete;
  EntryReading& operator=(const EntryReading&) = delete;
  ~EntryReading() {
    release();
    chain_.pop();
  }

  // Opens, announces, scans and closes the entry. Files read in place are
  // read where their directives stand. A file that cannot be read twice is
  // read once: the definition pass keeps its bytes, and the verification
  // pass reads them.
  void read() {
    if (run_.phase == Phase::definitions) planned_ = run_.plan.begin(static_cast<long>(entry_), run_.depth, run_.defined);
    run_.out.progress->opening(entry().name);
    // An open may block (a FIFO): what came before it is shown first.
    control_.flushconsole();
    if (run_.phase == Phase::calls && entry().kept) {
      replay_ = entry().kept.get();
    } else {
      Opened opened = run_.withdescriptors([&] { return openinput(run_, entry_); });
      take(opened);
      entry().path = std::move(opened.path);
      const FileId id = fileid(input_.get(), &regular_);
      if (id.known) run_.read.insert(id);
      if (run_.rules->includes_in_place && id.known) run_.ondisk.emplace(id, static_cast<long>(entry_));
      if (entry_ == 0 && run_.phase == Phase::definitions && !run_.indexing) beginreports(run_, control_.complaints());
      if (!regular_ && run_.phase == Phase::definitions) {
        entry().kept = std::make_unique<KeptInput>();
        keep_ = entry().kept.get();
        run_.plan.refuse();
      }
    }
    if (run_.rules->includes_in_place) entry().readin = run_.phase;
    if (run_.phase == Phase::definitions) run_.out.progress->compiling(entry().name);
    run_.at.linenum = 0;
    const bool objects = run_.feed && run_.phase == Phase::definitions;
    if (objects) run_.feed->beginfile(static_cast<long>(entry_));
    start(nullptr);
    while (!scan_->run()) {
      if (run_.pending < 0) continue;
      const std::size_t next = static_cast<std::size_t>(run_.pending);
      run_.pending = -1;
      nested(next);
    }
    if (objects) run_.feed->endfile();
    done();
    if (run_.phase == Phase::definitions) run_.plan.end(planned_);
    entry().marks.finish();
    if (run_.phase == Phase::definitions && reader_->cronly()) {
      warn(run_, static_cast<long>(entry_), findings::cronlylines(run_.files.place(static_cast<long>(entry_), 1)));
    }
    if (replay_ != nullptr) {
      // Each file is read at most once a pass: the bytes are no longer needed.
      release();
      replay_ = nullptr;
      entry().kept.reset();
    }
  }

  // True when the reading waits with a file open that it can open again.
  bool closable() const { return input_ && regular_ && !closed_; }

  // Closes the input while the reading waits, to be opened again and read on
  // from where it stands when its turn comes back.
  void closewhilewaiting() {
    point_ = scan_->point();
    done();
    release();
    input_.reset();
    closed_ = true;
  }

 private:
  // A reader and a scan of the input, from its start or from `from`.
  void start(const ScanPoint* from) {
    reader_ = replay_ != nullptr ? readers_.take(*replay_) : readers_.take(input_.get());
    if (keep_ != nullptr) reader_->keep(keep_, &run_.keepable);
    // The editor and machine formats leave out what suppression comments mark.
    if (run_.out.findings != nullptr && !entry().marks.complete()) reader_->survey(&entry().marks);
    // The hint of definitions after tabs counts each name's file once: on a
    // terminal's standard error, or as a note of the machine formats.
    const bool tabs = run_.hints || (run_.out.findings != nullptr && run_.rules != &kCompiler);
    if (tabs && run_.phase == Phase::definitions && run_.named.at(entry().name) == static_cast<long>(entry_)) {
      reader_->survey(&entry().tabbed);
    }
    if (from != nullptr) reader_->skip(from->pieces);
    scan_ = run_.phase == Phase::definitions ? openscanfor(run_.engine, *run_.rules, Looking::definitions, *reader_, definitions_, from)
                            : openscanfor(run_.engine, *run_.rules, Looking::calls, *reader_, calls_, from);
    definitions_.scan = calls_.scan = scan_.get();
  }

  void done() {
    if (run_.phase == Phase::definitions) run_.plan.count(reader_->bytesread());
    if (reader_->stopped()) throw Interrupted{};
    if (reader_->overflowed()) {
      complaints::keptoverflow(control_.complaints(), entry().name);
      throw FatalExit{1};
    }
    if (reader_->failed()) cannotopen(run_, entry().name, entry().directive);
  }

  // Reads entry `next` where this one's scan stands.
  void nested(std::size_t next) {
    if (regular_ && run_.depth >= kKeptOpen) closewhilewaiting();
    const bool planning = run_.phase == Phase::definitions;
    if (planning) run_.plan.cut(planned_, run_.at.linenum);
    ++run_.depth;
    run_.at.file = static_cast<long>(next);
    EntryReading(run_, control_, readers_, chain_, next).read();
    run_.at.file = static_cast<long>(entry_);
    --run_.depth;
    if (planning) run_.plan.resume(planned_, run_.defined);
    if (closed_) {
      take(run_.withdescriptors([&] { return openpath(entry().path); }));
      closed_ = false;
      start(&point_);
    }
  }

  // The input as an open (that a signal may have cut short) left it.
  void take(const Opened& opened) {
    input_.reset(opened.file);
    if (control_.stopping()) throw Interrupted{};
    if (!input_) cannotopen(run_, entry().name, entry().directive, opened.error, opened.tried);
  }

  FileEntry& entry() { return run_.files[static_cast<long>(entry_)]; }

  // Gives up the scan and the reader.
  void release() {
    scan_.reset();
    if (reader_) readers_.give(std::move(reader_));
  }

  Run& run_;
  Control& control_;
  Readers& readers_;
  Chain& chain_;
  const std::size_t entry_;
  InputFile input_;
  bool regular_ = false;  // the input is a regular file
  bool closed_ = false;   // closed while it waits, at point_
  ScanPoint point_;
  std::size_t planned_ = 0;             // the definition pass's reading in the run's plan
  KeptInput* keep_ = nullptr;           // where the bytes read are kept
  const KeptInput* replay_ = nullptr;   // the bytes read instead of the file
  std::unique_ptr<LineReader> reader_;
  DefinitionPass definitions_;
  CallPass calls_;
  std::unique_ptr<Scan> scan_;
};

bool Chain::closesome() {
  bool closed = false;
  for (std::size_t i = 0; i + 1 < readings_.size(); ++i) {
    if (!readings_[i]->closable()) continue;
    readings_[i]->closewhilewaiting();
    closed = true;
  }
  return closed;
}

// The steps of a run after the command line has been found good.

// True when the main file `argument` is refused before anything is
// written: it is one of the run's output files, which is told.
bool refusedmain(Run& run, const std::string& argument, Control& control) {
  const bool refused = mainisoutput(run, run.outdir);
  if (control.stopping()) throw Interrupted{};
  if (refused) complaints::mainisoutput(control.complaints(), argument);
  return refused;
}

// The banner, and the report files opened as they stand: false when one
// cannot be, which is told.
bool openreports(Run& run) {
  run.out.progress->banner();
  return reservereport(run, run.out.listfile, outputpath(run.outdir, kListFile), true) &&
         reservereport(run, run.out.errorfile, outputpath(run.outdir, kErrorFile), false);
}

// The size of a game read below which a run uses no thread of its own unless
// it is told how many: starting one costs more than it saves there.
constexpr std::size_t kThreadedBytes = std::size_t{1} << 20;

// True when the run's threads pay for what they cost: it has them, and the
// game is large enough (or their number was asked for).
bool threadspay(const Run& run) {
  return run.jobs >= 2 && (run.jobsgiven || run.plan.bytes() >= kThreadedBytes);
}

// The handler checks, once the library files are judged: they read the model
// and the verb table alone.
void findhandlers(Run& run) {
  run.model->done();
  run.handlerfound = handlerwarnings(*run.model, run.table, run.library);
}

// Once the definition pass has read the game: the reading of objects is
// whole, and the handler checks, which need only the objects and the verb
// table (which the call pass only reads), run beside the call pass where the
// run has threads for them.
void beforecalls(Run& run) {
  run.feed->finish();
  // Its thread and its batches are no longer needed, nor the reading itself.
  run.feed.reset();
  run.objects.reset();
  if (!threadspay(run)) return;
  run.library = libraryfiles(run.files, *run.model, run.libraries);
  run.handlerwork.start([&run] { findhandlers(run); });
}

// True when the verification pass can read its files on threads: threads
// pay, the game has two readings at least, every file can be read again,
// descriptors are left, and the lines that suppression comments mark are
// known.
bool callsonthreads(const Run& run) {
  const CallPlan& plan = run.plan;
  if (!threadspay(run) || plan.refused() || plan.readings().size() < 2) return false;
  // Each thread holds a file open, and so does each reading that waits for
  // a file it includes: a game that includes files deeper than the run keeps
  // them open, or a run near the descriptor limit, reads as without threads,
  // which closes the files that wait.
  int deepest = 0;
  for (const CallPlan::Reading& r : plan.readings()) deepest = std::max(deepest, r.depth);
  if (deepest >= kKeptOpen) return false;
  if (!platform::sparedescriptors(static_cast<int>(std::min(run.jobs, 64L)) + deepest + 2)) return false;
  if (run.out.findings == nullptr) return true;
  for (long e = 0; e < static_cast<long>(run.files.size()); ++e) {
    if (!run.files[e].marks.complete()) return false;
  }
  return true;
}

// Hands the run what a batch of a reading read apart gave: its texts and
// its findings, and at a part's end the part's counts.
void replaybatch(Run& run, const OutputBatch& batch) {
  if (run.out.console != nullptr) run.out.console->put(batch.console);
  run.out.listfile.put(batch.list);
  run.out.errorfile.put(batch.errors);
  for (const Finding& f : batch.findings) run.out.findings->finding(f);
  run.counts.calls += batch.calls;
  run.counts.errors += batch.errorcount;
}

// The verification pass with its files read on threads, and what they gave
// handed to the run in the reading order, as it comes: each reading's
// opening, then its parts, between which the readings that it includes
// come. A reading that could not be read apart the run reads itself, with
// the files it includes, as the pass does without threads, so that a file
// that cannot be opened, or a lack of memory, is met where the reading
// meets it.
void callsapart(Run& run, Control& control, Readers& readers, Chain& chain) {
  const CallPlan& plan = run.plan;
  // The handler checks have a thread of their own beside the pass.
  const long threads = std::max(1L, run.jobs - (run.handlerwork.started() ? 1 : 0));
  // Without the threads (the system gives none), the run reads every file.
  std::unique_ptr<CallWorkers> workers;
  try {
    workers = std::make_unique<CallWorkers>(run, plan, threads);
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  const auto stopping = [&control] { return control.stopping(); };
  const std::vector<CallPlan::Part>& parts = plan.parts();
  OutputBatch batch;
  for (std::size_t p = 0; p < parts.size();) {
    const CallPlan::Part part = parts[p];
    const CallPlan::Reading& reading = plan.readings()[part.reading];
    FileEntry& source = run.files[reading.entry];
    bool stopped = false;
    bool more = workers && !control.stopping() && workers->take(part.reading, batch, stopping, stopped);
    if (stopped) throw Interrupted{};
    if (part.index == 0 && !more) {
      // Nothing of it was taken: read as without threads.
      if (workers) workers->drop(part.reading, part.reading + reading.within + 1);
      run.defined = *reading.defined.front();
      run.depth = reading.depth;
      run.at.file = reading.entry;
      EntryReading(run, control, readers, chain, static_cast<std::size_t>(reading.entry)).read();
      p = reading.after;
      continue;
    }
    if (part.index == 0) {
      run.out.progress->opening(source.name);
      control.flushconsole();
      if (run.rules->includes_in_place) source.readin = Phase::calls;
    }
    for (;;) {
      if (!more) {
        // The reading ended before the part did: it threw.
        if (const std::exception_ptr thrown = workers->thrown(part.reading)) std::rethrow_exception(thrown);
        throw std::logic_error("a reading apart ended before its part");
      }
      replaybatch(run, batch);
      if (batch.partend) break;
      more = workers->take(part.reading, batch, stopping, stopped);
      if (stopped) throw Interrupted{};
    }
    if (batch.unread) cannotopen(run, source.name, source.directive);
    if (part.index + 1 == reading.defined.size()) source.marks.finish();
    ++p;
  }
  run.depth = 0;
  run.at.file = run.rules->includes_in_place ? 0 : static_cast<long>(run.files.size());
}

// The definition pass and the verification pass over every file of the game.
void readpasses(Run& run, Control& control) {
  Readers readers(control, run.rules->piece);
  Chain chain;
  run.waiting = &chain;
  for (const Phase phase : {Phase::definitions, Phase::calls}) {
    // The verb index is the table as the definition pass leaves it.
    if (phase == Phase::calls && run.indexing) break;
    if (phase == Phase::calls && run.model) beforecalls(run);
    run.phase = phase;
    run.defined = std::set<std::string>(run.defines.begin(), run.defines.end());
    if (phase == Phase::calls) run.out.progress->verificationbegins();
    if (phase == Phase::calls && callsonthreads(run)) {
      callsapart(run, control, readers, chain);
      continue;
    }
    if (run.rules->includes_in_place) {
      // Every other file is read from within the main file's reading.
      run.at.file = 0;
      EntryReading(run, control, readers, chain, 0).read();
      continue;
    }
    // The table may grow while it is walked: entries appended by include
    // directives are read in the same pass, after every entry before them.
    for (run.at.file = 0; run.at.file < static_cast<long>(run.files.size()); ++run.at.file) {
      EntryReading(run, control, readers, chain, static_cast<std::size_t>(run.at.file)).read();
    }
  }
  run.waiting = nullptr;
  if (!run.indexing) run.out.progress->verificationends(run.counts.errors);
}

// Closes the report files after the check of verb names: true when one of
// them could not be written, which is told.
bool closereports(Run& run) {
  run.out.progress->closing();
  closeall(run.out);
  bool unwritten = false;
  for (const Channel* file : {&run.out.listfile, &run.out.errorfile}) {
    if (!file->failed()) continue;
    writefailed(run.out, file == &run.out.listfile ? kListFile : kErrorFile);
    unwritten = true;
  }
  return unwritten;
}

// Writes the baseline of this run's errors, when one was asked for: true
// when it could not be, which is told.
bool writebaseline(Run& run, Control& control) {
  if (run.known == nullptr || run.baselineout == nullptr) return false;
  // Looked at again now that every file of the run is known: an included
  // file, or a report file made by the run, is not replaced.
  const FileId target = run.baselineout->id();
  if (target.known && (run.read.count(target) != 0 || target == pathid(outputpath(run.outdir, kListFile)) ||
                       target == pathid(outputpath(run.outdir, kErrorFile)))) {
    reportfinding(run.out, findings::baselineclash(run.baselineout->path()));
    return true;
  }
  if (const int error = run.baselineout->write(run.known->gathered()); error != 0) {
    writefailed(run.out, run.baselineout->path());
    complaints::openerror(control.complaints(), run.baselineout->path(), error);
    return true;
  }
  return false;
}

// The warnings of the handler checks: listed where their place is in a game
// file, or in any file with --all-files; the others are counted apart.
void handlers(Run& run) {
  if (run.handlerwork.started()) {
    run.handlerwork.wait();
  } else {
    run.library = libraryfiles(run.files, *run.model, run.libraries);
    findhandlers(run);
  }
  for (const HandlerWarning& w : run.handlerfound) {
    if (w.library && !run.allfiles) {
      ++run.counts.librarywarnings;
      continue;
    }
    SourcePlace noteplace = w.noted ? run.files.place(w.noteplace.file, w.noteplace.line) : SourcePlace{};
    warn(run, w.place.file, findings::handler(w, run.files.place(w.place.file, w.place.line), std::move(noteplace)));
  }
}

// What a classic run could not see: the verb definitions after tabs (their
// count, and the first one's entry and line), and the file it read most
// often, when one was read more than twice (the first in table order of
// those read most often).
struct Unseen {
  long tabbed = 0;
  long firstentry = -1;
  long firstline = 0;
  const std::string* reread = nullptr;
  long reads = 0;
};
Unseen unseen(const Run& run) {
  Unseen u;
  std::map<std::string, long> reads;
  for (long e = 0; e < static_cast<long>(run.files.size()); ++e) {
    const TabbedDefinitions& tabbed = run.files[e].tabbed;
    if (tabbed.count() > 0 && u.firstentry < 0) {
      u.firstentry = e;
      u.firstline = tabbed.first();
    }
    u.tabbed += tabbed.count();
    ++reads[run.files[e].name];
  }
  long most = 2;
  for (long e = 0; e < static_cast<long>(run.files.size()); ++e) {
    const long n = reads[run.files[e].name];
    if (n > most) {
      most = n;
      u.reread = &run.files[e].name;
    }
  }
  u.reads = most;
  return u;
}

// The hints of a classic run on `to`: its warnings, on the console, and what
// it could not see. In the machine formats they are findings instead.
void hints(const Run& run, Channel& to) {
  if (run.out.findings != nullptr) return;
  for (const Run::KeptWarning& w : run.warnings) complaints::warninghint(to, w.message);
  const Unseen u = unseen(run);
  if (u.tabbed > 0) complaints::tabhint(to, u.tabbed);
  if (u.reread != nullptr) complaints::rereadhint(to, *u.reread, u.reads);
}

// The classic reading's hints as notes of the machine formats, after the
// other findings.
void hintnotes(Run& run) {
  if (run.out.findings == nullptr || run.rules == &kCompiler) return;
  const Unseen u = unseen(run);
  if (u.tabbed > 0) reportfinding(run.out, findings::tabbeddefinitions(u.tabbed, run.files.place(u.firstentry, u.firstline)));
  if (u.reread != nullptr) reportfinding(run.out, findings::filereadagain(*u.reread, u.reads));
}

// The statistics of a run that read its game to the end.
void statistics(Run& run) {
  const Statistics counts{static_cast<long>(run.table.verbs.size()), static_cast<long>(run.table.words.size()),
                          static_cast<long>(run.table.actions.size()) + run.counts.actoraction, run.counts.calls,
                          run.counts.errors, -1, run.counts.warnings, run.counts.librarywarnings};
  // The classic reading's statistics stay as they were: its warnings are hints.
  Statistics shown = counts;
  if (run.rules != &kCompiler) shown.warnings = 0;
  run.out.progress->statistics(shown);
  if (run.out.findings != nullptr) run.out.findings->statistics(counts);
}

// The status of a run that read its game to the end, by its errors: known
// errors, and those of codes dropped, do not count.
bool errorsfound(const Run& run) {
  const FindingSink* sink = run.out.findings;
  const long known = sink != nullptr ? sink->known() + sink->ignored() : 0;
  return run.counts.errors - known != 0;
}

// The compiler reading's console shows its warnings after the definitions
// and the check of verb names; the classic reading's tells them as hints, on
// a terminal.
void consolewarnings(Run& run) {
  if (run.rules != &kCompiler) return;
  for (const Run::KeptWarning& w : run.warnings) run.out.classic->warning(run.files[w.entry].name, w.line, w.message);
}

// The whole run after the command line has been found good.
int check(Run& run, const std::string& argument, Control& control) {
  run.addentry(upper(argument), argument, -1);
  if (refusedmain(run, argument, control)) return 1;
  if (!openreports(run)) return 1;
  readpasses(run, control);
  uniquenames(run.checking());
  if (run.model) handlers(run);
  // A game in which nothing was found is most likely no TADS 2 game at all.
  if (run.table.verbs.empty() && run.counts.calls == 0) warn(run, 0, findings::nothingfound(run.files.place(0, 1)));
  consolewarnings(run);
  hintnotes(run);
  // Both are tried, whatever the first gives.
  const bool unwritten = closereports(run);
  const bool nobaseline = writebaseline(run, control);
  statistics(run);
  if (unwritten || nobaseline) return 1;
  if (errorsfound(run)) return 2;
  // Warnings change the status only past the number allowed, and known or
  // dropped ones do not count.
  const FindingSink* sink = run.out.findings;
  const long listed = run.counts.warnings - (sink != nullptr ? sink->knownwarnings() + sink->ignoredwarnings() : 0);
  return run.maxwarnings >= 0 && listed > run.maxwarnings ? 2 : 0;
}

// What a run that lists its verb index writes it with: its format, the word
// asked for (none for every verb), the console, and the run's reporter.
struct IndexRequest {
  Style format = Style::classic;
  std::optional<std::string> word;
  Channel* console = nullptr;
  FindingSink* reporter = nullptr;
};

// The run of the verb index: the definition pass, what it found, then the
// index. No report file is opened, and the main file is read whatever its
// name.
int listindex(Run& run, const std::string& argument, Control& control, const IndexRequest& request) {
  run.addentry(upper(argument), argument, -1);
  readpasses(run, control);
  consolewarnings(run);
  hintnotes(run);
  showindex(request.format, listverbs(run.table, run.files, indexverbs(run.table, request.word), request.word),
            *request.console, request.reporter);
  return errorsfound(run) ? 2 : 0;
}

// The reporter of the findings in the format of `settings`, writing to
// `console`, for a run of the main file `mainpath`; nullptr for the classic
// console, which the run writes itself.
std::unique_ptr<FindingSink> reporterfor(const Settings& settings, Channel& console, const std::string& mainpath) {
  if (settings.format != Style::json && settings.format != Style::sarif) return makereporter(settings.format, console, {});
  return makereporter(settings.format, console, RunAbout{settings.compiler ? "tads" : "classic", mainpath, platform::workdir()});
}


// A run not given one file: the usage line, and the status 1.
int wrongargs(Channel& console, const Settings& settings) {
  // A machine format's standard output is its document alone: the usage
  // line goes to standard error there, and the document has no finding.
  const bool machine = settings.format == Style::json || settings.format == Style::sarif;
  Channel& usage = machine && settings.diagnostics != nullptr ? *settings.diagnostics : console;
  complaints::usage(usage);
  usage.flush();
  if (const auto reporter = reporterfor(settings, console, "")) reporter->end(1);
  console.flush();
  return 1;
}

// Sets `run` up as `settings` ask.
void setup(Run& run, const Settings& settings) {
  run.engine = settings.engine;
  run.includes = settings.includes;
  run.outdir = settings.outdir;
  run.rules = settings.compiler ? &kCompiler : &kClassic;
  run.table.actionindex = ActionIndex(*run.rules);
  run.defines = settings.defines;
  run.out.quiet = settings.quiet;
  run.maxwarnings = settings.maxwarnings;
  run.libraries = settings.libraries;
  run.allfiles = settings.allfiles;
  run.indexing = settings.mode != Settings::Mode::check;
  run.jobsgiven = settings.jobs > 0;
  run.jobs = run.jobsgiven ? settings.jobs : std::min(platform::cores(), 8L);
  if (settings.compiler) {
    run.model = std::make_unique<objects::Model>();
    run.objects = std::make_unique<objects::Reader>(*run.model);
    for (const std::string& macro : settings.macros) {
      const std::size_t equals = macro.find('=');
      run.objects->define(std::string_view(macro).substr(0, equals), std::string_view(macro).substr(equals + 1));
    }
    run.feed = std::make_unique<ObjectsFeed>(*run.objects, run.jobs > 1, run.jobsgiven ? 0 : kThreadedBytes);
  }
}

// What keeps known findings out of a run with findings as data: the
// baseline read, the filter, and the file a new baseline goes to.
struct Known {
  std::unique_ptr<Baseline> baseline;
  std::unique_ptr<KnownFilter> filter;
  std::unique_ptr<BaselineFile> baselineout;
};

// Reads the baseline and makes ready the file of a new one, before anything
// else is done: the fatal finding of a run that stops there, if it does,
// with `known` as far as it got.
std::optional<Finding> prepareknown(Run& run, const std::vector<std::string>& args, const Settings& settings,
                                    Known& known) {
  if (!settings.baseline.empty()) {
    std::string text;
    if (const int error = readwhole(settings.baseline, text); error != 0) {
      return findings::unreadablebaseline(settings.baseline, error);
    }
    known.baseline = std::make_unique<Baseline>();
    if (const long bad = known.baseline->read(text); bad != 0) return findings::notbaseline(settings.baseline, bad);
  }
  if (!settings.writebaseline.empty()) {
    // The files known before the run that it must not replace: the main
    // file and the report files as they stand. The included files are
    // known at the end.
    known.baselineout = std::make_unique<BaselineFile>(settings.writebaseline);
    const FileId target = known.baselineout->id();
    const FileId main = locateentry(args[0], upper(args[0]), {}, &run.folders).id;
    if (target.known && (target == main || target == pathid(outputpath(run.outdir, kListFile)) ||
                         target == pathid(outputpath(run.outdir, kErrorFile)))) {
      return findings::baselineclash(settings.writebaseline);
    }
    if (const int error = known.baselineout->make(); error != 0) {
      return findings::unwritablebaseline(settings.writebaseline, error);
    }
  }
  return std::nullopt;
}

// The run's findings go to `reporter` through the filter of known ones; with
// findings as data, their reporter alone writes standard output: no text of
// the classic console is formatted.
void findingsto(Run& run, FindingSink& reporter, Known& known, const Settings& settings) {
  known.filter = std::make_unique<KnownFilter>(reporter, known.baseline.get(), settings.format == Style::sarif,
                                               !settings.writebaseline.empty());
  if (!settings.ignore.empty() || !settings.select.empty()) {
    std::vector<bool> dropped(static_cast<std::size_t>(FindingKind::count), !settings.select.empty());
    for (const FindingKind k : settings.select) dropped[static_cast<std::size_t>(k)] = false;
    for (const FindingKind k : settings.ignore) dropped[static_cast<std::size_t>(k)] = true;
    known.filter->drop(std::move(dropped));
  }
  run.known = known.filter.get();
  run.baselineout = known.baselineout.get();
  run.out.console = nullptr;
  run.out.findings = known.filter.get();
  run.out.quiet = true;
}

// Runs the check of `argument` (or the listing of its verb index, when
// `index` is given), however it ends: by its end, a fatal stop,
// a stop asked for (then `interrupted`) or a lack of memory. Its status.
int guardedcheck(Run& run, const std::string& argument, Control& control, Channel& console, bool& interrupted,
                 const IndexRequest* index) {
  try {
    return index != nullptr ? listindex(run, argument, control, *index) : check(run, argument, control);
  } catch (const FatalExit& fatal) {
    return fatal.status;
  } catch (const Interrupted&) {
    interrupted = true;
    // What was written before the stop reaches the console, too, but for a
    // write that the stop cut short.
    const auto stop = [&control] { return control.stopping(); };
    console.stopwhen(stop, Channel::Ask::cut);
    // What the channels hold is written out whole; a write that fails is told.
    closeall(run.out);
    for (const Channel* file : {&run.out.listfile, &run.out.errorfile}) {
      if (file->failed()) {
        const std::string path = outputpath(run.outdir, file == &run.out.listfile ? kListFile : kErrorFile);
        complaints::writeerror(control.complaints(), path, file->error());
      }
    }
    return 128 + control.signal();
  } catch (const std::bad_alloc&) {
    // Memory ran out outside the verb table's own checks.
    try {
      outofmemory(run.out, run.at, FatalCode::no_memory_for_verb);
    } catch (const FatalExit& fatal) {
      return fatal.status;
    } catch (const std::bad_alloc&) {
    }
    return 1;
  }
}

}  // namespace

int checkgame(const std::vector<std::string>& args, Channel& console, const Settings& settings) {
  if (args.size() != 1) return wrongargs(console, settings);
  // The verb index judges no findings of a check: no baseline is read or
  // written, and no code or count of warnings kept to.
  if (settings.mode != Settings::Mode::check &&
      (!settings.baseline.empty() || !settings.writebaseline.empty() || !settings.ignore.empty() ||
       !settings.select.empty() || settings.maxwarnings >= 0)) {
    Settings unjudged = settings;
    unjudged.baseline.clear();
    unjudged.writebaseline.clear();
    unjudged.ignore.clear();
    unjudged.select.clear();
    unjudged.maxwarnings = -1;
    return checkgame(args, console, unjudged);
  }
  // On the heap, so that a run whose process ends with it can leave its
  // tables to the system (below).
  auto owned = std::make_unique<Run>();
  Run& run = *owned;
  setup(run, settings);
  const std::unique_ptr<FindingSink> reporter = reporterfor(settings, console, args[0]);
  // The verb index shows no progress.
  const std::unique_ptr<Progress> progress =
      run.indexing ? std::make_unique<Progress>() : makeprogress(settings.format, console);
  run.out.progress = progress.get();
  const std::unique_ptr<ClassicConsumer> classic = makeclassic(settings.format, run.out, console, run.indexing);
  run.out.classic = classic.get();
  // Known findings (of a baseline, or marked by suppression comments) are
  // kept out by a filter; a baseline is read before anything else is done.
  Known known;
  if (reporter) {
    if (const std::optional<Finding> fatal = prepareknown(run, args, settings, known)) {
      // A stop before the run: nothing is read or written.
      reporter->finding(*fatal);
      reporter->end(1);
      console.flush();
      return 1;
    }
    findingsto(run, *reporter, known, settings);
  } else {
    run.out.console = &console;
  }
  // Hints for the classic reading go to a standard error that someone reads.
  run.hints = !settings.compiler && settings.diagnostics != nullptr && settings.diagnostics->terminal();
  Control control(run, settings, console);
  // A write that waits (a console that nobody reads) and that a stop cuts
  // short, before it has written anything or after a part, is not tried
  // again: the run stops instead. While the check goes on, the console
  // writes nothing once the stop has come, as a write begun then could wait
  // for ever with the signal already taken; the files and standard error get
  // all that was written to them.
  std::vector<Channel*> written{&console, &run.out.listfile, &run.out.errorfile};
  if (settings.diagnostics != nullptr) written.push_back(settings.diagnostics);
  const auto stop = [&control] { return control.stopping(); };
  for (Channel* channel : written) channel->stopwhen(stop, channel == &console ? Channel::Ask::before : Channel::Ask::cut);
  bool interrupted = false;
  IndexRequest index{settings.format, std::nullopt, &console, reporter.get()};
  if (settings.mode == Settings::Mode::verb) index.word = settings.verbword;
  const int status = guardedcheck(run, args[0], control, console, interrupted, run.indexing ? &index : nullptr);
  // The run is the one owner of its report files: whatever way it ended,
  // they are closed here, if they are not yet.
  closeall(run.out);
  if (known.baseline && (status == 0 || status == 2) && known.baseline->unmatched() > 0) {
    complaints::stalebaseline(control.complaints(), known.baseline->unmatched(), settings.baseline,
                              known.baseline->unmatchedlines(3));
  }
  if (run.hints && !interrupted) hints(run, *settings.diagnostics);
  if (reporter) reporter->end(status);
  console.flush();
  if (settings.diagnostics != nullptr) settings.diagnostics->flush();
  for (Channel* channel : written) channel->stopwhen(nullptr);
  if (settings.teardown == Settings::Teardown::leave) {
    // The process ends next: taking the tables apart entry by entry would
    // cost a large game more than a tenth of its run, and the system frees
    // them at once. Kept where a leak checker sees them as reachable.
    // Nothing of it runs on.
    run.feed.reset();
    try {
      run.handlerwork.wait();
    } catch (...) {
    }
    static Run* left = nullptr;
    delete left;
    left = owned.release();
  }
  return status;
}

}  // namespace paldrune
