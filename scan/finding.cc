/*
 * Maps a finding's kind and severity to fixed words; the views returned point at string literals,
 * so they stay valid for the whole run.
 */
#include "scan/finding.h"

namespace paldrune {

std::string_view findingcode(FindingKind kind) {
  switch (kind) {
    case FindingKind::definition_syntax: return "definition-syntax";
    case FindingKind::definition_name: return "definition-name";
    case FindingKind::call_syntax: return "call-syntax";
    case FindingKind::call_name: return "call-name";
    case FindingKind::too_many_arguments: return "too-many-arguments";
    case FindingKind::too_few_arguments: return "too-few-arguments";
    case FindingKind::io_form: return "io-form";
    case FindingKind::wrong_case: return "wrong-case";
    case FindingKind::duplicate_verb_name: return "duplicate-verb-name";
    case FindingKind::shared_action: return "shared-action";
    case FindingKind::fatal: return "fatal";
    case FindingKind::write_error: return "write-error";
    case FindingKind::none: break;
  }
  // Reached by none and by a number that names no kind, such as 7 cast to FindingKind.
  return "";
}

std::string_view severityword(Severity severity) {
  switch (severity) {
    case Severity::error: return "error";
    case Severity::note: return "note";
    case Severity::fatal: return "fatal error";
  }
  // Each named severity has returned above; only a cast value outside the enum, such as 3, gets
  // here.
  return "";
}

}  // namespace paldrune
