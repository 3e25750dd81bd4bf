#pragma once
// A write-only QIODevice over a safe save, so that Qt's writers stream into
// the new file as they go instead of into memory. Qt's PDF writer looks at no
// write's result: the device keeps the first failure, refuses every write
// after it, and raises it at check() and at the commit's halves.
#include <QIODevice>
#include <exception>
#include <string>

#include "platform/rtl/safe_file.h"

namespace report {

class SafeFileDevice final : public QIODevice {
 public:
  // Creates the new file beside `name` and opens the device for writing; a
  // failure raises EInOutError and changes nothing.
  explicit SafeFileDevice(const std::string& name);

  // Raises the write failure kept, if any.
  void check() const;
  // The safe save's commit in its two halves, each after check(): the slow
  // one (flush, sync, close), which touches nothing but the new file and so
  // may run on another thread, and the rename over the old file. A failure
  // raises EInOutError and leaves the old file as it was; unless both
  // succeeded, the new file goes with the device.
  void finish();
  void replace();

  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char* data, qint64 max_size) override;
  qint64 writeData(const char* data, qint64 size) override;

 private:
  rtl::SafeFile file_;
  std::exception_ptr failure_;
};

}  // namespace report
