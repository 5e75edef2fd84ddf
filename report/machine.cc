#include "report/machine.h"

#include <charconv>
#include <cstddef>

#include "report/kinds.h"
#include "scan/chars.h"

namespace paldrune {

namespace {

// The program's version, as the build gives it (the project's version).
constexpr std::string_view kVersion = PALDRUNE_VERSION;

// The number of the JSON document's layout. Fields added to it leave the
// number as it is; one removed, renamed or given another meaning makes it
// the next.
constexpr long kJsonSchema = 1;

// The rule id of a finding: its code, or "unclassified" for one of no code.
std::string_view ruleid(FindingKind kind) {
  const std::string_view code = findingcode(kind);
  return code.empty() ? "unclassified" : code;
}

void putnumber(std::string& out, long long n) {
  // A long long takes at most 20 characters with its sign, so to_chars cannot run out of room and
  // its error code is not looked at. It writes no closing zero, hence the append up to `end`.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
  out.append(digits, end);
}

constexpr char kHex[] = "0123456789ABCDEF";

// `text` as a JSON string. With `latin1`, each byte is the code point of its
// value; else the bytes are copied, which is UTF-8 when `text` is.
void putstring(std::string& out, std::string_view text, bool latin1) {
  out += '"';
  for (const char c : text) {
    // Where char is signed, a byte such as 0xE9 is negative and would pass the test for control
    // characters below; as unsigned char it keeps its value.
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      // Each of these cases continues the loop and not just the switch, so a character with a
      // short escape does not reach the tests below and is written once.
      case '"': out += "\\\""; continue;
      case '\\': out += "\\\\"; continue;
      case '\b': out += "\\b"; continue;
      case '\f': out += "\\f"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      default: break;
    }
    if (byte < 0x20) {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else if (byte >= 0x80 && latin1) {
      // The code points 0x80 to 0xFF take two bytes in UTF-8, the top two bits in the first and
      // the low six in the second: 0xE9 gives 0xC3 (0xC0 | 3) and 0xA9 (0x80 | 0x29).
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    } else {
      out += c;
    }
  }
  out += '"';
}

// A string of the run itself (not of a finding): UTF-8 when it is, Latin-1
// otherwise.
void putword(std::string& out, std::string_view text) { putstring(out, text, !validutf8(text)); }

// The key is not escaped, so it has to be free of quotes, backslashes and control characters; the
// callers here pass literals.
void putkey(std::string& out, std::string_view key) {
  out += '"';
  out += key;
  out += "\": ";
}

// Whether a finding's strings are written as Latin-1: when any of them is
// not UTF-8.
bool latin1(const Finding& finding) {
  // One choice holds for the whole finding, so that a single flag can describe its strings. If the
  // text alone has a stray 0xE9, the message and the path are written as Latin-1 too, and a
  // two-byte UTF-8 letter in them comes out as two characters.
  if (!validutf8(finding.message) || !validutf8(finding.place.path) || !validutf8(finding.text) ||
      !validutf8(finding.verb) || !validutf8(finding.action)) {
    return true;
  }
  for (const RelatedNote& note : finding.related) {
    if (!validutf8(note.message) || !validutf8(note.place.path)) return true;
  }
  return false;
}

std::string_view severityname(Severity severity) { return severityrow(severity).name; }

// "file": ..., "line": ... of a place; each null when it is not known.
void putplace(std::string& out, const SourcePlace& place, bool latin1) {
  putkey(out, "file");
  if (place.known()) {
    putstring(out, place.path, latin1);
  } else {
    out += "null";
  }
  out += ", ";
  putkey(out, "line");
  if (place.known() && place.line > 0) {
    putnumber(out, place.line);
  } else {
    out += "null";
  }
}

void putfinding(std::string& out, const Finding& finding) {
  // Settled before anything is written, because each string of the finding below needs it and the
  // flag at the end must agree with them.
  const bool bytes = latin1(finding);
  out += '{';
  putkey(out, "severity");
  putstring(out, severityname(finding.severity), false);
  out += ", ";
  putkey(out, "code");
  // The code is written as findingcode gives it, so a kind without one shows as "" here, where the
  // SARIF log says "unclassified".
  putstring(out, findingcode(finding.kind), false);
  out += ", ";
  putkey(out, "kind");
  if (const int kind = recordkind(finding.kind); kind != 0) {
    putnumber(out, kind);
  } else {
    out += "null";
  }
  out += ", ";
  putkey(out, "message");
  putstring(out, finding.message, bytes);
  out += ", ";
  putplace(out, finding.place, bytes);
  out += ", ";
  putkey(out, "text");
  // "text" is present in every finding and null when empty. The verb, action, expected and found
  // keys are left out instead when there is nothing to tell, so a reader has to take them as
  // optional.
  if (finding.text.empty()) {
    out += "null";
  } else {
    putstring(out, finding.text, bytes);
  }
  if (!finding.verb.empty()) {
    out += ", ";
    putkey(out, "verb");
    putstring(out, finding.verb, bytes);
  }
  if (!finding.action.empty()) {
    out += ", ";
    putkey(out, "action");
    putstring(out, finding.action, bytes);
  }
  // The unset value is -1 and not 0, so a call without arguments still gets its "found": 0.
  if (finding.expected != -1) {
    out += ", ";
    putkey(out, "expected");
    putnumber(out, finding.expected);
  }
  if (finding.found != -1) {
    out += ", ";
    putkey(out, "found");
    putnumber(out, finding.found);
  }
  out += ", ";
  putkey(out, "related");
  out += '[';
  // The array is written even without notes, as []. The index is needed to put the comma before
  // each note but the first.
  for (std::size_t i = 0; i < finding.related.size(); ++i) {
    const RelatedNote& note = finding.related[i];
    if (i != 0) out += ", ";
    out += '{';
    putplace(out, note.place, bytes);
    out += ", ";
    putkey(out, "message");
    putstring(out, note.message, bytes);
    out += '}';
  }
  out += ']';
  // Written only when it holds: a finding without this key has its strings copied as they were.
  if (bytes) out += ", \"latin1\": true";
  out += '}';
}

// "file": ..., "line": ... of a place of the verb index, which is always
// known.
void putlisted(std::string& out, const SourcePlace& place, bool latin1) {
  putkey(out, "file");
  putstring(out, place.path, latin1);
  out += ", ";
  putkey(out, "line");
  putnumber(out, place.line);
}

// Whether a listed verb's strings are written as Latin-1: when any of them
// is not UTF-8, as for a finding.
bool latin1(const ListedVerb& verb) {
  if (!validutf8(verb.name) || !validutf8(verb.place.path)) return true;
  for (const std::string& word : verb.words) {
    if (!validutf8(word)) return true;
  }
  for (const ListedAction& action : verb.actions) {
    if (!validutf8(action.name) || !validutf8(action.preposition) || !validutf8(action.place.path)) return true;
  }
  return false;
}

void putverb(std::string& out, const ListedVerb& verb) {
  const bool bytes = latin1(verb);
  out += '{';
  putkey(out, "name");
  putstring(out, verb.name, bytes);
  out += ", ";
  putlisted(out, verb.place, bytes);
  out += ", ";
  putkey(out, "words");
  out += '[';
  for (std::size_t i = 0; i < verb.words.size(); ++i) {
    if (i != 0) out += ", ";
    putstring(out, verb.words[i], bytes);
  }
  out += "], ";
  putkey(out, "actions");
  out += '[';
  for (std::size_t i = 0; i < verb.actions.size(); ++i) {
    const ListedAction& action = verb.actions[i];
    if (i != 0) out += ", ";
    out += '{';
    putkey(out, "kind");
    putstring(out, actionkeyword(action.kind), false);
    out += ", ";
    putkey(out, "name");
    putstring(out, action.name, bytes);
    out += ", ";
    putkey(out, "preposition");
    if (action.preposition.empty()) {
      out += "null";
    } else {
      putstring(out, action.preposition, bytes);
    }
    out += ", ";
    putkey(out, "disambigDobjFirst");
    out += action.kind == ActionKind::ioaction_dobj_first ? "true" : "false";
    out += ", ";
    putlisted(out, action.place, bytes);
    out += '}';
  }
  out += ']';
  if (bytes) out += ", \"latin1\": true";
  out += '}';
}

// A SARIF artifactLocation: relative to SRCROOT, or a file URI of its own for
// an absolute path.
// The file: URI of an absolute path, or "" for a relative one: a path from
// the root ("/games/x.t"), a drive letter's ("C:/games/x.t", whose colon
// stays) or a UNC name ("//server/share/x.t").
std::string fileuri(std::string_view path) {
  const bool drive = path.size() >= 2 && path[1] == ':' && is_letter(path[0]);
  if (drive) return "file:///" + std::string(path.substr(0, 2)) + uripath(path.substr(2));
  const std::string uri = uripath(path);
  if (uri.starts_with("//")) return "file:" + uri;
  if (uri.starts_with("/")) return "file://" + uri;
  return {};
}

void putartifact(std::string& out, std::string_view path) {
  const std::string absolute = fileuri(path);
  out += "{\"uri\": ";
  // An empty URI means that the path is relative. It is then given against SRCROOT, the base that
  // sariflog defines from the working directory.
  if (!absolute.empty()) {
    putstring(out, absolute, false);
  } else {
    const std::string uri = uripath(path);
    putstring(out, uri, false);
    out += ", \"uriBaseId\": \"SRCROOT\"";
  }
  out += '}';
}

// A SARIF physicalLocation; a line before the first is line 1.
void putphysical(std::string& out, std::string_view path, long line) {
  out += "{\"artifactLocation\": ";
  putartifact(out, path);
  out += ", \"region\": {\"startLine\": ";
  putnumber(out, line > 0 ? line : 1);
  out += "}}";
}

void putrule(std::string& out, FindingKind kind) {
  const KindRow& row = kindrow(kind);
  const RuleText& text = row.rule;
  out += "{\"id\": ";
  putstring(out, ruleid(kind), false);
  out += ", \"name\": ";
  putstring(out, text.name, false);
  out += ", \"shortDescription\": {\"text\": ";
  putstring(out, text.brief, false);
  out += "}, \"fullDescription\": {\"text\": ";
  putstring(out, text.full, false);
  out += "}, \"help\": {\"text\": ";
  putstring(out, text.mend, false);
  // Code scanning shows the markdown beside each alert: what the code
  // means, an example of the mistake and the fix.
  std::string markdown(text.full);
  if (!row.help.empty()) markdown.append("\n\n```\n").append(row.help).append("\n```");
  markdown.append("\n\n**To mend it:** ").append(text.mend);
  out += ", \"markdown\": ";
  putstring(out, markdown, false);
  out += "}, \"defaultConfiguration\": {\"level\": ";
  putstring(out, severityrow(row.severity).level, false);
  out += "}}";
}

void putresult(std::string& out, const RunRecord& run, const Finding& finding, std::size_t rule) {
  const bool bytes = latin1(finding);
  out += "{\"ruleId\": ";
  putstring(out, ruleid(finding.kind), false);
  out += ", \"ruleIndex\": ";
  putnumber(out, static_cast<long long>(rule));
  out += ", \"level\": ";
  putstring(out, severityrow(finding.severity).level, false);
  std::string message;
  if (finding.severity == Severity::fatal) message = "Fatal: ";
  message += finding.message;
  if (!finding.text.empty()) message.append(": ").append(finding.text);
  out += ", \"message\": {\"text\": ";
  putstring(out, message, bytes);
  // A finding of no place is put at the main file's first line: code
  // scanning services take no result without a location.
  out += "}, \"locations\": [{\"physicalLocation\": ";
  if (finding.place.known()) {
    putphysical(out, finding.place.path, finding.place.line);
  } else {
    putphysical(out, run.mainpath, 1);
  }
  out += "}]";
  if (!finding.related.empty()) {
    out += ", \"relatedLocations\": [";
    for (std::size_t i = 0; i < finding.related.size(); ++i) {
      const RelatedNote& note = finding.related[i];
      if (i != 0) out += ", ";
      out += "{\"id\": ";
      putnumber(out, static_cast<long long>(i + 1));
      if (note.place.known()) {
        out += ", \"physicalLocation\": ";
        putphysical(out, note.place.path, note.place.line);
      }
      out += ", \"message\": {\"text\": ";
      putstring(out, note.message, bytes);
      out += "}}";
    }
    out += ']';
  }
  if (finding.known != Finding::Known::no) {
    out += ", \"suppressions\": [{\"kind\": ";
    out += finding.known == Finding::Known::baseline ? "\"external\"" : "\"inSource\"";
    out += "}]";
  }
  if (bytes) out += ", \"properties\": {\"latin1\": true}";
  out += '}';
}

}  // namespace

// The lead byte settles how many bytes follow and which values the second may take; overlong
// forms, surrogates and values above U+10FFFF all show in that second byte. The bytes after it
// need only be continuation bytes. Empty text is valid.
bool validutf8(std::string_view text) {
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t more;
    // The usual range of a second byte; four lead bytes narrow it below. ED A0 80, for one, would
    // be the surrogate U+D800, and is turned down because 0xA0 is above the 0x9F set for 0xED.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0xC2) {
      return false;  // a continuation byte, or the lead of an overlong pair
    } else if (lead < 0xE0) {
      more = 1;
    } else if (lead < 0xF0) {
      more = 2;
      if (lead == 0xE0) low = 0xA0;   // overlong
      if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead < 0xF5) {
      more = 3;
      if (lead == 0xF0) low = 0x90;   // overlong
      if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
    } else {
      return false;
    }
    // This has to come before the read of text[i + 1]. If the text ends in E2 82, one byte is left
    // after the lead and two are needed, so it is not valid. The subtraction cannot wrap, as i is
    // below n.
    if (n - i - 1 < more) return false;
    const auto second = static_cast<unsigned char>(text[i + 1]);
    if (second < low || second > high) return false;
    // The second byte has had its test, so this begins at the third; a two-byte sequence makes no
    // turn of the loop.
    for (std::size_t k = 2; k <= more; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += more + 1;
  }
  return true;
}

