/*
 * Prints each finding as one line with its notes on lines below it, and the run's counts as a
 * single line put together in pieces.
 */
#include "report/gcc.h"

#include "report/kinds.h"

namespace paldrune {

void GccReporter::finding(const Finding& f) {
  const std::string_view severity = severityword(f.severity);
  if (!f.place.known()) {
    say(out_, "paldrune: %s: %s\n", {severity, f.message});
  } else if (f.text.empty()) {
    say(out_, "%s:%d: %s: %s\n", {f.place.path, f.place.line, severity, f.message});
  } else {
    say(out_, "%s:%d: %s: %s: %s\n", {f.place.path, f.place.line, severity, f.message, f.text});
  }
  for (const RelatedNote& note : f.related) {
    say(out_, "%s:%d: note: %s\n", {note.place.path, note.place.line, note.message});
  }
}

void GccReporter::statistics(const Statistics& s) {
  say(out_, "paldrune: %d verbs, %d verb names, %d verb actions, %d verb calls, %d errors",
      {s.verbs, s.names, s.actions, s.calls, s.errors});
  // A negative count leaves its part out, while 0 is printed.
  if (s.known >= 0) say(out_, ", %d known", {s.known});
  if (s.ignored >= 0) say(out_, ", %d ignored", {s.ignored});
  // Library warnings alone still bring this count before them: 0 and 2 give ", 0 warnings, 2 in
  // library files".
  if (s.warnings > 0 || s.librarywarnings > 0) say(out_, ", %d warnings", {s.warnings});
  if (s.librarywarnings > 0) say(out_, ", %d in library files", {s.librarywarnings});
  say(out_, "\n");
}

}  // namespace paldrune
