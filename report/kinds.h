// The kinds of findings, one row each: all that the reporters say of a kind
// (its code, its error record's number and first part, its severity, its
// SARIF rule) is here and nowhere else. A new kind is an enumerator of
// FindingKind (scan/finding.h), its row below, and its row of the README's
// table of codes; the tests hold the rows complete and the README equal to
// them.
#ifndef PALDRUNE_REPORT_KINDS_H
#define PALDRUNE_REPORT_KINDS_H

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "scan/finding.h"

namespace paldrune {

// The first part of an error record: the texts before and after the verb's
// name. A kind that names an action begins with `named`, the action's name
// and then `before`. A kind with no record has none (all three empty).
struct FirstPart {
  std::string_view before;
  std::string_view after;  // ends with a blank
  std::string_view named = {};
  constexpr bool empty() const { return before.empty() && after.empty() && named.empty(); }
};

// What a SARIF rule says of a code, besides its id (the code) and its
// default level (its severity's). The name is the code in PascalCase, except
// where that would equal the code but for case, which SARIF readers take for
// a mistake.
struct RuleText {
  std::string_view name;
  std::string_view brief;  // shortDescription
  std::string_view full;   // fullDescription
  std::string_view mend;   // help: how to mend the source
};

enum class Background : std::uint8_t { none, methods, handlers };

struct KindRow {
  FindingKind kind;
  // The code, as the machine formats name it and as options will select it:
  // "call-syntax", "too-few-arguments", "fatal", ... "" for none.
  std::string_view code;
  // The number of the error record's kind, or 0 for a kind of no record
  // (a duplicate verb name, a shared action, a fatal stop, a write error).
  int record;
  Severity severity;
  FirstPart first;
  RuleText rule;
  // A short example of the mistake, as the game's source would hold it, for
  // --explain and SARIF's help; "" for none.
  std::string_view help = {};
  // What --explain tells of TADS 2 besides: the methods the parser calls
  // for an action, and for the handler checks, why a verification that
  // prints fails and what a library file is.
  Background background = Background::none;
  // A finding of this kind is never a known one, whatever the baseline
  // holds: a stop of the run, or output that could not be written.
  bool neverknown = false;
};

inline constexpr KindRow kKinds[] = {
    {FindingKind::none, "", 0, Severity::error, {},
     // Every finding has a kind of its own; this is the rule of one that
     // has not, as SARIF takes no result without a rule.
     {"UnclassifiedFinding", "A finding of no kind of its own.",
      "A finding that the checker gives no code of its own; its message tells what it is.",
      "Read the message and mend the source at the place given."}},
    {FindingKind::definition_syntax, "definition-syntax", 2, Severity::error,
     {"Syntax Error on ", " verb definition "},
     {"DefinitionSyntax", "A verb's definition line is not well formed.",
      "A verb line without single-quoted vocabulary words (verb = \"jump\"), a doAction or ioAction line "
      "without a quoted action name, or an action method without a complete ( ) argument list.",
      "Give vocabulary words in single quotes (verb = 'take' 'pick up'), action names in quotes "
      "(doAction = 'Take') and an action method its whole list (action(actor) = ...)."},
     "jumpVerb: deepverb\n    verb = \"jump\"          // not \"jump\": vocabulary is single-quoted, verb = 'jump'\n;",
     Background::none},
    {FindingKind::definition_name, "definition-name", 3, Severity::error,
     {"Illegal object name in ", " definition "},
     {"DefinitionName", "A parameter of a verb's action method is not a legal object name.",
      "A parameter of an action method in which a digit follows something other than a letter "
      "(actor_1); when the game is read as the compiler reads it (--tads), one that begins with a digit.",
      "Rename the parameter to a plain identifier, such as actor or actor1."},
     "waitVerb: deepverb\n    verb = 'wait' 'z'\n    action(actor_1) = { \"Time passes. \"; }   // call it actor or actor1\n;",
     Background::none},
    {FindingKind::call_syntax, "call-syntax", 4, Severity::error,
     {"Syntax Error on ", " verb call "},
     {"CallSyntax", "A call of an action's method has no complete argument list on its line.",
      "A call or definition of a verDo, verIo, do or io method of an action that has no complete "
      "argument list on its line and is not a pass statement: a forgotten (actor), or a list split over "
      "two lines.",
      "Write the whole argument list on the line of the call, as in doTake(actor), or hand the call on "
      "with pass doTake;."},
     "ioPutIn(actor,\n        dobj) = { }     // the list goes on to the next line: write ioPutIn(actor, dobj)",
     Background::methods},
    {FindingKind::call_name, "call-name", 5, Severity::error,
     {"Illegal object name in ", " call "},
     {"CallName", "An argument of a call of an action's method is not a legal object name.",
      "An argument in which a digit follows something other than a letter (key_1, obj, 2); when the "
      "game is read as the compiler reads it (--tads), one that begins with a digit (obj, 2).",
      "Rename the argument to a plain identifier, such as key1, or pass the object itself."},
     "verDoUnlockWith(actor, key_1) = { }   // name it key1",
     Background::methods},
    {FindingKind::too_many_arguments, "too-many-arguments", 11, Severity::error,
     {"Too many arguments in ", " call "},
     {"TooManyArguments", "A call or definition of an action's method passes more arguments than the action takes.",
      "A verDo, verIo, do or io method with more arguments than its verb's action needs "
      "(verDoTake(actor, dobj) for doAction = 'Take'), or an action method with more than actor.",
      "Pass what the action takes: actor for a doAction's verDo and do methods; for an ioAction, actor "
      "and iobj to verDo and do, actor to verIo, and actor and dobj to io."},
     "takeVerb: deepverb verb = 'take' doAction = 'Take' ;\ndesk: fixeditem\n    verDoTake(actor, dobj) = { \"It is far too heavy. \"; }   // verDoTake(actor)\n;",
     Background::methods},
    {FindingKind::too_few_arguments, "too-few-arguments", 12, Severity::error,
     {"Too few arguments in ", " call "},
     {"TooFewArguments", "A call or definition of an action's method passes fewer arguments than the action takes.",
      "A verDo, verIo, do or io method with fewer arguments than its verb's action needs "
      "(ioPutIn(actor) for ioAction(inPrep) = 'PutIn'), or an action method without actor.",
      "Pass what the action takes: actor for a doAction's verDo and do methods; for an ioAction, actor "
      "and iobj to verDo and do, actor to verIo, and actor and dobj to io."},
     "putVerb: deepverb verb = 'put' ioAction(inPrep) = 'PutIn' ;\ndesk: fixeditem\n    ioPutIn(actor) = { \"The desk is covered in papers. \"; }   // ioPutIn(actor, dobj)\n;",
     Background::methods},
    {FindingKind::io_form, "io-form", 21, Severity::error,
     {"Io form used for ", ".doAction "},
     {"IoForm", "A verIo or io method is used for an action that has no indirect object.",
      "A verIo or io method of an action that its verb defines with doAction (verIoTake when takeVerb "
      "says doAction = 'Take'): the action has no indirect object, so the parser never calls it.",
      "Use the action's verDo and do methods, or define the action with ioAction(prep) = 'Name' if it "
      "takes an indirect object."},
     "takeVerb: deepverb verb = 'take' doAction = 'Take' ;\nbox: container\n    verIoTake(actor) = { }   // Take has no indirect object: verDoTake(actor)\n;",
     Background::methods},
    {FindingKind::wrong_case, "wrong-case", 31, Severity::error,
     {"') in ", " call ", "Action name in wrong case ('"},
     {"WrongCase", "An action's method spells the action name in the wrong case.",
      "When the game is read as the compiler reads it (--tads): a method or call whose action name "
      "matches a verb's action only when case is ignored (verDoLookIn for doAction = 'Lookin'); names "
      "are case-sensitive, so the game never calls it.",
      "Spell the action name in the method exactly as the verb's doAction or ioAction does."},
     "lookinVerb: deepverb verb = 'look in' doAction = 'Lookin' ;\nbox: container\n    verDoLookIn(actor) = { }   // the action is Lookin: verDoLookin(actor)\n;",
     Background::methods},
    {FindingKind::duplicate_verb_name, "duplicate-verb-name", 0, Severity::error, {},
     {"DuplicateVerbName", "Two verbs claim the same vocabulary word.",
      "A vocabulary word given in the verb lists of two verbs, so the parser cannot tell which one the "
      "player means.",
      "Take the word out of one of the verbs, or make the two verbs one."},
     "dropVerb: deepverb verb = 'drop' 'put down' doAction = 'Drop' ;\nputVerb: deepverb verb = 'put' 'put down' ioAction(inPrep) = 'PutIn' ;",
     Background::none},
    {FindingKind::shared_action, "shared-action", 0, Severity::note, {},
     {"SharedAction", "Two verbs share one action.",
      "Two verbs name the same action, so the same methods handle both; fine when that is meant.",
      "Nothing to do if the verbs are meant to act alike; otherwise give one of them an action of its "
      "own."},
     "inspectVerb: deepverb verb = 'examine' doAction = 'Inspect' ;\nsearchVerb: deepverb verb = 'search' doAction = 'Inspect' ;   // meant: 'Search'?",
     Background::none},
    {FindingKind::fatal, "fatal", 0, Severity::fatal, {},
     {"FatalError", "The check stopped before its end.",
      "A mistake that the checker cannot read past: a vocabulary word or action name without its "
      "closing quote, a quoted word of blanks only, an #include whose name cannot be read, a file that "
      "includes itself or cannot be opened, or a lack of memory. The findings before the stop stand; "
      "the rest of the game is unchecked.",
      "Mend the mistake at the place given and run the check again."},
     "takeVerb: deepverb\n    verb = 'take 'pick up'   // a word without its closing quote\n;",
     Background::none,
     true},
    {FindingKind::write_error, "write-error", 0, Severity::error, {},
     {"WriteError", "An output file or the standard output could not be written.",
      "A write or close of PALDRUNE.LST, PALDRUNE.ERR or the standard output failed (a full disk, "
      "say), so that output is incomplete.",
      "Make room where the output is written (the working directory, or the directory given with -o), "
      "or let it be written, and run the check again."},
     "paldrune -o /mnt/full game.t   # a folder on a full disk",
     Background::none,
     true},
    {FindingKind::cr_only_lines, "cr-only-lines", 0, Severity::warning, {},
     {"CrOnlyLines", "A file has carriage returns but no line feeds.",
      "A file whose lines end in carriage returns alone, as an old Macintosh editor writes them: the "
      "checker takes the line feed for a line's end, so it reads the whole file as one line and sees "
      "none of its verbs, calls or include directives.",
      "Save the file with line feeds (or carriage returns and line feeds) at the ends of its lines."},
     "game.t saved by an old Macintosh editor: CR line ends, no LF",
     Background::none},
    {FindingKind::nothing_found, "nothing-found", 0, Severity::warning, {},
     {"NothingFound", "No file of the game holds a verb definition or a verb call.",
      "The check read the game to its end and found no verb and no call of an action's method: an "
      "empty file, a file that is no TADS 2 source, or a game whose lines could not be read.",
      "Give the checker the game's main source file (the one that includes the others)."},
     "paldrune README.txt   # not the game's main .t file",
     Background::none},
    {FindingKind::unknown_action, "unknown-action", 0, Severity::warning, {},
     {"UnknownAction", "A method or synonym names an action that no verb has.",
      "When the game is read as the compiler reads it (--tads): a verDoX, verIoX, doX or ioX method, or "
      "a name in a doSynonym or ioSynonym list, whose action X no verb defines with doAction or "
      "ioAction, and which no code calls: the parser never calls it (verIoPutInto where putVerb's "
      "action is PutIn).",
      "Spell the action as the verb's doAction or ioAction does, or add a verb with that action, or "
      "remove the method."},
     "putVerb: deepverb verb = 'put' ioAction(inPrep) = 'PutIn' ;\nheater: thing\n    verIoPutInto(actor) = { }   // the action is PutIn: verIoPutIn(actor)\n;",
     Background::handlers},
    {FindingKind::unused_method, "unused-method", 0, Severity::warning, {},
     {"UnusedMethod", "A doX method of an ioAction, which the parser never calls.",
      "When the game is read as the compiler reads it (--tads): a doX method where X is a verb's "
      "ioAction and no verb's doAction: for an ioAction the parser calls verIoX and verDoX, then ioX "
      "on the indirect object, never doX, and no code calls it.",
      "Move the action's code into ioX of the indirect object (or have ioX call it), or give the "
      "action a verb with doAction."},
     "giveVerb: deepverb verb = 'give' ioAction(toPrep) = 'GiveTo' ;\nsnake: thing\n    verIoGiveTo(actor) = { }\n    doGiveTo(actor, dobj) = { \"The snake eats it. \"; }   // never called: write ioGiveTo(actor, dobj)\n;",
     Background::handlers},
    {FindingKind::refused_method, "refused-method", 0, Severity::warning, {},
     {"RefusedMethod", "An action method below a verification that always refuses.",
      "When the game is read as the compiler reads it (--tads): a doX or ioX method that an object "
      "inherits along with the one verDoX or verIoX of its ancestry, defined above it, which only "
      "prints: a verification that prints has failed, so the method never runs.",
      "Define verDoX (or verIoX) beside the method, empty when the action is always allowed."},
     "class thing: object\n    verDoEat(actor) = { \"That doesn't appear appetizing. \"; }\n;\nclass liquid: thing\n    doEat(actor) = { \"Gulp. \"; }   // add verDoEat(actor) = { } beside it\n;",
     Background::handlers},
    {FindingKind::half_handled_action, "half-handled-action", 0, Severity::warning, {},
     {"HalfHandledAction", "An ioAction whose verification one of its objects never passes.",
      "When the game is read as the compiler reads it (--tads): an ioAction of the game's own verb "
      "where some object has verIoX and no object has verDoX, or the other way round: the parser "
      "calls both before ioX, so the command always fails.",
      "Define the missing verification on the objects the action is for."},
     "payVerb: deepverb verb = 'pay' ioAction(forPrep) = 'PayFor' ;\nclerk: thing\n    verIoPayFor(actor) = { }\n;   // no object has verDoPayFor: \"pay clerk for battery\" always fails",
     Background::handlers},
    {FindingKind::tabbed_definitions, "tabbed-definitions", 0, Severity::note, {},
     {"TabbedDefinitions", "Verb definitions after a tab, which the classic reading does not see.",
      "Without --tads: lines that start a verb definition (verb, action, doAction or ioAction) after "
      "leading blanks that hold a tab; the classic reading takes only spaces for blanks, so it does not "
      "see these definitions, nor check the calls of their actions.",
      "Check the game with --tads, which reads it as the compiler does, tabs included."},
     "lightVerb: deepverb\n\tverb = 'light'   // indented with a tab: the classic reading passes the line over\n\tdoAction = 'Light'\n;",
     Background::none},
    {FindingKind::file_read_again, "file-read-again", 0, Severity::note, {},
     {"FileReadAgain", "A file was read more than twice.",
      "Without --tads: a file that the classic reading read more than twice, as it reads a file again "
      "each time an #include names it (a guarded header included from many places); its verbs then "
      "count more than once.",
      "Check the game with --tads, which reads each file once a pass and obeys the include guards."},
     "// things.t, guarded by #ifndef THINGS_T, is included by game.t, verbs.t and objects.t:\n#include \"things.t\"",
     Background::none},
};

// Each kind's row is at its enumerator's place, and every enumerator has
// one.
static_assert(std::size(kKinds) == static_cast<std::size_t>(FindingKind::count));
static_assert(kKinds[static_cast<std::size_t>(FindingKind::none)].kind == FindingKind::none);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::definition_syntax)].kind == FindingKind::definition_syntax);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::definition_name)].kind == FindingKind::definition_name);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::call_syntax)].kind == FindingKind::call_syntax);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::call_name)].kind == FindingKind::call_name);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::too_many_arguments)].kind == FindingKind::too_many_arguments);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::too_few_arguments)].kind == FindingKind::too_few_arguments);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::io_form)].kind == FindingKind::io_form);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::wrong_case)].kind == FindingKind::wrong_case);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::duplicate_verb_name)].kind == FindingKind::duplicate_verb_name);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::shared_action)].kind == FindingKind::shared_action);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::fatal)].kind == FindingKind::fatal);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::write_error)].kind == FindingKind::write_error);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::cr_only_lines)].kind == FindingKind::cr_only_lines);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::nothing_found)].kind == FindingKind::nothing_found);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::unknown_action)].kind == FindingKind::unknown_action);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::unused_method)].kind == FindingKind::unused_method);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::refused_method)].kind == FindingKind::refused_method);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::half_handled_action)].kind == FindingKind::half_handled_action);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::tabbed_definitions)].kind == FindingKind::tabbed_definitions);
static_assert(kKinds[static_cast<std::size_t>(FindingKind::file_read_again)].kind == FindingKind::file_read_again);

