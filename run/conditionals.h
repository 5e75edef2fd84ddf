// The preprocessor's conditionals as the compiler reading obeys them:
// #define and #undef, #ifdef and #ifndef, #else and #endif.
#ifndef PALDRUNE_RUN_CONDITIONALS_H
#define PALDRUNE_RUN_CONDITIONALS_H

#include <set>
#include <string>
#include <vector>

#include "scan/rules.h"

namespace paldrune {

// The open conditionals of one file, over the names defined in the pass.
class Conditionals {
 public:
  enum class Directive { other, define, undef, ifdef, ifndef, otherwise, endif };

  explicit Conditionals(std::set<std::string>& defined) : defined_(defined) {}

  // Takes the directive line `line` (from its '#'): a define or undef
  // changes the names while the lines are read, a conditional opens,
  // turns or closes. Returns which directive it was; an #else or #endif with
  // no open conditional is passed over like any other directive.
  Directive directive(const Rules& rules, const char* line);

  // True while no open conditional is false: the lines are read.
  bool reading() const { return open_.empty() || (open_.back().outer && open_.back().value); }

 private:
  struct Open {
    bool outer;  // the lines around it were read
    bool value;
  };
  std::set<std::string>& defined_;
  std::vector<Open> open_;
};

}  // namespace paldrune

#endif
