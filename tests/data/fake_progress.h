#pragma once
// A progress window that records what the long tasks do with it.
#include <string>
#include <vector>

#include "data/progress.h"

class FakeProgress : public Progress {
 public:
  void begin(const std::string& text) override {
    caption = text;
    shown = true;
    events.push_back("begin " + text);
  }
  void set_position(int percent) override {
    position = percent;
    events.push_back("at " + std::to_string(percent));
  }
  void end() override {
    shown = false;
    events.push_back("end");
  }

  // Only the positions, in order.
  std::vector<int> positions() const {
    std::vector<int> result;
    for (const std::string& e : events)
      if (e.rfind("at ", 0) == 0) result.push_back(std::stoi(e.substr(3)));
    return result;
  }

  std::vector<std::string> events;
  std::string caption;
  bool shown = false;
  int position = 0;
};
