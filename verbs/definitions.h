// The definition pass's routines: verb headers and the "verb", "doAction",
// "ioAction" and "action" lines inside a verb object.
//
// `text` is always the source line from the keyword to its end, line feed
// included when the line has one; it is NUL-terminated and left unchanged.
#ifndef PALDRUNE_VERBS_DEFINITIONS_H
#define PALDRUNE_VERBS_DEFINITIONS_H

#include <cstddef>
#include <string_view>

#include "verbs/events.h"

namespace paldrune {

// The verb header test for the header colon at `j` > 0 of `line`, which it
// leaves unchanged: the run of bytes before the colon and the blanks before
// it that holds no blank and no identifier stop is an object's identifier.
// When it ends in the verb suffix the verb is registered (newverb). Where
// the rules read object headers, only an identifier with nothing before it
// on the line but blanks and at most "class" or "replace" is one; where they
// read replacements, "replace" first discards the earlier verbs of its name
// (VerbTable::discardverbs). Returns the index of the verb it registers, -1
// when it registers none.
long headertest(Checking& c, const char* line, long j);

// The text `after` the "modify" keyword of a line: blanks and a verb's
// identifier (the rest is not read) make the latest live verb of that name
// the verb being defined, `verb`, and write its "Modify VERB" line to the
// list file; with no such verb it is registered as by newverb. Returns
// false, changing nothing, when the text names no verb that way.
bool modifyverb(Checking& c, long& verb, const char* after);

// Registers the verb object `ident`, writes its "Define VERB" line to the
// list file and returns its index.
long newverb(Checking& c, std::string_view ident);

// Registers every quoted verb name of `text`, a verb line, for verb `verb`
// and lists the line. A line without quotes is an error record; an unclosed
// or blank word ends the run. Where the rules end quoted text at a comment,
// the words are read only before the first comment outside word quotes, and
// a line with no quote before it has none; the line is listed and recorded
// whole.
void verbnames(Checking& c, long verb, const char* text);

// Registers the verb action named by the first quoted name of `text`, a
// doAction or ioAction line (of kind `kind`, doaction or ioaction, as its
// keyword says), for verb `verb`, notes action names that another verb
// already uses and lists the line. A line without quotes is an error record
// and is not listed; an unclosed or blank name ends the run. The name ends
// at a comment as in verbnames. An ioAction line that holds the rules'
// disambiguation flag before its name's opening quote registers an
// ioaction_dobj_first. An ioAction keeps its preposition: what the
// parentheses after its keyword hold ("inPrep").
void verbaction(Checking& c, long verb, ActionKind kind, const char* text);

// Checks that the argument list of an "action" line of verb `verb` holds
// exactly one argument (counted in actoraction) or writes an error record,
// and lists the line. The list is counted as the rules count lists
// (countargs), after the keyword.
void actionmethod(Checking& c, long verb, const char* text);

// A quoted word as read from its opening quote: [start, start + length) of the
// text, or a failure.
struct QuotedWord {
  enum Status { ok, unclosed, blank } status;
  const char* start;
  std::size_t length;
  const char* last;  // where the search for the next quote starts from
};

// Reads the word whose opening quote is at `open`: up to the next word
// quote before `limit` (nullptr: before the terminator), without the blanks
// at its edges. Without a closing quote before the limit it is unclosed.
QuotedWord readword(const Rules& rules, const char* open, const char* limit = nullptr);

}  // namespace paldrune

#endif
