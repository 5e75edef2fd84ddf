#include "run/passes.h"

#include <cstring>
#include <string>

#include "report/complaints.h"
#include "report/errors.h"
#include "scan/chars.h"
#include "verbs/definitions.h"

namespace paldrune {

namespace {

[[noreturn]] void notinterpreted(Run& run, const char* line) {
  paldrune::notinterpreted(run.out, run.at, line);
}

// Stops the run when the file table has no room for one more entry.
void roomforentry(Run& run) {
  if (run.files.size() >= kMaxFiles) toomanyincludes(run.out, run.at);
}

// Appends the file named by `name` (upper-cased) and `written` (as it stood in
// the line) to the file table, after the loop and size checks.
void appendinclude(Run& run, std::string name, std::string written) {
  for (long f = run.at.file; f >= 0; f = run.files[f].includer) {
    if (run.files.name(f) == name) {
      includesitself(run.out, run.at, name);
    }
  }
  roomforentry(run);
  run.addentry(std::move(name), std::move(written), run.at.file);
}

// Reading includes in place: the file of an include directive, named by
// `name` (upper-cased) and `written`, is read next, unless this pass has
// read it already (by its name, or as the same file on disk).
void includeinplace(Run& run, std::string name, std::string written) {
  const auto named = run.named.find(name);
  long entry = named != run.named.end() ? named->second : -1;
  const auto readnow = [&run](long e) { return run.files[e].readin == run.phase; };
  if (entry >= 0 && readnow(entry)) return;
  Located located = run.withdescriptors([&] { return locateentry(written, name, run.includes, &run.folders, run.out.findings != nullptr); });
  if (located.error != 0) cannotopen(run, name, run.files.place(run.at), located.error, located.tried);
  if (located.id.known) {
    const auto same = run.ondisk.find(located.id);
    if (same != run.ondisk.end()) {
      if (readnow(same->second)) return;
      if (entry < 0) entry = same->second;
    }
  }
  if (entry < 0) {
    roomforentry(run);
    entry = run.addentry(std::move(name), std::move(written), run.at.file);
  }
  FileEntry& source = run.files[entry];
  source.readin = run.phase;
  source.located = std::move(located.path);
  if (located.id.known) run.ondisk.emplace(located.id, entry);
  run.pending = entry;
}

// An include directive: its file is appended to the file table, or read in
// place; every other directive is passed over. The directive is read from a
// copy of the line whose case is changed as it is read: lower case from the
// directive's word on, then upper case from the file's name on. A fatal
// message shows that copy.
void includedirective(Run& run, const char* line) {
  const Rules& rules = *run.rules;
  const std::string_view written = line;  // as the line stands
  std::string read(written);
  std::size_t p = 1;
  while (rules.blank.has(read[p])) ++p;
  for (std::size_t q = p; q < read.size(); ++q) read[q] = to_lower(read[q]);
  if (!begins(read.c_str() + p, rules.include)) return;
  p += rules.include.size();
  while (p < read.size() && rules.include_skips.has(read[p])) ++p;
  if (p == read.size()) notinterpreted(run, read.c_str());
  for (std::size_t q = p; q < read.size(); ++q) read[q] = to_upper(read[q]);
  // The name's end is searched from its second character on.
  std::size_t end = p + 1;
  while (end < read.size() && !rules.include_ends.has(read[end])) ++end;
  if (end >= read.size()) notinterpreted(run, read.c_str());
  const std::size_t length = end - p;
  if (rules.includes_in_place) {
    includeinplace(run, read.substr(p, length), std::string(written.substr(p, length)));
  } else {
    appendinclude(run, read.substr(p, length), std::string(written.substr(p, length)));
  }
}

}  // namespace

void cannotopen(Run& run, const std::string& name, const SourcePlace& directive, int error,
                const std::vector<std::string>& tried) {
  paldrune::cannotopen(run.out, name, directive, tried);
  if (error != 0 && run.complaints != nullptr) complaints::openerror(*run.complaints, name, error);
  throw FatalExit{1};
}

void DefinitionPass::directive(const char* line, long linenum) {
  at(linenum);
  if (run_.feed && conditionals_.reading()) run_.feed->directive(line);
  if (conditional(line)) return;
  includedirective(run_, line);
  if (run_.pending >= 0) scan->suspend();
}

void CallPass::directive(const char* line, long linenum) {
  at(linenum);
  if (cuts_ != nullptr) {
    // The include directives that read no file read none in the run
    // either; the file's conditionals are its own.
    if (cuts_->cut(linenum)) {
      scan->suspend();
    } else {
      conditional(line);
    }
    return;
  }
  if (conditional(line) || !run_.rules->includes_in_place) return;
  includedirective(run_, line);
  if (run_.pending >= 0) scan->suspend();
}

void DefinitionPass::header(const char* line, long j, long linenum) {
  at(linenum);
  const long verb = headertest(c_, line, j);
  if (verb >= 0) run_.verb = verb;
}

bool DefinitionPass::keyword(const KeywordRule& k, const char* line, long j, long linenum) {
  at(linenum);
  const Rules& rules = *run_.rules;
  const KeywordRule* rule = &k;
  const char* text = line + j;
  // "replace" and a blank before a keyword are passed over, each time they
  // stand there; the rest of any other line that begins so is followed on.
  while (rule->what == Definition::replace) {
    const char* p = text + rule->text.size();
    if (!rules.blank.has(*p)) return true;
    while (rules.blank.has(*p)) ++p;
    rule = keywordat(rules, p);
    if (rule == nullptr) return true;
    text = p;
    if (rule->what == Definition::verbnames) run_.table.discardnames(run_.verb);
  }
  switch (rule->what) {
    case Definition::verbnames:
      verbnames(c_, run_.verb, text);
      return true;  // the rest of the line is still followed
    case Definition::action:
      actionmethod(c_, run_.verb, text);
      return false;
    case Definition::doaction:
      verbaction(c_, run_.verb, ActionKind::doaction, text);
      return false;
    case Definition::ioaction:
      verbaction(c_, run_.verb, ActionKind::ioaction, text);
      return false;
    case Definition::modify:
      return !modifyverb(c_, run_.verb, text + rule->text.size());
    case Definition::replace:
      break;
  }
  return false;
}

}  // namespace paldrune
