/*
 * Passes Qt's writes on to a safe save, turning an exception into the -1 that QIODevice expects
 * and holding it in failure_ until check(), finish() or replace() rethrows it.
 */
#include "platform/report/safe_file_device.h"

#include <string_view>

namespace report {

SafeFileDevice::SafeFileDevice(const std::string& name) : file_(name) {
  QIODevice::open(QIODevice::WriteOnly);
}

void SafeFileDevice::check() const {
  if (failure_) std::rethrow_exception(failure_);
}

void SafeFileDevice::finish() {
  check();
  file_.finish();
}

void SafeFileDevice::replace() {
  check();
  file_.replace();
}

qint64 SafeFileDevice::readData(char*, qint64) { return -1; }

qint64 SafeFileDevice::writeData(const char* data, qint64 size) {
  if (failure_) return -1;
  try {
    file_.write(std::string_view(data, static_cast<std::size_t>(size)));
    return size;
  } catch (const std::exception& error) {
    // Keeps the exception object itself, so an EInOutError is rethrown with its code and not just
    // its text.
    failure_ = std::current_exception();
    setErrorString(QString::fromLocal8Bit(error.what()));
    return -1;
  }
}

}  // namespace report
