/*
 * Turns findings into one-line texts, matches them against the lines of an earlier run, and
 * filters the findings of the current run by the result. The lines read are grouped by text, and
 * each match uses up one occurrence, so read() has to come before the findings, and the unmatched
 * lines mean something only after them. The filter settles a finding's known mark first, then
 * drops it, passes it on or only counts it, and puts its totals into the statistics it hands on.
 */
#include "report/baseline.h"

#include <algorithm>

#include "report/kinds.h"

namespace paldrune {

bool baselined(const Finding& finding) {
  return (finding.severity == Severity::error || finding.severity == Severity::warning) &&
         !kindrow(finding.kind).neverknown;
}

std::string baselineline(const Finding& f) {
  // A finding with no place still gets a non-empty path part, which isbaselineline() demands when
  // the line is read back.
  std::string line = f.place.known() ? f.place.path : std::string("paldrune");
  line.append(": ").append(severityword(f.severity)).append(": ").append(f.message);
  if (!f.text.empty()) line.append(": ").append(f.text);
  return line;
}

bool isbaselineline(std::string_view line) {
  if (line.find('\0') != std::string_view::npos) return false;
  for (const std::string_view severity : {std::string_view(": error: "), std::string_view(": warning: ")}) {
    // The path may hold ": " itself: any place where the severity stands
    // with a path before it and a text after it will do.
    for (std::size_t at = line.find(severity, 1); at != std::string_view::npos; at = line.find(severity, at + 1)) {
      // "a.t: error: " fails here: the match at 3 plus 9 characters reaches the length, 12, so no
      // text follows.
      if (at + severity.size() < line.size()) return true;
    }
  }
  return false;
}

long Baseline::read(std::string_view text) {
  long number = 0;
  long bad = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Without the npos case, end + 1 would wrap to 0 and a last line with no line feed would be
    // read for ever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
    if (!isbaselineline(line)) {
      if (bad == 0) bad = number;
      continue;
    }
    lines_[std::string(line)].numbers.push_back(number);
  }
  return bad;
}

bool Baseline::take(const std::string& line) {
  const auto it = lines_.find(line);
  if (it == lines_.end() || it->second.taken == it->second.numbers.size()) return false;
  ++it->second.taken;
  return true;
}

long Baseline::unmatched() const {
  long n = 0;
  for (const auto& [line, same] : lines_) n += static_cast<long>(same.numbers.size() - same.taken);
  return n;
}

std::vector<Baseline::Line> Baseline::unmatchedlines(std::size_t most) const {
  std::vector<Line> left;
  for (const auto& [line, same] : lines_) {
    for (std::size_t i = same.taken; i < same.numbers.size(); ++i) left.push_back(Line{same.numbers[i], line});
  }
  // The map runs in text order, so the sort must come before the cut to `most`.
  std::sort(left.begin(), left.end(), [](const Line& a, const Line& b) { return a.number < b.number; });
  if (left.size() > most) left.resize(most);
  return left;
}

void KnownFilter::finding(const Finding& f) {
  Finding::Known known = f.known;  // a suppression comment's mark
  // The line is made only where a baseline is read or written.
  if (baselined(f) && (gather_ || baseline_ != nullptr)) {
    const std::string line = baselineline(f);
    if (gather_) gathered_.append(line).append("\n");
    // take() uses a line up, so it is asked last: a finding that a comment already marks leaves
    // its baseline line unmatched.
    if (known == Finding::Known::no && baseline_ != nullptr && baseline_->take(line)) known = Finding::Known::baseline;
  }
  const auto kind = static_cast<std::size_t>(f.kind);
  // A kind beyond the end of `dropped_` is kept.
  if (dropping_ && kind < dropped_.size() && dropped_[kind] && !kindrow(f.kind).neverknown) {
    if (f.severity == Severity::error) ++ignored_;
    if (f.severity == Severity::warning) ++ignoredwarnings_;
    if (f.severity != Severity::error && f.severity != Severity::warning) ++ignorednotes_;
    return;
  }
  if (known == Finding::Known::no) {
    inner_.finding(f);
    return;
  }
  if (f.severity == Severity::error) ++known_;
  if (f.severity == Severity::warning) ++knownwarnings_;
  if (!keepknown_) return;
  if (known == f.known) {
    inner_.finding(f);
    return;
  }
  Finding marked = f;
  marked.known = known;
  inner_.finding(marked);
}

void KnownFilter::statistics(const Statistics& statistics) {
  Statistics s = statistics;
  // The count is told only when something could make findings known.
  const long known = known_ + knownwarnings_;
  // With a baseline, a count of 0 is still told; -1 stands for no count.
  s.known = baseline_ != nullptr || known > 0 ? known : -1;
  s.ignored = dropping_ ? ignored_ + ignoredwarnings_ + ignorednotes_ : -1;
  inner_.statistics(s);
}

}  // namespace paldrune
