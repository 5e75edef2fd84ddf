#include "verify/uniquenames.h"

#include <string>

#include "driver/rules.h"
#include "report/errors.h"

namespace paldrune {

void uniquenames(Report& out, const VerbTable& table, const Rules& rules, long lastword) {
  say(*out.console, "\nBeginning verification of Verb Names for uniqueness:\n\n");
  const auto& vword = table.vword;
  for (long i = 0; i < lastword; ++i) {
    const WordEntry& first = vword[static_cast<std::size_t>(i)];
    if (!first.live) continue;  // discarded names count nowhere
    for (auto j = table.words.later_begin(i); j != table.words.later_end(i); ++j) {
      if (*j > lastword) break;
      const WordEntry& second = vword[static_cast<std::size_t>(*j)];
      if (!second.live) continue;
      if (rules.distinct_verbs && second.verb == first.verb) continue;  // a verb never duplicates itself
      say(*out.console, "\nERROR: Verb Name \"%Fs\" not unique. [ %Fs and %Fs ]\n",
          {first.word, verbname(table, first.verb), verbname(table, second.verb)});
      say(out.ferr,
          "Duplicate Verb Name: '%s' used by both of the following:\n"
          "Verb = \"%s\", defined in file %s\nVerb = \"%s\", defined in file %s\n\n",
          {first.word, verbname(table, first.verb), verbfile(out, table, first.verb), verbname(table, second.verb),
           verbfile(out, table, second.verb)});
      ++out.TOTerr;
      if (out.findings != nullptr) {
        Finding f;
        f.kind = FindingKind::duplicate_verb_name;
        f.message = "Verb Name \"" + first.word + "\" not unique [ " + std::string(verbname(table, first.verb)) + " and " +
                    std::string(verbname(table, second.verb)) + " ]";
        f.place = placeat(out, second.file, second.line);
        f.verb = verbname(table, second.verb);
        f.related.push_back(RelatedNote{placeat(out, first.file, first.line),
                                        "\"" + first.word + "\" is also a word of " +
                                            std::string(verbname(table, first.verb)) + " here"});
        reportfinding(out, f);
      }
    }
  }
}

}  // namespace paldrune
