#include "report/baseline.h"

#include "report/kinds.h"

namespace paldrune {

bool baselined(const Finding& finding) {
  return finding.severity == Severity::error && finding.kind != FindingKind::fatal &&
         finding.kind != FindingKind::write_error;
}

std::string baselineline(const Finding& f) {
  std::string line = f.place.known() ? f.place.path : std::string("paldrune");
  line.append(": ").append(severityword(f.severity)).append(": ").append(f.message);
  if (!f.text.empty()) line.append(": ").append(f.text);
  return line;
}

void Baseline::read(std::string_view text) {
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) ++lines_[std::string(line)];
  }
}

bool Baseline::take(const std::string& line) {
  const auto it = lines_.find(line);
  if (it == lines_.end() || it->second == 0) return false;
  --it->second;
  return true;
}

long Baseline::unmatched() const {
  long n = 0;
  for (const auto& [line, left] : lines_) n += left;
  return n;
}

void KnownFilter::finding(const Finding& f) {
  Finding::Known known = f.known;  // a suppression comment's mark
  // The line is made only where a baseline is read or written.
  if (baselined(f) && (gather_ || baseline_ != nullptr)) {
    const std::string line = baselineline(f);
    if (gather_) gathered_.append(line).append("\n");
    if (known == Finding::Known::no && baseline_ != nullptr && baseline_->take(line)) known = Finding::Known::baseline;
  }
  if (known == Finding::Known::no) {
    inner_.finding(f);
    return;
  }
  if (f.severity == Severity::error) ++known_;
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
  s.known = baseline_ != nullptr || known_ > 0 ? known_ : -1;
  inner_.statistics(s);
}

}  // namespace paldrune
