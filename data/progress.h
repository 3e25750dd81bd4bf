#pragma once
// What the long file tasks need of the progress window; the window implements
// it and tests fake it.
#include <string>

class Progress {
 public:
  virtual ~Progress() = default;
  // Sets the caption, shows the window and makes its bar smooth.
  virtual void begin(const std::string& caption) = 0;
  // The percentage done, 0 to 100.
  virtual void set_position(int percent) = 0;
  // Closes (hides) the window.
  virtual void end() = 0;
};

// Progress that shows nothing: for tasks run where no window may be on view.
class SilentProgress final : public Progress {
 public:
  void begin(const std::string&) override {}
  void set_position(int) override {}
  void end() override {}
};