// Works byte by byte and assumes no encoding. A slash stays a separator and a backslash becomes
// one, while a percent sign is escaped like any other byte: "my games\50%.t" gives
// "my%20games/50%25.t". A path already escaped would be escaped again, so it is to be called once
// for each path.
std::string uripath(std::string_view path) {
  std::string uri;
  uri.reserve(path.size());
  for (const char c : path) {
    if (is_alnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      uri += c;
    } else if (c == '\\') {
      uri += '/';
    } else {
      const auto byte = static_cast<unsigned char>(c);
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 0xF];
    }
  }
  return uri;
}

std::string jsondocument(const RunRecord& run) {
  std::string out;
  out += "{\n  \"schema\": ";
  putnumber(out, kJsonSchema);
  out += ",\n  \"paldrune\": ";
  putstring(out, kVersion, false);
  out += ",\n  \"reading\": ";
  putword(out, run.reading);
  if (run.verbs.has_value()) {
    out += ",\n  \"verbs\": [";
    for (std::size_t i = 0; i < run.verbs->size(); ++i) {
      out += i == 0 ? "\n    " : ",\n    ";
      putverb(out, (*run.verbs)[i]);
    }
    out += run.verbs->empty() ? "]" : "\n  ]";
  }
  out += ",\n  \"findings\": [";
  for (std::size_t i = 0; i < run.findings.size(); ++i) {
    out += i == 0 ? "\n    " : ",\n    ";
    putfinding(out, run.findings[i]);
  }
  out += run.findings.empty() ? "],\n" : "\n  ],\n";
  out += "  \"statistics\": ";
  if (run.has_statistics) {
    const Statistics& s = run.statistics;
    out += "{\"verbs\": ";
    putnumber(out, s.verbs);
    out += ", \"verb_names\": ";
    putnumber(out, s.names);
    out += ", \"verb_actions\": ";
    putnumber(out, s.actions);
    out += ", \"verb_calls\": ";
    putnumber(out, s.calls);
    out += ", \"errors\": ";
    putnumber(out, s.errors);
    out += ", \"known\": ";
    putnumber(out, s.known >= 0 ? s.known : 0);
    out += ", \"ignored\": ";
    putnumber(out, s.ignored >= 0 ? s.ignored : 0);
    out += ", \"warnings\": ";
    putnumber(out, s.warnings);
    out += ", \"library_warnings\": ";
    putnumber(out, s.librarywarnings);
    out += '}';
  } else {
    out += "null";
  }
  out += ",\n  \"status\": ";
  putnumber(out, run.status);
  out += "\n}\n";
  return out;
}

