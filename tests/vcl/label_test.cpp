/*
 * Checks how vcl::Label sizes itself with and without set_auto_size, and how it treats markup and
 * its background. No label is shown: sizes are read straight after each setter, so they have to be
 * up to date without an event loop, and the painting is read from a grabbed image.
 */
#include "platform/vcl/label.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "platform/vcl/graphics.h"

namespace {

TEST(Label, SizedToItsTextFollowsEveryCaption) {
  vcl::Label label(QStringLiteral("Marca:"));
  label.setFont(vcl::font(QStringLiteral("MS Sans Serif"), 16));
  label.set_auto_size(true);
  const QSize short_caption = label.size();
  EXPECT_GE(short_caption.width(), QFontMetrics(label.font()).horizontalAdvance("Marca:"));

  label.set_caption(QStringLiteral("Digite parte do nome do produto desejado:"));
  EXPECT_GT(label.width(), short_caption.width());
  EXPECT_EQ(label.size(), label.sizeHint());
}

TEST(Label, SizedToItsTextFollowsItsFont) {
  vcl::Label label(QStringLiteral("Digite o código do produto desejado:"));
  label.setFont(vcl::font(QStringLiteral("MS Sans Serif"), 24));
  label.set_auto_size(true);
  const QSize large = label.size();
  // The font goes from 24 to 14 pixels after auto size is on, and nothing here resizes the label,
  // so it has to shrink by itself.
  label.setFont(vcl::font(QStringLiteral("MS Sans Serif"), 14));
  EXPECT_LT(label.width(), large.width());
  EXPECT_LT(label.height(), large.height());
}

TEST(Label, OfFixedSizeKeepsItsSize) {
  vcl::Label label(QStringLiteral("cidade"));
  label.resize(473, 20);
  label.set_caption(
      QStringLiteral("uma cidade com um nome muito mais longo do que cabe na largura"));
  EXPECT_EQ(label.size(), QSize(473, 20));
}

TEST(Label, ShowsMarkupAsPlainText) {
  vcl::Label label(QStringLiteral("<b>PARAFUSO</b>"));
  EXPECT_EQ(label.textFormat(), Qt::PlainText);
}

TEST(Label, FillsItsRectangleWithItsBackground) {
  vcl::Label label(QStringLiteral("cod"));
  label.resize(100, 24);
  label.set_background_color(QColor(10, 200, 30));
  const QImage image = label.grab().toImage();
  // In a label of 100 by 24 these two pixels lie one in from opposite corners, so a fill behind
  // the text alone would miss the second.
  EXPECT_EQ(image.pixelColor(1, 1), QColor(10, 200, 30));
  EXPECT_EQ(image.pixelColor(98, 22), QColor(10, 200, 30));
}

}  // namespace
