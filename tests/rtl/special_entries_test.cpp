// Every reader by name meets only regular files: a FIFO would hold its open
// (or its read) for ever, a device such as /dev/zero would give bytes without
// end. /dev/null stands for every device here: the type is what is refused.
// /proc/self/pagemap stands for the files of the system's pseudo file systems,
// which call themselves regular files of size 0 and may never end.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/rtl/errors.h"
#include "platform/rtl/record_file.h"
#include "platform/rtl/text_reader.h"
#include "rtl/in_temp_folder.h"
#include "support/address_space_limit.h"
#include "support/fifo.h"

namespace {

namespace fs = std::filesystem;

class ReadByName : public InTempFolder {};

enum class Entry { Fifo, LinkToFifo, LinkToDevice, LinkToPseudoFile, Folder, LinkToFolder };

struct ReaderCase {
  const char* name;
  std::function<void(const std::string&)> read;
  // What each reader raises: the input/output code, or the whole-file
  // reader's message naming the system's reason.
  std::function<std::string(int err)> refusal;
};

std::string io_refusal(int err) { return rtl::io_error_message(rtl::io_code_from_errno(err)); }

const ReaderCase kReaders[] = {
    {"text_reader", [](const std::string& name) { rtl::TextReader reader(name); }, io_refusal},
    {"whole_file", [](const std::string& name) { rtl::read_whole_file(name); },
     [](int err) {
       return "Cannot open file \"" + (fs::current_path() / "ENTRY.TXT").string() + "\". " +
              std::strerror(err);
     }},
    {"first_record", [](const std::string& name) { rtl::read_first_record(name, 4); }, io_refusal},
};

struct EntryCase {
  const char* name;
  Entry entry;
  int err;  // what the refusal says: a folder as a folder, anything else unusable
};

const EntryCase kEntries[] = {
    {"fifo", Entry::Fifo, EACCES},
    {"link_to_a_fifo", Entry::LinkToFifo, EACCES},
    {"link_to_a_device", Entry::LinkToDevice, EACCES},
    {"link_to_a_pseudo_file", Entry::LinkToPseudoFile, EACCES},
    {"folder", Entry::Folder, EISDIR},
    {"link_to_a_folder", Entry::LinkToFolder, EISDIR},
};

class SpecialEntry : public InTempFolder,
                     public ::testing::WithParamInterface<std::tuple<ReaderCase, EntryCase>> {};

TEST_P(SpecialEntry, IsRefusedWithoutWaiting) {
  const auto& [reader, entry] = GetParam();
  std::unique_ptr<Fifo> fifo;
  switch (entry.entry) {
    case Entry::Fifo:
      fifo = std::make_unique<Fifo>("entry.txt");
      break;
    case Entry::LinkToFifo:
      fifo = std::make_unique<Fifo>("pipe");
      fs::create_symlink("pipe", "entry.txt");
      break;
    case Entry::LinkToDevice:
      fs::create_symlink("/dev/null", "entry.txt");
      break;
    case Entry::LinkToPseudoFile:
      fs::create_symlink("/proc/self/pagemap", "entry.txt");
      break;
    case Entry::Folder:
      fs::create_directory("entry.txt");
      break;
    case Entry::LinkToFolder:
      fs::create_directory("folder");
      fs::create_symlink("folder", "entry.txt");
      break;
  }
  std::string message;
  try {
    EndlessReadBound bound;
    reader.read("ENTRY.TXT");
  } catch (const rtl::Exception& error) {
    message = error.what();
  }
  EXPECT_EQ(message, reader.refusal(entry.err));
  if (fifo) {
    EXPECT_FALSE(fifo->waited_on());
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, SpecialEntry,
                         ::testing::Combine(::testing::ValuesIn(kReaders),
                                            ::testing::ValuesIn(kEntries)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

TEST_F(ReadByName, ALinkToARegularFileIsRead) {
  TempFolder::write("real.txt", "abcd\r\n");
  fs::create_symlink("real.txt", "entry.txt");
  EXPECT_EQ(rtl::read_whole_file("entry.txt"), "abcd\r\n");
  EXPECT_EQ(rtl::read_first_record("entry.txt", 4), "abcd");
  rtl::TextReader reader("entry.txt");
  EXPECT_EQ(reader.read_line(), "abcd");
}

// A regular file far larger than any memory: the read ends with the run-time
// library's error, which ends the command, and the program goes on.
TEST_F(ReadByName, AFileLargerThanTheMemoryEndsTheReadWithAnError) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer ends the process on an allocation this large";
#endif
  TempFolder::write("dados.tmr", "");
  ASSERT_EQ(::truncate("dados.tmr", off_t{1} << 43), 0);
  AddressSpaceLimit limit(rlim_t{1} << 30);
  for (const auto& read : {std::function<void()>([] { rtl::TextReader reader("dados.tmr"); }),
                           std::function<void()>([] { rtl::read_whole_file("dados.tmr"); })})
    EXPECT_THROW(read(), rtl::EOutOfMemory);
}

}  // namespace
