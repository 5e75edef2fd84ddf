// The rules by which the checker reads source text: which bytes are blank,
// how strings and comments open and close, which words begin a definition or
// a call, and how a directive line and a verb header are told.
//
// Everything that reads source text asks these rules and nothing else: both
// scanning engines (the block maps build their byte compares from them), the
// verb header test, the include directive, and the definition and call
// parsers. A reading of the source is one constant Rules object, chosen when
// the run starts. This header depends on nothing of the checker, so every
// part of it may ask.
//
// To change a rule, change its constant in kClassic below: both engines and
// every parser follow. For instance, a tab becomes a blank everywhere when
// the blank set reads " \t".
#ifndef PALDRUNE_SCAN_RULES_H
#define PALDRUNE_SCAN_RULES_H

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace paldrune {

// A set of bytes, built once from the bytes it holds.
class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr explicit CharSet(std::string_view members) {
    for (const char c : members) {
      const auto b = static_cast<unsigned char>(c);
      bits_[b >> 6] |= std::uint64_t{1} << (b & 63);
    }
  }
  constexpr bool has(char c) const {
    const auto b = static_cast<unsigned char>(c);
    return ((bits_[b >> 6] >> (b & 63)) & 1) != 0;
  }

 private:
  std::uint64_t bits_[4] = {};
};

// What a definition keyword begins.
enum class Definition {
  verbnames,  // the vocabulary words of a verb
  action,     // an "action" method
  doaction,   // a doAction property: a verb action on the direct object
  ioaction,   // an ioAction property: a verb action with an indirect object
  modify,     // "modify" and an object's identifier: more of an earlier verb
  replace,    // "replace": a definition that takes the place of earlier ones
};

struct KeywordRule {
  std::string_view text;  // matched case-sensitively, as a prefix of the text;
                          // an empty text ends the list
  Definition what;
  bool whole = false;     // a keyword only when no word byte follows it
};

// The four methods of a verb action that a call can name, by its prefix: the
// verification method and the action method, on the direct object or on the
// indirect one.
enum class CallForm : std::uint8_t {
  verify_do,  // verDo
  verify_io,  // verIo
  action_do,  // do
  action_io,  // io
};
inline constexpr std::size_t kCallForms = 4;

// True for the forms of the indirect object's methods (verIo, io).
constexpr bool ioform(CallForm form) { return form == CallForm::verify_io || form == CallForm::action_io; }

struct PrefixRule {
  std::string_view text;  // matched case-sensitively, as a prefix of the text
  CallForm form;
};

// The rules as their texts say them.
struct RuleTexts {
  // The bytes that count as blank, wherever a blank is tested: before a
  // keyword, in the verb header test, in directives, at the edges of quoted
  // words, in argument lists and in front of a pass.
  std::string_view blanks;

  // Strings and comments. A string opens and closes at `quote`; `escape`
  // directly before a quote makes a pair that is passed over in any state,
  // so that quote neither opens nor closes. A block comment runs from
  // `comment_open` to `comment_close` and does not nest; `line_comment` ends
  // the line's examination. Each of the three is two bytes.
  char quote;
  char escape;
  std::string_view comment_open;
  std::string_view comment_close;
  std::string_view line_comment;

  // A line whose first byte is `directive`, outside strings and comments, is
  // a directive line. The directive `include` (compared after lower-casing)
  // names a file; blanks and the bytes of `include_open` stand before the
  // name, which ends at a blank or a byte of `include_close`.
  char directive;
  std::string_view include;
  std::string_view include_open;
  std::string_view include_close;

  // The verb header: in the definition pass a `header_colon` after the line's
  // first byte ends the line; the run of bytes before it and its blanks, none
  // of them a blank or a byte of `ident_stops`, is an object's identifier,
  // and a verb's when it ends in `verb_suffix`.
  char header_colon;
  std::string_view ident_stops;
  std::string_view verb_suffix;

  // The definition keywords, compared in this order at the first byte of a
  // line that is no blank, string, comment or escape pair, up to the first
  // one with an empty text. The verb names and the action name of a
  // definition stand between two `word_quote` bytes.
  KeywordRule keywords[8];
  char word_quote;

  // The call prefixes, compared in this order wherever the verification pass
  // looks for a call; `pass` before one makes a pass statement, unless a
  // byte of `pass_stops` stands right before it.
  PrefixRule prefixes[kCallForms];
  std::string_view pass;
  std::string_view pass_stops;

  // The bytes of a word, which may not follow a whole keyword, and the bytes
  // after which a call prefix is no call.
  std::string_view word_bytes;
  std::string_view no_call_after;

