#pragma once
// Writes a file so that a failure leaves the previous file whole: the bytes go
// to a new file beside it, which replaces the old name only after the last
// write, the flush and the close succeeded. A symbolic link at the name is
// replaced, never written through. The new file keeps the permission bits of
// the one it replaces.
//
// The new file is named after the target (".dados.tmr.~save-XXXXXX") and
// holds a lock for as long as its save runs. A save that was killed leaves its
// file behind, unlocked; a later save of the same name that asks for it
// removes such leftovers, and never one whose save is still running in another
// copy of the program.
#include <string>
#include <string_view>

namespace rtl {

// Whether a save first removes what killed saves of the same file left. Only
// for a file the program alone writes under a name of its own: beside a name
// the user picks lie his own files, which nothing here may remove.
enum class Leftovers { Keep, Remove };

class SafeFile {
 public:
  // Creates the new file; a failure (read-only target, unwritable folder)
  // raises EInOutError and changes nothing.
  explicit SafeFile(const std::string& name, Leftovers leftovers = Leftovers::Keep);
  ~SafeFile();  // removes the new file unless commit() succeeded
  SafeFile(const SafeFile&) = delete;
  SafeFile& operator=(const SafeFile&) = delete;

  // Appends bytes; a failure raises EInOutError.
  void write(std::string_view bytes);
  // Appends a line and CR LF.
  void write_line(const std::string& line) { write(line + "\r\n"); }
  // Flushes, syncs, closes and renames over the old file; a failure raises
  // EInOutError and leaves the old file as it was.
  void commit() {
    finish();
    replace();
  }
  // The two halves of commit(), for a caller that may still give up between
  // them: the slow one, which flushes, syncs and closes the new file; and the
  // rename over the old file.
  void finish();
  void replace();

 private:
  void create_locked_file(unsigned mode);
  void flush_buffer();
  void discard() noexcept;

  std::string target_;
  std::string temp_;
  std::string buffer_;
  int fd_ = -1;
  int lock_fd_ = -1;  // holds the lock from the creation until after the rename
};

// Replaces the file with exactly these bytes, through a SafeFile.
void save_file(const std::string& name, const std::string& bytes,
               Leftovers leftovers = Leftovers::Keep);

}  // namespace rtl