// The row of `kind`; that of none for a value of no enumerator.
constexpr const KindRow& kindrow(FindingKind kind) {
  const auto n = static_cast<std::size_t>(kind);
  return n < std::size(kKinds) ? kKinds[n] : kKinds[0];
}

// The code of a kind, as the machine formats name it: "call-syntax",
// "too-few-arguments", "fatal", ... "" for none.
constexpr std::string_view findingcode(FindingKind kind) { return kindrow(kind).code; }

// The kind whose code is `code`; none for a text that is no code.
constexpr FindingKind kindofcode(std::string_view code) {
  for (const KindRow& row : kKinds) {
    if (!row.code.empty() && row.code == code) return row.kind;
  }
  return FindingKind::none;
}

// The number of the error record's kind, or 0 for a finding of no record
// kind.
constexpr int recordkind(FindingKind kind) { return kindrow(kind).record; }

// How each format names a severity.
struct SeverityRow {
  Severity severity;
  std::string_view name;   // JSON's "severity"
  std::string_view word;   // the compiler line's, as gcc says it
  std::string_view level;  // SARIF's level
};

inline constexpr SeverityRow kSeverities[] = {
    {Severity::error, "error", "error", "error"},
    {Severity::warning, "warning", "warning", "warning"},
    {Severity::note, "note", "note", "note"},
    {Severity::fatal, "fatal", "fatal error", "error"},
};

static_assert(kSeverities[static_cast<std::size_t>(Severity::error)].severity == Severity::error);
static_assert(kSeverities[static_cast<std::size_t>(Severity::warning)].severity == Severity::warning);
static_assert(kSeverities[static_cast<std::size_t>(Severity::note)].severity == Severity::note);
static_assert(kSeverities[static_cast<std::size_t>(Severity::fatal)].severity == Severity::fatal);

// The row of `severity`; that of error for a value of no enumerator.
constexpr const SeverityRow& severityrow(Severity severity) {
  const auto n = static_cast<std::size_t>(severity);
  return n < std::size(kSeverities) ? kSeverities[n] : kSeverities[0];
}

// "error", "note" or "fatal error", as a compiler line says it.
constexpr std::string_view severityword(Severity severity) { return severityrow(severity).word; }

}  // namespace paldrune

#endif
