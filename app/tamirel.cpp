#include "app/tamirel.h"

#include <QApplication>

int run_tamirel(int argc, char** argv) {
  QApplication application(argc, argv);
  return 0;
}
