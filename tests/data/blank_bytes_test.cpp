/*
 * Pins down which bytes count as blank: samples from 0 to 32 do, samples from 33 to 255 do not,
 * the no-break space 0xA0 among them. The first test takes single bytes, the second whole texts,
 * where one other byte is enough for a no.
 */
#include "data/blank_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BlankOrControl, IsEveryByteUpToTheSpaceAndNoneAbove) {
  const struct {
    // Unsigned so that the table can hold codes up to 255. Where char is signed, the cast in the
    // call makes 0xE9 negative, and a plain signed "not above the space" would then count it as
    // blank.
    unsigned char code;
    bool blank;
  } bytes[] = {
      {0, true},     {1, true},     {9, true},     {13, true},   {31, true},
      {32, true},    {33, false},   {'a', false},  {127, false}, {128, false},
      {0xA0, false}, {0xE9, false}, {0xFF, false},
  };
  for (const auto& b : bytes)
    EXPECT_EQ(is_blank_or_control(static_cast<char>(b.code)), b.blank) << int{b.code};
}

TEST(OnlyBlanksOrControls, TestsEveryByteOfTheText) {
  const struct {
    const char* name;
    // A std::string, since the nul row is two bytes long and needs its length given. The empty
    // text counts as only blanks.
    std::string text;
    bool only;
  } texts[] = {
      {"empty", "", true},
      {"blanks", "   ", true},
      {"blanks and controls", " \t\x01\x1f ", true},
      {"a nul byte", std::string("\0 ", 2), true},
      {"a letter between blanks", "  X ", false},
      {"a letter at the end", "  X", false},
      {"a byte above 127", "\xe9", false},
      {"a no-break space", "\xa0", false},
  };
  for (const auto& t : texts) EXPECT_EQ(only_blanks_or_controls(t.text), t.only) << t.name;
}

}  // namespace
