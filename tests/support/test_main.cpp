#include <gtest/gtest.h>

#include <QApplication>
#include <cstring>
#include <optional>

namespace {

bool lists_tests(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--gtest_list_tests") == 0) return true;
  return false;
}

}  // namespace

// The test programs of the layers with widgets get an application object, so
// widget tests and plain tests share one entry point; QT_QPA_PLATFORM=offscreen
// keeps it off screen. It exists before the tests are registered, since some
// tables of cases ask it for texts. Listing the tests (as CTest does to
// register them) needs none, and so no display.
int main(int argc, char** argv) {
  std::optional<QApplication> app;
  if (!lists_tests(argc, argv)) app.emplace(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
