// libFuzzer target for the scanner alone: both engines over the input, held
// in memory, in both readings and both passes, with a reader of each
// reading's piece length. No file is written and no check is run, so the
// fuzzer gets many more inputs a second than a whole check allows; any
// difference between the engines' events is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "scan/scanner.h"
#include "tests/recorder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const paldrune::Rules* rules : {&paldrune::kClassic, &paldrune::kCompiler}) {
    const std::string portable = paldrune::bothpasses(text, paldrune::Engine::portable, *rules);
    if (!paldrune::hasengine(paldrune::Engine::blockmaps)) continue;
    const std::string blockmaps = paldrune::bothpasses(text, paldrune::Engine::blockmaps, *rules);
    if (portable != blockmaps) {
      std::fprintf(stderr, "the scanning engines give different events%s\n--- portable:\n%s--- blockmaps:\n%s",
                   rules == &paldrune::kClassic ? "" : " in the compiler reading", portable.c_str(), blockmaps.c_str());
      std::abort();
    }
  }
  return 0;
}
