#pragma once
// A FIFO at a name in the current folder, for the tests that no open waits on
// one. Should an open wait after all, the FIFO's other end is opened after a
// few seconds, which lets it go on, and the wait is recorded: the test then
// fails instead of hanging.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

class Fifo {
 public:
  explicit Fifo(const std::string& name)
      : path_((std::filesystem::current_path() / name).string()) {
    if (::mkfifo(path_.c_str(), 0644) != 0) ADD_FAILURE() << "cannot make the FIFO " << path_;
    watchdog_ = std::thread([this] { watch(); });
  }
  ~Fifo() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    woken_.notify_all();
    watchdog_.join();
  }
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;

  // True when something waited on the FIFO long enough to be released.
  bool waited_on() const { return waited_on_; }

 private:
  void watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!woken_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) {
      waited_on_ = true;
      // Both ends at once never waits, and releases an open waiting for
      // either; a read that follows meets the end once it is closed.
      const int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    }
  }

  std::string path_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  std::atomic<bool> waited_on_{false};
  std::thread watchdog_;
};
