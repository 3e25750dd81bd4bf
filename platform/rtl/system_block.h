#pragma once
// A block of bytes whose big sizes are mapped straight from the system and
// given back to it when the block goes. A file read whole lies in one: taken
// from the allocator, a block of many megabytes raises its threshold for
// mapping and stays behind in its free memory after the read, tens of
// megabytes on a big diskette. Small sizes come from the allocator, which
// hands back warm memory at once.
#include <cstddef>

namespace rtl {

class SystemBlock {
 public:
  // From this size on the bytes are mapped.
  static constexpr std::size_t kMappedFrom = std::size_t{1} << 22;

  SystemBlock() = default;
  ~SystemBlock();
  SystemBlock(const SystemBlock&) = delete;
  SystemBlock& operator=(const SystemBlock&) = delete;

  // Makes the block `size` bytes long, keeping the bytes it held up to that
  // size; bytes past them hold no set value. False, with the block as it
  // was, when the memory is refused.
  bool resize(std::size_t size);

  char* data() { return data_; }
  const char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  bool map(std::size_t size);

  char* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
  bool mapped_ = false;
};

}  // namespace rtl