  // The compiler reading's rules of TADS itself; off in the classic reading.
  // object_headers: a verb header registers a verb only when nothing but
  //   blanks, "class" or "replace" stands before its identifier on the line.
  // quotes_end_at_comments: the quoted words of a definition end at a
  //   comment that stands outside single quotes.
  // distinct_verbs: equal verb names are a duplicate only between two verbs.
  // redirect: after a call's action name and blanks, a redirection ("->").
  // disambig: in an ioAction line before its quoted name, the flag that
  //   makes verDo take 1 argument and verIo 2 ("disambigDobjFirst").
  // conditionals: #define, #undef, #ifdef, #ifndef, #else and #endif are
  //   obeyed.
  // replaces: "replace" before a verb header discards the earlier verbs of
  //   its name, and before a definition keyword is passed over ("replace
  //   verb" discards the names the verb has so far); "modify" and a verb's
  //   identifier go on with the latest verb of that name.
  // redefines: an action name given twice in one verb keeps the later one.
  // includes_in_place: an include directive's file is read right there, in
  //   both passes, and each file at most once in a pass.
  bool conditionals;
  bool includes_in_place;
  bool replaces;
  bool redefines;
  bool object_headers;
  bool quotes_end_at_comments;
  bool distinct_verbs;
  std::string_view redirect;
  std::string_view disambig;

  // every_call: in the verification pass every call prefix outside strings
  //   and comments is judged, whatever the calls before it on the line gave
  //   (the classic look-ahead ends a line's examination instead).
  // compiler_args: argument lists as the compiler reads them: the list
  //   begins at a '(' right after the action name (or the "action" keyword)
  //   and blanks, ends at its matching ')', passes over quoted strings and
  //   comments, and counts its top-level commas.
  // wrong_case: a call prefix followed by a word that names no action, but
  //   equals a live action's name when ASCII letter case is ignored, is an
  //   error (kind 31).
  // name_bytes: the bytes of an identifier; an action name matches only
  //   when the byte after it is none of them.
  // squote: a second string quote ('\0' for none): outside strings and
  //   comments it opens a string that ends at the next one, from line to
  //   line; after the escape it neither opens nor ends one.
  // piece: the most bytes of a line piece; a longer line is read in pieces
  //   of this length, each counted as a line.
  // follow_on: the definition pass follows strings and comments on the rest
  //   of a line after its header test and after a definition, instead of
  //   ending the line's examination there.
  // mark_blanks: the bytes that may stand before a suppression comment that
  //   marks the line after it; the same in every reading.
  bool every_call;
  bool compiler_args;
  bool wrong_case;
  std::string_view name_bytes;
  char squote;
  std::size_t piece;
  bool follow_on;
  std::string_view mark_blanks;
};

namespace rules_detail {

// The bytes of two texts, one after the other, in a fixed buffer.
struct Joined {
  char bytes[64] = {};
  std::size_t size = 0;
  constexpr Joined(std::string_view a, std::string_view b) {
    for (const char c : a) bytes[size++] = c;
    for (const char c : b) bytes[size++] = c;
  }
  constexpr std::string_view view() const { return std::string_view(bytes, size); }
};

constexpr CharSet joined(std::string_view a, std::string_view b) { return CharSet(Joined(a, b).view()); }

}  // namespace rules_detail

// The rules with the byte sets that their tests use.
struct Rules : RuleTexts {
  constexpr explicit Rules(const RuleTexts& texts)
      : RuleTexts(texts),
        blank(texts.blanks),
        include_skips(rules_detail::joined(texts.blanks, texts.include_open)),
        include_ends(rules_detail::joined(texts.blanks, texts.include_close)),
        ident_ends(rules_detail::joined(texts.blanks, texts.ident_stops)),
        word(texts.word_bytes),
        no_call_after(texts.no_call_after),
        name(texts.name_bytes),
        pass_stop(texts.pass_stops),
        mark_blank(texts.mark_blanks) {
    for (const PrefixRule& p : texts.prefixes) {
      prefix_length[static_cast<std::size_t>(p.form)] = static_cast<std::uint8_t>(p.text.size());
    }
  }

  CharSet blank;
  CharSet include_skips;  // blanks and include_open
  CharSet include_ends;   // blanks and include_close
  CharSet ident_ends;     // blanks and ident_stops
  CharSet word;           // word_bytes
  CharSet no_call_after;  // no_call_after
  CharSet name;           // name_bytes
  CharSet pass_stop;      // pass_stops
  CharSet mark_blank;     // mark_blanks
  std::uint8_t prefix_length[kCallForms] = {};  // by call form
};

