// The reading of objects: the text that the definition pass of the compiler
// reading reads, as TADS 2 tokens, made into the game's objects (model.h).
// It is handed the text runs of the scan (ScanEvents::text), file by file as
// the files are read in place, and reads its own strings and comments, in
// which the text between << and >> of a double-quoted string is code.
#ifndef PALDRUNE_OBJECTS_READER_H
#define PALDRUNE_OBJECTS_READER_H

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "objects/model.h"
#include "scan/scanner.h"

namespace paldrune::objects {

class Reader {
 public:
  explicit Reader(Model& model) : model_(model) {}

  // An object-like macro whose value is one identifier: NAME stands for it
  // wherever it stands as an identifier (-D NAME=VALUE, #define NAME VALUE).
  // A value that is no identifier undefines NAME for the reading.
  void define(std::string_view name, std::string_view value);
  // A directive line that was read (not passed over): #define and #undef.
  void directive(const char* line);

  // The reading of file entry `entry` begins and ends; files nest as they
  // are included in place.
  void beginfile(long entry);
  void endfile();
  // A run of the file's bytes, as the scan hands it.
  void text(const char* bytes, std::size_t n, TextKind kind);

 private:
  enum class Lex : std::uint8_t { code, comment, dstring, sstring };
  struct FileState {
    long entry = 0;
    long line = 1;        // of countfrom
    Lex lex = Lex::code;
    bool embed = false;   // code between << and >> of a double-quoted string
    std::string carry;    // the start of a line that a run cut
  };

  // Reads whole lines [p, e), of which only the last may lack its line feed.
  void lines(const char* p, const char* e);
  long lineat(const char* at);
  void counttill(const char* e);

  // The tokens, as the parser takes them.
  enum class Tok : std::uint8_t { ident, number, dstring, sstring, punct, embedopen, embedclose };
  void token(Tok tok, std::string_view text, const char* at);
  void take(Tok tok, std::string_view text, const char* at);
  void ident(std::string_view name, const char* at);
  void punct(std::string_view op, const char* at);
  void notuse(std::string_view name);
  void use(std::string_view name);
  void bodytoken(Tok tok, std::string_view text, const char* at, bool dot);
  void value(Tok tok, std::string_view text);
  void startproperty(bool redirect);
  void endproperty();
  void endobject();
  void beginobject(std::string_view name, Place place, bool modify, bool replace);
  void addsuper(std::string_view name);

  Model& model_;
  // The renames: each name's value ("" once undefined), and the lengths of
  // the names that have one, so that most identifiers are passed by one test.
  NameIds renamekeys_;
  std::vector<std::string> renamevalues_;
  std::uint64_t renamelengths_ = 0;
  bool deeprenames_ = false;  // a rename makes a word matter deep in a value
  bool mayrename(std::size_t length) const { return ((renamelengths_ >> std::min<std::size_t>(length, 63)) & 1) != 0; }
  std::vector<FileState> files_;
  FileState* file_ = nullptr;
  const char* countfrom_ = nullptr;  // the lines before this are counted
  std::string sbuf_;                 // the single-quoted string being read

  // The parser.
  enum class Stmt : std::uint8_t {
    idle,       // between top-level statements
    named,      // NAME read: ':' makes it a definition
    modname,    // after modify: the name
    colon,      // after NAME ':'
    supers,     // after a superclass: ',' or the body
    supername,  // after ',': a superclass
    body,       // the object's body
    function,   // after "function": its ( ) and { } or ;
    skip,       // another statement, to its ';' at depth 0
  };
  Stmt stmt_ = Stmt::idle;
  bool isclass_ = false;
  bool replace_ = false;
  bool modify_ = false;
  std::string name_;
  Place nameplace_;
  long object_ = -1;  // the object whose body is read
  int depth_ = 0;     // of ( [ { and << in the body or statement
  bool afterdot_ = false;  // the last token was '.' or '&'
  bool afternew_ = false;  // the last token was "new"
  bool deep_ = false;      // only brackets, handler names and "new" matter
  bool verifying_ = false; // and in a verification's block, its strings and some words
  // A property candidate at depth 0 of a body: an identifier, and whether
  // its ( ) list has been read.
  enum class Cand : std::uint8_t { none, ident, args, inargs };
  Cand cand_ = Cand::none;
  std::string candname_;
  Place candplace_;
  const char* candat_ = nullptr;  // where it stands, while its line is not counted
  Place candplace();              // its place, its line counted now
  std::string candarg_;  // the first single-quoted string in its list
  // The property whose value is read.
  enum class Prop : std::uint8_t { none, handler, synonym, action, other };
  Prop prop_ = Prop::none;
  std::string propname_;  // of any property: uses in its own method do not count
  bool propverify_ = false;  // a verDo or verIo method: its words are looked at
  bool valueseen_ = false;   // the value's first token has been taken
  ValueKind value_ = ValueKind::other;
  int valuedepth_ = 0;        // a method's block ends where depth_ comes back to this
  bool printed_ = false;      // the block holds a double-quoted string
  bool controlled_ = false;   // and a word that may let it pass
  // The property, synonym or action whose value is read, its names as
  // written until it is kept.
  Property pending_;
  std::string pendingname_;
  Synonym synonym_;
  std::string synonymtarget_;
  std::vector<std::string> synonymsources_;
  FoundAction action_;
  std::string actionname_;
};

}  // namespace paldrune::objects

#endif
