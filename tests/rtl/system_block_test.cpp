#include "platform/rtl/system_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string bytes_of(const rtl::SystemBlock& block) {
  return std::string(block.data(), block.size());
}

TEST(SystemBlock, GrowsKeepingItsBytesAndNewBytesAreZero) {
  rtl::SystemBlock block;
  EXPECT_EQ(block.size(), 0u);
  ASSERT_TRUE(block.resize(3));
  std::memcpy(block.data(), "abc", 3);
  // Past one page, so the mapping itself has to grow.
  ASSERT_TRUE(block.resize(100'000));
  EXPECT_EQ(bytes_of(block).substr(0, 3), "abc");
  EXPECT_EQ(bytes_of(block).find_first_not_of('\0', 3), std::string::npos);
}

TEST(SystemBlock, BytesGivenUpReadAsZeroWhenTakenAgain) {
  rtl::SystemBlock block;
  ASSERT_TRUE(block.resize(8));
  std::memcpy(block.data(), "abcdefgh", 8);
  ASSERT_TRUE(block.resize(2));
  EXPECT_EQ(bytes_of(block), "ab");
  ASSERT_TRUE(block.resize(8));
  EXPECT_EQ(bytes_of(block), std::string("ab\0\0\0\0\0\0", 8));
}

TEST(SystemBlock, ASizeTheSystemRefusesLeavesTheBlockAsItWas) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves most of the address space";
#endif
  rtl::SystemBlock block;
  ASSERT_TRUE(block.resize(4));
  std::memcpy(block.data(), "abcd", 4);
  EXPECT_FALSE(block.resize(std::size_t{1} << 62));
  EXPECT_FALSE(block.resize(static_cast<std::size_t>(-1)));
  EXPECT_EQ(bytes_of(block), "abcd");
}

}  // namespace
