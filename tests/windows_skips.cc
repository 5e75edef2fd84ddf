// The unit tests that the Windows build leaves out, each skipped with its
// reason, so that a run under wine lists them.
#include <gtest/gtest.h>

namespace {

TEST(GrowingInput, ReaderStopsAtTheSizeWhenOpened) {
  GTEST_SKIP() << "it writes to the file being read through a second POSIX descriptor while the reader waits";
}

TEST(Channel, StopsAfterAWriteThatWroteAPart) {
  GTEST_SKIP() << "it fills a pipe through a non-blocking POSIX descriptor, so that a write takes only a part";
}

TEST(OpenEntry, NoDescriptorLeft) {
  GTEST_SKIP() << "it sets RLIMIT_NOFILE, which Windows has not";
}

}  // namespace
