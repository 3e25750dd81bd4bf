/*
 * Checks which installed face Qt ends up with when vcl::font is asked for a Windows face name, and
 * what vcl::window_font asks for. The parameterized test reads the resolved face through
 * QFontInfo, so it passes only where the Liberation fonts are installed; the last test reads just
 * the request held in the QFont.
 */
#include "platform/vcl/graphics.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <algorithm>
#include <string>

namespace {

struct Face {
  const char* design;
  const char* resolved;
};

class Faces : public ::testing::TestWithParam<Face> {};

TEST_P(Faces, ResolveToTheNearestInstalledFaceKeepingThePixelSize) {
  const QFont f = vcl::font(QString::fromLatin1(GetParam().design), 19, vcl::fsItalic);
  const QFontInfo info(f);
  EXPECT_EQ(info.family(), QString::fromLatin1(GetParam().resolved));
  EXPECT_EQ(info.pixelSize(), 19);
  EXPECT_TRUE(info.italic());
}

INSTANTIATE_TEST_SUITE_P(Windows, Faces,
                         ::testing::Values(Face{"Arial", "Liberation Sans"},
                                           Face{"MS Sans Serif", "Liberation Sans"},
                                           Face{"Times New Roman", "Liberation Serif"}),
                         [](const auto& info) {
                           std::string name = info.param.design;
                           // GoogleTest rejects blanks in a parameter name, so "Times New Roman"
                           // becomes "TimesNewRoman".
                           name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                           return name;
                         });

TEST(WindowFont, IsMsSansSerifOf11Pixels) {
  const QFont f = vcl::window_font();
  EXPECT_EQ(f.families().front(), QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(f.pixelSize(), 11);
  EXPECT_FALSE(f.bold());
}

}  // namespace
