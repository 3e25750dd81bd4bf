#include "platform/rtl/system_block.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>

namespace rtl {
namespace {

std::size_t whole_pages(std::size_t size) {
  static const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
  return (size + page - 1) / page * page;
}

}  // namespace

SystemBlock::~SystemBlock() {
  if (data_) ::munmap(data_, mapped_);
}

bool SystemBlock::resize(std::size_t size) {
  if (size <= mapped_) {
    // Bytes given up and taken again read as zero, as new bytes do.
    if (size > size_) std::memset(data_ + size_, 0, size - size_);
    size_ = size;
    return true;
  }
  const std::size_t wanted = whole_pages(size);
  if (wanted < size) return false;  // the size wrapped around
  void* block =
      data_ ? ::mremap(data_, mapped_, wanted, MREMAP_MAYMOVE)
            : ::mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (block == MAP_FAILED) return false;
  ::madvise(block, wanted, MADV_HUGEPAGE);
  if (size_ < mapped_) std::memset(static_cast<char*>(block) + size_, 0, mapped_ - size_);
  data_ = static_cast<char*>(block);
  mapped_ = wanted;
  size_ = size;
  return true;
}

}  // namespace rtl
