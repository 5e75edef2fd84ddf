/*
 * Maps the chosen output format to the objects that carry a run's results. Findings go through a
 * FindingSink in the gcc, json and sarif formats; the classic format gets none and relies on its
 * event consumer and progress writer. showindex() prints the listing at once, hands it to the
 * reporter, or for sarif writes nothing.
 */
#include "report/reporters.h"

#include "report/classic.h"
#include "report/gcc.h"
#include "report/machinereporter.h"

namespace paldrune {

std::unique_ptr<FindingSink> makereporter(Style format, Channel& console, RunAbout about) {
  if (format == Style::gcc) return std::make_unique<GccReporter>(console);
  if (format != Style::json && format != Style::sarif) return nullptr;
  RunRecord record;
  record.reading = std::move(about.reading);
  record.mainpath = std::move(about.mainpath);
  record.workdir = std::move(about.workdir);
  const auto machine = format == Style::json ? MachineReporter::Format::json : MachineReporter::Format::sarif;
  // The reporter keeps a reference to `console` and writes to it only in end(), so the channel
  // must outlive it.
  return std::make_unique<MachineReporter>(console, machine, std::move(record));
}

std::unique_ptr<Progress> makeprogress(Style format, Channel& console) {
  if (format == Style::classic) return std::make_unique<classic::ClassicProgress>(console);
  return std::make_unique<Progress>();
}

std::unique_ptr<ClassicConsumer> makeclassic(Style format, Report& out, Channel& console, bool index) {
  if (index) {
    if (format == Style::classic) return std::make_unique<classic::IndexConsole>(out, console);
    return std::make_unique<ClassicConsumer>();
  }
  return makepartclassic(out, format == Style::classic ? &console : nullptr);
}

std::unique_ptr<ClassicConsumer> makepartclassic(Report& out, Channel* console) {
  if (console != nullptr) return std::make_unique<classic::ClassicConsole>(out, *console);
  return std::make_unique<classic::ClassicFiles>(out);
}

}  // namespace paldrune

namespace paldrune {

void showindex(Style format, VerbListing listing, Channel& console, FindingSink* reporter) {
  switch (format) {
    case Style::classic:
      indextext(console, listing);
      break;
    case Style::gcc:
      indexgcc(console, listing);
      break;
    // The verbs have to arrive before the reporter's end(), which writes the document from what it
    // holds at that moment.
    case Style::json:
      // makereporter() made the reporter of this format.
      if (reporter != nullptr) static_cast<MachineReporter*>(reporter)->verbs(std::move(listing.verbs));
      break;
    case Style::sarif:
      break;
  }
}

}  // namespace paldrune
