/*
 * Checks that field_cut returns the text before the first comma and moves the caller's view past
 * that comma, while a line without a comma gives an empty field and stays whole.
 */
#include "data/field_cut.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Cut {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* row;
  std::string linha;
  std::string campo;
  std::string resto;
};

class FieldCut : public ::testing::TestWithParam<Cut> {};

TEST_P(FieldCut, TakesTheTextBeforeTheFirstCommaAndTheComma) {
  std::string_view view = GetParam().linha;
  EXPECT_EQ(field_cut(view), GetParam().campo);
  EXPECT_EQ(view, GetParam().resto);
}

TEST(FieldCutOnAView, GivesTheLinesOwnBytes) {
  const std::string linha = "17,1";
  std::string_view view = linha;
  EXPECT_EQ(field_cut(view).data(), linha.data());
  // Two digits and the comma are passed, so the rest starts at byte 3 of the same line.
  EXPECT_EQ(view.data(), linha.data() + 3);
}

INSTANTIATE_TEST_SUITE_P(Rows, FieldCut,
                         ::testing::Values(Cut{"field_and_rest", "17,1,A", "17", "1,A"},
                                           Cut{"no_comma_keeps_the_line", "17", "", "17"},
                                           Cut{"empty_field", ",A", "", "A"},
                                           Cut{"comma_at_the_end", "A,", "A", ""},
                                           Cut{"empty_line", "", "", ""}),
                         [](const auto& info) { return std::string(info.param.row); });

}  // namespace
