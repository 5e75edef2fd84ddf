#include "verify/uniquenames.h"

#include "report/errors.h"

namespace paldrune {

void uniquenames(Run& run, long lastword) {
  say(*run.console, "\nBeginning verification of Verb Names for uniqueness:\n\n");
  const auto& vword = run.table.vword;
  for (long i = 0; i < lastword; ++i) {
    const WordEntry& first = vword[static_cast<std::size_t>(i)];
    for (auto j = run.table.words.later_begin(i); j != run.table.words.later_end(i); ++j) {
      if (*j > lastword) break;
      const WordEntry& second = vword[static_cast<std::size_t>(*j)];
      say(*run.console, "\nERROR: Verb Name \"%Fs\" not unique. [ %Fs and %Fs ]\n",
          {first.word, verbname(run, first.verb), verbname(run, second.verb)});
      say(run.ferr,
          "Duplicate Verb Name: '%s' used by both of the following:\n"
          "Verb = \"%s\", defined in file %s\nVerb = \"%s\", defined in file %s\n\n",
          {first.word, verbname(run, first.verb), verbfile(run, first.verb), verbname(run, second.verb),
           verbfile(run, second.verb)});
      ++run.TOTerr;
    }
  }
}

}  // namespace paldrune
