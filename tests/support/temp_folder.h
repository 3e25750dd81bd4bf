#pragma once
// A fresh temporary folder that is the current directory for the life of the
// object: the program works in the current directory, so every test that
// touches files runs in one of these and leaves nothing behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

class TempFolder {
 public:
  TempFolder() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "tamirel-test.XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary folder";
    path_ = buffer.data();
    std::filesystem::current_path(path_);
  }

  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    make_removable(path_);
    std::filesystem::remove_all(path_, ignored);
  }

  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes a file of exactly these bytes, bypassing the program's file services.
  static void write(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) ADD_FAILURE() << "cannot write " << name;
  }

  static std::string read(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) ADD_FAILURE() << "cannot read " << name;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The names of every entry in the folder, hidden ones included.
  std::set<std::string> names() const {
    std::set<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      result.insert(entry.path().filename().string());
    return result;
  }

  // Copies every file of a folder (the sample diskette, a fixture) in here.
  void copy_from(const std::filesystem::path& source) const {
    for (const auto& entry : std::filesystem::directory_iterator(source))
      std::filesystem::copy(entry.path(), path_ / entry.path().filename(),
                            std::filesystem::copy_options::recursive);
  }

 private:
  // A test may leave a folder without write permission; give it back so the
  // folder can be removed.
  static void make_removable(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored))
      if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) make_removable(entry.path());
  }

  std::filesystem::path previous_;
  std::filesystem::path path_;
};
