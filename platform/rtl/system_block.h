#pragma once
// A block of bytes mapped straight from the system and given back to it when
// the block goes. A file read whole lies in one; taken from the allocator, so
// large a block would raise its threshold for mapping and stay behind in its
// free memory after the read, tens of megabytes on a big diskette.
#include <cstddef>

namespace rtl {

class SystemBlock {
 public:
  SystemBlock() = default;
  ~SystemBlock();
  SystemBlock(const SystemBlock&) = delete;
  SystemBlock& operator=(const SystemBlock&) = delete;

  // Makes the block `size` bytes long, keeping the bytes it held up to that
  // size; new bytes are zero. False, with the block as it was, when the
  // system refuses the memory.
  bool resize(std::size_t size);

  char* data() { return data_; }
  const char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t mapped_ = 0;  // the bytes mapped, whole pages
};

}  // namespace rtl
