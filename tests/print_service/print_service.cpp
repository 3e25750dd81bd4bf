#include "print_service/print_service.h"

#include <QRectF>
#include <cmath>
#include <string>
#include <vector>

#include "platform/report/render.h"
#include "print_service/printed_sheets.h"

namespace {

// Two dots of the raster each way, and what ghostscript's own rounding adds.
constexpr double kInkToleranceCm = 0.1;

bool near(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

bool same_box(const QRectF& a, const QRectF& b) {
  return near(a.left(), b.left(), kInkToleranceCm) && near(a.top(), b.top(), kInkToleranceCm) &&
         near(a.right(), b.right(), kInkToleranceCm) &&
         near(a.bottom(), b.bottom(), kInkToleranceCm);
}

std::string box_text(const QRectF& r) {
  return QStringLiteral("[%1..%2 x %3..%4 cm]")
      .arg(r.left(), 0, 'f', 2)
      .arg(r.right(), 0, 'f', 2)
      .arg(r.top(), 0, 'f', 2)
      .arg(r.bottom(), 0, 'f', 2)
      .toStdString();
}

// The printed sheet holds the page whole and unmoved: on A4, the ink read
// upright (a landscape page may be turned across a portrait sheet, either way)
// is where the saved PDF of the same page has it.
void expect_sheet_holds_page(const PrintedSheet& printed, const PrintedSheet& page, int number) {
  SCOPED_TRACE("sheet " + std::to_string(number));
  const QSizeF sheet = printed.size_cm;
  EXPECT_TRUE((near(sheet.width(), kA4ShortCm, 0.1) && near(sheet.height(), kA4LongCm, 0.1)) ||
              (near(sheet.width(), kA4LongCm, 0.1) && near(sheet.height(), kA4ShortCm, 0.1)))
      << "not A4: " << sheet.width() << " x " << sheet.height() << " cm";
  ASSERT_FALSE(page.ink_cm.isNull());
  ASSERT_FALSE(printed.ink_cm.isNull()) << "a blank sheet";
  const bool same_way =
      (sheet.width() < sheet.height()) == (page.size_cm.width() < page.size_cm.height());
  const bool holds = same_way ? same_box(printed.ink_cm, page.ink_cm)
                              : same_box(printed.ink_top_at_left_edge(), page.ink_cm) ||
                                    same_box(printed.ink_top_at_right_edge(), page.ink_cm);
  EXPECT_TRUE(holds) << "page ink " << box_text(page.ink_cm) << " on a "
                     << (same_way ? "sheet the same way" : "turned sheet") << ", printed ink "
                     << box_text(printed.ink_cm)
                     << " (turned: " << box_text(printed.ink_top_at_left_edge()) << " or "
                     << box_text(printed.ink_top_at_right_edge()) << ")";
}

// One server for the whole program: the print clients in this process read
// its address once, at their first use.
class PrintServerEnvironment : public ::testing::Environment {
 public:
  void SetUp() override { server = new PrivatePrintServer; }
  void TearDown() override {
    delete server;
    server = nullptr;
  }
  static PrivatePrintServer* server;
};

PrivatePrintServer* PrintServerEnvironment::server = nullptr;
const auto* const print_server_environment =
    ::testing::AddGlobalTestEnvironment(new PrintServerEnvironment);

}  // namespace

PrivatePrintServer& print_server() { return *PrintServerEnvironment::server; }

int PrintService::queues_made = 0;

void expect_printed_whole(const QString& queue, const report::Document& document) {
  PrivatePrintServer& server = print_server();
  ASSERT_TRUE(server.wait_until_printed(queue)) << server.jobs_of(queue).toStdString();
  std::vector<int> all(document.pages.size());
  for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
  report::save_pdf(QStringLiteral("saved.pdf"), document, all);
  QString error;
  const std::vector<PrintedSheet> pages = printed_sheets(QStringLiteral("saved.pdf"), &error);
  ASSERT_EQ(pages.size(), document.pages.size()) << error.toStdString();
  const std::vector<PrintedSheet> printed = printed_sheets(server.output_of(queue), &error);
  ASSERT_EQ(printed.size(), pages.size()) << error.toStdString();
  for (std::size_t i = 0; i < pages.size(); ++i)
    expect_sheet_holds_page(printed[i], pages[i], static_cast<int>(i) + 1);
}