// The classic reading: the checker's conventions, byte for byte.
inline constexpr Rules kClassic{RuleTexts{
    .blanks = " ",
    .quote = '"',
    .escape = '\\',
    .comment_open = "/*",
    .comment_close = "*/",
    .line_comment = "//",
    .directive = '#',
    .include = "include",
    .include_open = "<\"",
    .include_close = ">\"",
    .header_colon = ':',
    .ident_stops = "*",
    .verb_suffix = "Verb",
    .keywords = {{"verb ", Definition::verbnames, false},
                 {"verb=", Definition::verbnames, false},
                 {"action", Definition::action, false},
                 {"doAction", Definition::doaction, false},
                 {"ioAction", Definition::ioaction, false}},
    .word_quote = '\'',
    .prefixes = {{"verDo", CallForm::verify_do},
                 {"verIo", CallForm::verify_io},
                 {"do", CallForm::action_do},
                 {"io", CallForm::action_io}},
    .pass = "pass",
    .pass_stops = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
    .word_bytes = "",
    .no_call_after = "",
    .conditionals = false,
    .includes_in_place = false,
    .replaces = false,
    .redefines = false,
    .object_headers = false,
    .quotes_end_at_comments = false,
    .distinct_verbs = false,
    .redirect = "",
    .disambig = "",
    .every_call = false,
    .compiler_args = false,
    .wrong_case = false,
    .name_bytes = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
    .squote = '\0',
    .piece = 198,
    .follow_on = false,
    .mark_blanks = " \t",
}};

namespace rules_detail {
inline constexpr char kWordBytes[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
inline constexpr char kNoCallAfter[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_&";

// The compiler reading (--tads): the classic rules but that a tab is a blank
// too, "action", "doAction" and "ioAction" are whole words, "modify" and
// "replace" are keywords (whole words, after the classic five), a call prefix
// right after a word byte or a '&' (undoMove, &verIoPutIn) is no call, a tab
// may follow "verb", every call prefix is judged, the underscore is an
// identifier byte, argument lists are read as the compiler reads them, an
// action name in the wrong case is an error, a single quote opens a string,
// a line is one piece up to 32,767 bytes, and the definition pass follows a
// line's strings and comments to its end.
constexpr RuleTexts compilertexts() {
  RuleTexts t = kClassic;
  t.blanks = " \t";
  for (KeywordRule& k : t.keywords) k.whole = k.what != Definition::verbnames;
  t.keywords[5] = {"modify", Definition::modify, true};
  t.keywords[6] = {"replace", Definition::replace, true};
  t.word_bytes = kWordBytes;
  t.no_call_after = kNoCallAfter;
  t.conditionals = true;
  t.includes_in_place = true;
  t.replaces = true;
  t.redefines = true;
  t.object_headers = true;
  t.quotes_end_at_comments = true;
  t.distinct_verbs = true;
  t.redirect = "->";
  t.disambig = "disambigDobjFirst";
  t.keywords[7] = {"verb\t", Definition::verbnames, false};
  t.every_call = true;
  t.compiler_args = true;
  t.wrong_case = true;
  t.name_bytes = kWordBytes;
  t.squote = '\'';
  t.piece = 32767;
  t.follow_on = true;
  return t;
}
}  // namespace rules_detail

inline constexpr Rules kCompiler{rules_detail::compilertexts()};

// Suppression comments are the checker's own, read alike in every reading.
static_assert(kClassic.mark_blanks == kCompiler.mark_blanks);

// True when the NUL-terminated `text` begins with `word`.
inline bool begins(const char* text, std::string_view word) {
  for (const char c : word) {
    if (*text++ != c) return false;
  }
  return true;
}

// The keyword that `text` begins with, by the order of the rules; nullptr
// when there is none.
inline const KeywordRule* keywordat(const Rules& rules, const char* text) {
  for (const KeywordRule& k : rules.keywords) {
    if (k.text.empty()) break;
    if (begins(text, k.text) && !(k.whole && rules.word.has(text[k.text.size()]))) return &k;
  }
  return nullptr;
}

// The call prefix that `text` begins with, by the order of the rules;
// nullptr when there is none.
inline const PrefixRule* prefixat(const Rules& rules, const char* text) {
  for (const PrefixRule& p : rules.prefixes) {
    if (begins(text, p.text)) return &p;
  }
  return nullptr;
}

// The length of the prefix of call form `form`.
inline std::size_t prefixlength(const Rules& rules, CallForm form) {
  return rules.prefix_length[static_cast<std::size_t>(form)];
}

}  // namespace paldrune

#endif
