/*
 * Checks the progress window through its widget properties and through the pixels it draws. Tasks
 * drive it by begin, set_position and end: begin shows the window with a caption and makes the bar
 * smooth, and end hides it. Caption and visibility belong to the running task, while the position
 * and the smooth look carry over to the next one. The pixel tests grab the bar as an image and
 * look for runs of the highlight colour along its middle row.
 */
#include "window/tbarra.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <utility>
#include <vector>

#include "platform/vcl/progress_bar.h"

namespace {

// Counts the bar's paints as they happen, to see that a task paints without
// returning to the message loop.
struct PaintCounter : QObject {
  // Runs from the filter's construction; a test compares two readings instead of expecting an
  // exact count, which depends on the style and the platform.
  int paints = 0;
  // Returning false lets every event travel on to the bar, so counting does not stop it from
  // painting.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

// The stretches [first, last) of the bar's middle row drawn in the colour of
// the part done, from left to right.
std::vector<std::pair<int, int>> done_stretches(vcl::ProgressBar& bar) {
  // A grab renders the widget even while its window is hidden, so the bar can be examined before
  // the first begin.
  const QImage image = bar.grab().toImage();
  const QRgb done = bar.palette().color(QPalette::Highlight).rgb();
  const int row = image.height() / 2;
  std::vector<std::pair<int, int>> stretches;
  for (int x = 0; x < image.width(); ++x) {
    if (image.pixel(x, row) != done) continue;
    // The end is exclusive, so a run grows when the next done pixel equals it. Done pixels 2, 3, 4
    // and 7 give [2, 5) and [7, 8).
    if (!stretches.empty() && stretches.back().second == x)
      stretches.back().second = x + 1;
    else
      stretches.emplace_back(x, x + 1);
  }
  return stretches;
}

bool drawn_done(vcl::ProgressBar& bar, int x) {
  for (const auto& [first, last] : done_stretches(bar))
    if (first <= x && x < last) return true;
  return false;
}

TEST(ProgressWindow, TheBarIsDrawnInBlocksUntilTheFirstTaskMakesItSmooth) {
  Tbarra barra;
  vcl::ProgressBar& bar = *barra.ProgressBar1;
  EXPECT_TRUE(done_stretches(bar).empty()) << "nothing done at 0";

  bar.setValue(50);
  const auto blocks = done_stretches(bar);
  // Fatal, because the lines below index the first block and compare neighbours.
  ASSERT_GE(blocks.size(), 5u) << "blocks with gaps between them";
  const int block = blocks[0].second - blocks[0].first;
  for (std::size_t i = 1; i < blocks.size(); ++i) {
    EXPECT_GT(blocks[i].first, blocks[i - 1].second) << "a gap before block " << i;
    EXPECT_EQ(blocks[i].second - blocks[i].first, block) << "block " << i;
  }
  // Progress in blocks moves in whole steps, so the end may miss the exact half, 222 of 445
  // pixels, by up to one block.
  EXPECT_NEAR(blocks.back().second, bar.width() / 2, block);
  // The exclusive end of the first block is the first pixel of the gap after it; the same pixel is
  // probed again once the bar is smooth.
  const int gap = blocks[0].second;
  EXPECT_FALSE(drawn_done(bar, gap));

  Progress& progress = barra;
  // Nothing sets the position here: the 50 from above must survive begin for the half-width check
  // to hold.
  progress.begin("Gravando dados dos produtos...");
  const auto smooth = done_stretches(bar);
  ASSERT_EQ(smooth.size(), 1u) << "one continuous bar";
  EXPECT_EQ(smooth[0].first, blocks[0].first);
  // A smooth bar follows the value closely: for a width of 445 the end must lie from 220 to 224.
  EXPECT_NEAR(smooth[0].second, bar.width() / 2, 2);
  EXPECT_TRUE(drawn_done(bar, gap)) << "no gap where the blocks had one";
  progress.set_position(100);
  EXPECT_NEAR(done_stretches(bar).back().second, bar.width(), 3) << "full at 100";
  progress.end();
}

TEST(ProgressWindow, AsCreated) {
  Tbarra barra;
  EXPECT_FALSE(barra.isVisible());
  EXPECT_EQ(barra.windowTitle(), QStringLiteral("Convertendo arquivo de produtos ..."));
  EXPECT_EQ(barra.size(), QSize(445, 25));
  EXPECT_EQ(barra.minimumSize(), barra.maximumSize()) << "a fixed frame";
  EXPECT_FALSE(barra.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(barra.windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_EQ(barra.ProgressBar1->objectName(), QStringLiteral("ProgressBar1"));
  EXPECT_EQ(barra.ProgressBar1->geometry(), QRect(0, 0, 445, 25));
  EXPECT_EQ(barra.ProgressBar1->orientation(), Qt::Horizontal);
  EXPECT_EQ(barra.ProgressBar1->minimum(), 0);
  EXPECT_EQ(barra.ProgressBar1->maximum(), 100);
  EXPECT_EQ(barra.ProgressBar1->value(), 0);
  EXPECT_FALSE(barra.ProgressBar1->smooth()) << "drawn in segments until the first task";
}

TEST(ProgressWindow, ATaskShowsItsCaptionAndASmoothBarThenHidesIt) {
  Tbarra barra;
  Progress& progress = barra;
  // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
  // of "es" would be read as part of \xF5. The bytes are single-byte text, while the title is
  // compared as Unicode.
  progress.begin(
      "Carregando as especifica\xE7\xF5"
      "es dos produtos...");
  EXPECT_TRUE(barra.isVisible());
  EXPECT_EQ(barra.windowTitle(), QStringLiteral("Carregando as especificações dos produtos..."));
  EXPECT_TRUE(barra.ProgressBar1->smooth());
  progress.set_position(25);
  EXPECT_EQ(barra.ProgressBar1->value(), 25);
  progress.set_position(100);
  EXPECT_EQ(barra.ProgressBar1->value(), 100);
  progress.end();
  EXPECT_FALSE(barra.isVisible());
  EXPECT_TRUE(barra.ProgressBar1->smooth()) << "smooth from then on";
}

TEST(ProgressWindow, ThePositionIsNeverResetBetweenTasks) {
  Tbarra barra;
  Progress& progress = barra;
  progress.begin("Carregando dados dos produtos...");
  progress.set_position(60);
  progress.end();
  progress.begin("Gravando dados dos produtos...");
  // begin must neither clear the bar nor move it: the 60 belongs to the task before.
  EXPECT_EQ(barra.ProgressBar1->value(), 60);
  progress.end();
  EXPECT_EQ(barra.ProgressBar1->value(), 60) << "a task without items leaves the old position";
}

TEST(ProgressWindow, ATaskThatFailsLeavesItOnScreenUntilTheNextTaskEnds) {
  Tbarra barra;
  Progress& progress = barra;
  progress.begin("Convertendo arquivo de produtos...");
  progress.set_position(30);
  // The task stops on an error here: no end.
  EXPECT_TRUE(barra.isVisible());
  EXPECT_EQ(barra.windowTitle(), QStringLiteral("Convertendo arquivo de produtos..."));
  EXPECT_EQ(barra.ProgressBar1->value(), 30);

  // A new begin needs no end before it; it replaces the caption left by the failed task, and one
  // end then hides the window.
  progress.begin("Gravando dados dos produtos...");
  EXPECT_EQ(barra.windowTitle(), QStringLiteral("Gravando dados dos produtos..."));
  progress.end();
  EXPECT_FALSE(barra.isVisible());
}

TEST(ProgressWindow, PaintsWhileATaskRunsInsideOneCommand) {
  Tbarra barra;
  PaintCounter counter;
  barra.ProgressBar1->installEventFilter(&counter);
  Progress& progress = barra;
  progress.begin("Gravando dados dos produtos...");
  // The baseline is taken after begin. The test never runs the event loop, so any later paint must
  // happen inside set_position itself.
  const int after_show = counter.paints;
  EXPECT_GT(after_show, 0);
  progress.set_position(50);
  EXPECT_GT(counter.paints, after_show);
  progress.end();
}

TEST(ProgressWindow, IsCentredOnTheScreen) {
  Tbarra barra;
  barra.begin("Gravando dados dos produtos...");
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&barra));
  // Within the frame's own margins, which the window system adds once shown.
  const QPoint centre = barra.screen()->availableGeometry().center();
  // The Manhattan length adds both offsets, so 10 pixels across and 20 down would just pass.
  EXPECT_LE((barra.geometry().center() - centre).manhattanLength(), 30);
  barra.end();
}

}  // namespace
