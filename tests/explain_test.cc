// --explain CODE for every code of the table of kinds: what it says comes
// from the code's row, and the codes of the parser's methods tell which
// methods it calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "report/kinds.h"
#include "report/usage.h"

namespace {

TEST(Explain, EveryCodeFromItsRow) {
  for (const paldrune::KindRow& row : paldrune::kKinds) {
    if (row.code.empty()) continue;
    SCOPED_TRACE(row.code);
    const std::string text = paldrune::explaintext(row.kind);
    EXPECT_EQ(text.rfind(std::string(row.code) + " (", 0), 0u) << text;
    EXPECT_NE(text.find(row.rule.brief), std::string::npos) << text;
    EXPECT_NE(text.find("\nTo mend it:\n"), std::string::npos) << text;
    // Every code has an example of the mistake, indented as code.
    EXPECT_FALSE(row.help.empty());
    EXPECT_NE(text.find("For example:\n\n    "), std::string::npos) << text;
    // The text as one line, wherever it was broken.
    std::string flat = text;
    std::replace(flat.begin(), flat.end(), '\n', ' ');
    const bool methods = flat.find("on the indirect object, and never doX") != std::string::npos;
    EXPECT_EQ(methods, row.background != paldrune::Background::none) << text;
    EXPECT_EQ(flat.find("unless --all-files is given") != std::string::npos, row.background == paldrune::Background::handlers)
        << text;
  }
}

TEST(Explain, CodesListsEveryCodeOnce) {
  const std::string codes = paldrune::codestext();
  std::size_t lines = 0;
  for (const paldrune::KindRow& row : paldrune::kKinds) {
    if (row.code.empty()) continue;
    ++lines;
    const std::string line = std::string(row.code) + std::string(20 - row.code.size(), ' ') + std::string(row.rule.brief) + "\n";
    EXPECT_NE(codes.find(line), std::string::npos) << row.code;
  }
  EXPECT_EQ(static_cast<std::size_t>(std::count(codes.begin(), codes.end(), '\n')), lines);
}

}  // namespace