std::string sariflog(const RunRecord& run) {
  // The rules in the order the results first use them.
  std::vector<FindingKind> rules;
  std::vector<std::size_t> index;
  index.reserve(run.findings.size());
  for (const Finding& finding : run.findings) {
    std::size_t r = 0;
    while (r < rules.size() && rules[r] != finding.kind) ++r;
    if (r == rules.size()) rules.push_back(finding.kind);
    index.push_back(r);
  }

  std::string out;
  out += "{\n";
  out += "  \"$schema\": \"https://json.schemastore.org/sarif-2.1.0.json\",\n";
  out += "  \"version\": \"2.1.0\",\n";
  out += "  \"runs\": [\n    {\n";
  out += "      \"tool\": {\n        \"driver\": {\n";
  out += "          \"name\": \"paldrune\",\n";
  out += "          \"version\": ";
  putstring(out, kVersion, false);
  out += ",\n          \"rules\": [";
  for (std::size_t r = 0; r < rules.size(); ++r) {
    out += r == 0 ? "\n            " : ",\n            ";
    putrule(out, rules[r]);
  }
  out += rules.empty() ? "]\n" : "\n          ]\n";
  out += "        }\n      },\n";
  if (!run.workdir.empty()) {
    std::string root = fileuri(run.workdir);
    if (!root.ends_with('/')) root += '/';
    out += "      \"originalUriBaseIds\": {\"SRCROOT\": {\"uri\": ";
    putstring(out, root, false);
    out += "}},\n";
  }
  out += "      \"columnKind\": \"utf16CodeUnits\",\n";
  out += "      \"invocations\": [{\"executionSuccessful\": ";
  out += run.status == 0 || run.status == 2 ? "true" : "false";
  out += ", \"exitCode\": ";
  putnumber(out, run.status);
  out += "}],\n";
  out += "      \"results\": [";
  for (std::size_t i = 0; i < run.findings.size(); ++i) {
    out += i == 0 ? "\n        " : ",\n        ";
    putresult(out, run, run.findings[i], index[i]);
  }
  out += run.findings.empty() ? "]\n" : "\n      ]\n";
  out += "    }\n  ]\n}\n";
  return out;
}

}  // namespace paldrune
