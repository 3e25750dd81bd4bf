#include <gtest/gtest.h>

#include <QApplication>

// The test programs of the layers with widgets get an application object, so
// widget tests and plain tests share one entry point; QT_QPA_PLATFORM=offscreen
// keeps it off screen.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
