// The classic reporter: the checker's own console, the list file
// (PALDRUNE.LST) and the error file (PALDRUNE.ERR), consumers of the run's
// events (report/consumer.h; report/errors.h hands them on) as the finding
// sink is of the findings made from them (report/findings.h); it makes no
// finding. The list file and the error file are written in every format, by
// ClassicFiles; the console, the run's console channel, only in the classic
// format, by ClassicConsole (which writes the files as well) and its progress
// lines by ClassicProgress. With a machine format no console consumer is
// there, and none of the console's texts is formatted.
#ifndef PALDRUNE_REPORT_CLASSIC_H
#define PALDRUNE_REPORT_CLASSIC_H

#include <string_view>

#include "report/consumer.h"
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

// The list file and the error file: their writer, in every format. It
// writes into `out`'s list and error file, naming the places by its file
// table.
class ClassicFiles : public ClassicConsumer {
 public:
  explicit ClassicFiles(Report& out) : out_(out) {}
  void verbheader(const Where& at, std::string_view ident, bool modified) override;
  void definitionline(std::string_view text) override;
  // An unknown kind gives a record without its first part.
  void record(FindingKind kind, const Where& at, std::string_view named, std::string_view verb,
              const char* text) override;
  void sharedaction(std::string_view name, std::string_view a, std::string_view afile, std::string_view b,
                    std::string_view bfile) override;
  void duplicatename(std::string_view word, std::string_view a, std::string_view afile, std::string_view b,
                     std::string_view bfile) override;

 protected:
  Report& out_;
};

// The classic console, on `console`, and the list and error file as
// ClassicFiles writes them: the consumer of the classic format. Its
// progress lines are ClassicProgress's. The Verified lines are written
// straight into the console's buffer, but with `out`'s quiet.
class ClassicConsole final : public ClassicFiles {
 public:
  ClassicConsole(Report& out, Channel& console) : ClassicFiles(out), console_(console) {}
  void messageline(std::string_view message) override;
  void warning(std::string_view name, long line, std::string_view message) override;
  // The message, then the usage line.
  void cannotopen(std::string_view message) override;
  void badquotes(std::string_view message) override;
  void verified(const Where& at, std::string_view lead, std::string_view call) override;
  // The console's block of a call error, showing the whole line.
  void callerror(const Where& at, std::string_view line) override;
  void namesbegin() override;
  // On the console, then in the error file.
  void sharedaction(std::string_view name, std::string_view a, std::string_view afile, std::string_view b,
                    std::string_view bfile) override;
  void duplicatename(std::string_view word, std::string_view a, std::string_view afile, std::string_view b,
                     std::string_view bfile) override;
  // The message after an empty line, and the ERROR-EXIT line.
  void fatalmessage(std::string_view message) override;
  void errorexit(FatalCode code, std::string_view msg) override;

 private:
  Channel& console_;
};

// The console of a run that lists its verb index, in the classic format:
// no list or error file, no progress; what the definition pass finds is
// shown on `console` before the index, each message a paragraph that ends
// in a blank line: the error records as the error file holds them, and the
// classic console's messages of wrong quotes, shared actions, warnings and
// fatal stops.
class IndexConsole final : public ClassicConsumer {
 public:
  IndexConsole(Report& out, Channel& console) : out_(out), console_(console) {}
  void messageline(std::string_view message) override;
  void cannotopen(std::string_view message) override;
  // The message, with the error record that follows it.
  void badquotes(std::string_view message) override;
  void record(FindingKind kind, const Where& at, std::string_view named, std::string_view verb,
              const char* text) override;
  void sharedaction(std::string_view name, std::string_view a, std::string_view afile, std::string_view b,
                    std::string_view bfile) override;
  void warning(std::string_view name, long line, std::string_view message) override;
  void fatalmessage(std::string_view message) override;
  void errorexit(FatalCode code, std::string_view msg) override;

 private:
  Report& out_;
  Channel& console_;
};

}  // namespace classic
}  // namespace paldrune

#endif
