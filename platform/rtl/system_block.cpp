#include "platform/rtl/system_block.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace rtl {

SystemBlock::~SystemBlock() {
  if (mapped_)
    ::munmap(data_, capacity_);
  else
    std::free(data_);
}

bool SystemBlock::resize(std::size_t size) {
  if (size > capacity_) {
    if (size >= kMappedFrom) {
      if (!map(size)) return false;
    } else {
      // Below the mapped sizes the block was never mapped.
      void* block = std::realloc(data_, size);
      if (!block) return false;
      data_ = static_cast<char*>(block);
      capacity_ = size;
    }
  }
  size_ = size;
  return true;
}

// Whole pages, preferably huge ones: a big file's pages are then taken a few
// at a time rather than each on its own fault.
bool SystemBlock::map(std::size_t size) {
  static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  const std::size_t capacity = (size + page - 1) / page * page;
  if (capacity < size) return false;  // the size wrapped around
  void* block = mapped_ ? ::mremap(data_, capacity_, capacity, MREMAP_MAYMOVE)
                        : ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE,
                                 MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return false;
  ::madvise(block, capacity, MADV_HUGEPAGE);
  if (!mapped_) {
    if (size_ > 0) std::memcpy(block, data_, size_);
    std::free(data_);
  }
  data_ = static_cast<char*>(block);
  capacity_ = capacity;
  mapped_ = true;
  return true;
}

}  // namespace rtl
