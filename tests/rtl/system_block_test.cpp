#include "platform/rtl/system_block.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

std::string start_of(const rtl::SystemBlock& block, std::size_t count) {
  return std::string(block.data(), count);
}

// From a few bytes, through the allocator's sizes, to mapped ones and on, so
// that every way of growing has to carry the bytes along.
TEST(SystemBlock, GrowsKeepingItsBytes) {
  rtl::SystemBlock block;
  EXPECT_EQ(block.size(), 0u);
  ASSERT_TRUE(block.resize(3));
  std::memcpy(block.data(), "abc", 3);
  for (const std::size_t size :
       {std::size_t{100'000}, rtl::SystemBlock::kMappedFrom - 1, rtl::SystemBlock::kMappedFrom,
        3 * rtl::SystemBlock::kMappedFrom + 5}) {
    ASSERT_TRUE(block.resize(size));
    EXPECT_EQ(block.size(), size);
    EXPECT_EQ(start_of(block, 3), "abc") << size;
    block.data()[size - 1] = 'z';  // every byte of the size is there to write
  }
}

TEST(SystemBlock, ShrinksKeepingItsFirstBytes) {
  for (const std::size_t size : {std::size_t{8}, 2 * rtl::SystemBlock::kMappedFrom}) {
    rtl::SystemBlock block;
    ASSERT_TRUE(block.resize(size));
    std::memcpy(block.data(), "abcdefgh", 8);
    ASSERT_TRUE(block.resize(2));
    EXPECT_EQ(block.size(), 2u);
    EXPECT_EQ(start_of(block, 2), "ab");
    ASSERT_TRUE(block.resize(size + 1));
    EXPECT_EQ(start_of(block, 2), "ab");
  }
}

TEST(SystemBlock, ASizeTheSystemRefusesLeavesTheBlockAsItWas) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer ends the process on an allocation this large";
#endif
  rtl::SystemBlock block;
  ASSERT_TRUE(block.resize(4));
  std::memcpy(block.data(), "abcd", 4);
  EXPECT_FALSE(block.resize(std::size_t{1} << 62));
  EXPECT_FALSE(block.resize(static_cast<std::size_t>(-1)));
  EXPECT_EQ(block.size(), 4u);
  EXPECT_EQ(start_of(block, 4), "abcd");
}

}  // namespace
