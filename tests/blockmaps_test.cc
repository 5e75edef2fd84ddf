// The two sweeps of a read block, SSE2 and AVX2, give the same maps: every
// word the engine reads, for both passes and both readings, over blocks of
// random text rich in the bytes that matter, of sizes around the words'
// edges.
#include "scan/blockmaps.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "scan/linereader.h"

namespace paldrune {
namespace {

using namespace std::string_literals;

#ifdef __SSE2__
TEST(BlockMaps, SweepsAgree) {
  if (!hassweep(Sweeps::avx2)) GTEST_SKIP() << "this processor has no AVX2";
  const std::string alphabet = "\"'\\/*#:; \t\nvVerDoIiaction=(),x\0\x1a"s;
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    const std::size_t size = round < 130 ? static_cast<std::size_t>(round) : random() % 5000;
    std::string text;
    for (std::size_t i = 0; i < size; ++i) text += alphabet[random() % alphabet.size()];
    if (round % 7 == 0) text += std::string(300, 'x');  // a line cut into pieces
    LineReader reader(text);
    while (reader.fill()) {
      for (const Rules* rules : {&kClassic, &kCompiler}) {
        for (const bool calls : {false, true}) {
          auto a = std::make_unique<BlockMaps>();
          auto b = std::make_unique<BlockMaps>();
          const auto map = [&](BlockMaps& maps, Sweeps with) {
            if (rules == &kClassic) {
              mapblock<kClassic>(reader.text(), reader.whole(), reader.ends(), calls, maps, with);
            } else {
              mapblock<kCompiler>(reader.text(), reader.whole(), reader.ends(), calls, maps, with);
            }
          };
          map(*a, Sweeps::sse2);
          map(*b, Sweeps::avx2);
          const std::size_t words = (reader.whole() + 63) / 64 + 2;
          const std::string title = std::to_string(round) + (calls ? " calls" : " definitions") +
                                    (rules == &kClassic ? "" : " (compiler reading)");
          EXPECT_EQ(std::memcmp(a->code, b->code, words * 8), 0) << title;
          EXPECT_EQ(std::memcmp(a->quotes, b->quotes, words * 8), 0) << title;
          EXPECT_EQ(std::memcmp(a->closes, b->closes, words * 8), 0) << title;
          if (rules->squote != '\0') {
            EXPECT_EQ(std::memcmp(a->squotes, b->squotes, words * 8), 0) << title;
          }
          if (calls) {
            EXPECT_EQ(std::memcmp(a->prefixes, b->prefixes, words * 8), 0) << title;
          } else {
            EXPECT_EQ(std::memcmp(a->firsts, b->firsts, words * 8), 0) << title;
          }
          EXPECT_EQ(a->nuls, b->nuls) << title;
        }
      }
    }
  }
}
#endif

}  // namespace
}  // namespace paldrune
