/*
 * Checks that vcl::from_ansi and vcl::to_ansi turn Windows-1252 bytes into a QString and back, one
 * character for each byte. Single bytes are compared with their Unicode values, and a long text
 * shows that none is lost or moved. In the other direction, a character without a byte in the code
 * page is dropped.
 */
#include "platform/vcl/ansi.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ByteCase {
  const char* name;
  unsigned char byte;
  char16_t unicode;
};

class AnsiByte : public ::testing::TestWithParam<ByteCase> {};

TEST_P(AnsiByte, ReadsAsItsCharacterAndWritesBack) {
  // Built by count, because a C string would end at the zero byte and leave the text empty.
  const std::string bytes(1, static_cast<char>(GetParam().byte));
  const QString text = vcl::from_ansi(bytes);
  ASSERT_EQ(text.size(), 1);
  EXPECT_EQ(text[0].unicode(), GetParam().unicode);
  EXPECT_EQ(vcl::to_ansi(text), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Windows1252, AnsiByte,
    ::testing::Values(
        ByteCase{"Nul", 0x00, 0x0000}, ByteCase{"LetterA", 0x41, 0x0041},
        ByteCase{"Delete", 0x7F, 0x007F}, ByteCase{"Euro", 0x80, 0x20AC},
        ByteCase{"UnassignedAfterEuro", 0x81, 0x0081}, ByteCase{"Ellipsis", 0x85, 0x2026},
        ByteCase{"UnassignedBeforeLeftQuote", 0x90, 0x0090}, ByteCase{"SmallZCaron", 0x9E, 0x017E},
        ByteCase{"CapitalYDiaeresis", 0x9F, 0x0178}, ByteCase{"NoBreakSpace", 0xA0, 0x00A0},
        ByteCase{"CCedilla", 0xE7, 0x00E7}, ByteCase{"SmallYDiaeresis", 0xFF, 0x00FF}),
    [](const auto& info) { return std::string(info.param.name); });

// 768 bytes, each value three times, so zero bytes and the unassigned ones must also survive in
// the middle of a text.
TEST(Ansi, EveryByteOfALongTextKeepsItsPlace) {
  std::string bytes;
  for (int round = 0; round < 3; ++round)
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  const QString text = vcl::from_ansi(bytes);
  EXPECT_EQ(text.size(), static_cast<qsizetype>(bytes.size()));
  EXPECT_EQ(vcl::to_ansi(text), bytes);
}

TEST(Ansi, AnEmptyTextStaysEmpty) {
  EXPECT_TRUE(vcl::from_ansi("").isEmpty());
  EXPECT_TRUE(vcl::to_ansi(QString()).empty());
}

TEST(Ansi, ACharacterOutsideTheCodePageIsLeftOut) {
  // U+0100 leaves no substitute such as a question mark, so the result can be shorter than the
  // text; the euro sign becomes the byte 80.
  EXPECT_EQ(vcl::to_ansi(QStringLiteral("a\u0100b\u20AC")), "ab\x80");
  EXPECT_FALSE(vcl::fits_ansi(QChar(0x0100)));
  EXPECT_TRUE(vcl::fits_ansi(QChar(0x20AC)));
}

}  // namespace
