#include "platform/report/render.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryFile>
#include <chrono>
#include <future>

#include "platform/report/font_metrics.h"
#include "platform/report/print_job.h"
#include "platform/report/safe_file_device.h"
#include "platform/rtl/errors.h"

namespace report {
namespace {

constexpr std::chrono::milliseconds kWorkPollInterval{10};

QPageLayout a4_layout(const Document& document) {
  // With no margins the painter's origin is the sheet's corner, from which the runs are measured.
  return QPageLayout(
      QPageSize(QPageSize::A4),
      document.orientation == poPortrait ? QPageLayout::Portrait : QPageLayout::Landscape,
      QMarginsF(0, 0, 0, 0));
}

// One page at a time, so that `before_page` can let events through between
// pages and end the output.
void paint_pages(QPagedPaintDevice& device, const Document& document,
                 const std::vector<int>& sequence, const PageHook& before_page) {
  QPainter painter;
  if (!painter.begin(&device)) throw rtl::Exception("The printer could not start the report");
  for (std::size_t i = 0; i < sequence.size(); ++i) {
    if (before_page) before_page(static_cast<int>(i) + 1);
    if (i > 0) device.newPage();
    render_page(painter, document, document.pages.at(static_cast<std::size_t>(sequence[i])));
  }
  if (!painter.end()) throw rtl::Exception("The printer could not finish the report");
}

// Runs `work` on a thread of its own and `meanwhile` on this one every few
// milliseconds until the work is done. Whatever either throws is raised here,
// and only once the work has ended, so nothing it uses goes before it.
void while_working(const std::function<void()>& work, const std::function<void()>& meanwhile) {
  std::future<void> done = std::async(std::launch::async, work);
  try {
    while (done.wait_for(kWorkPollInterval) != std::future_status::ready) meanwhile();
  } catch (...) {
    done.wait();
    throw;
  }
  done.get();
}

// Writes the pages to `device` as a PDF on the sheet `layout`.
void write_pdf(QIODevice& device, const Document& document, const std::vector<int>& sequence,
               const QPageLayout& layout, const PageHook& before_page) {
  QPdfWriter writer(&device);
  writer.setResolution(kMeasureDpi);
  writer.setTitle(document.title);
  writer.setPageLayout(layout);
  paint_pages(writer, document, sequence, before_page);
}

// A queue of the print service is given the pages as a PDF job of our own, on
// the sheet the printer is set to, so that its answer can be read.
void print_to_queue(QPrinter& printer, const Document& document, const std::vector<int>& sequence,
                    const PageHook& before_page) {
  QTemporaryFile spool(QDir::tempPath() + QStringLiteral("/tamirel-print-XXXXXX.pdf"));
  if (!spool.open()) throw rtl::Exception("The printer could not start the report");
  const QPageLayout sheet(printer.pageLayout().pageSize(), printer.pageLayout().orientation(),
                          QMarginsF(0, 0, 0, 0));
  write_pdf(spool, document, sequence, sheet, before_page);
  if (!spool.flush() || spool.error() != QFileDevice::NoError)
    throw rtl::Exception("The printer could not finish the report");
  submit_print_job(printer, spool.fileName());
}

}  // namespace

void render_page(QPainter& painter, const Document& document, const Page& page) {
  // At 1200 dpi and 2.54 units per inch, an x of 2.54 becomes 1200 dots.
  const double dots_per_unit_x = painter.device()->logicalDpiX() / document.units_factor;
  const double dots_per_unit_y = painter.device()->logicalDpiY() / document.units_factor;
  painter.save();
  // Multiplies with a scale the caller has set, such as the preview's zoom. save and restore keep
  // it from adding up over the pages of one painter.
  painter.scale(document.scale_x / 100, document.scale_y / 100);
  painter.setPen(Qt::black);
  const TextRun* previous = nullptr;
  for (const TextRun& run : page.runs) {
    if (!previous || run.face != previous->face || run.points != previous->points)
      painter.setFont(report_font(run.face, run.points));
    painter.drawText(QPointF(run.x * dots_per_unit_x, run.y * dots_per_unit_y), run.text);
    previous = &run;
  }
  painter.restore();
}

std::vector<int> page_sequence(int first, int last, int copies, bool collate) {
  std::vector<int> sequence;
  // Pages 0 to 1 in two copies give 0 1 0 1 collated and 0 0 1 1 otherwise.
  if (collate) {
    for (int c = 0; c < copies; ++c)
      for (int p = first; p <= last; ++p) sequence.push_back(p);
  } else {
    for (int p = first; p <= last; ++p)
      for (int c = 0; c < copies; ++c) sequence.push_back(p);
  }
  return sequence;
}

QByteArray pdf_bytes(const Document& document, const std::vector<int>& sequence) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  write_pdf(buffer, document, sequence, a4_layout(document), {});
  return bytes;
}

void save_pdf(const QString& path, const Document& document, const std::vector<int>& sequence,
              const PageHook& before_page) {
  SafeFileDevice file(QFile::encodeName(path).toStdString());
  write_pdf(file, document, sequence, a4_layout(document), [&](int place) {
    file.check();  // a failed write ends the output at once, not after the last page
    if (before_page) before_page(place);
  });
  // The sync of a large file to a slow medium takes seconds: the hook goes on
  // meanwhile, and a Cancel then still leaves the earlier file.
  const int last_place = static_cast<int>(sequence.size());
  while_working([&] { file.finish(); },
                [&] {
                  if (before_page) before_page(last_place);
                });
  file.replace();
}

// The sheet and the orientation are set one by one: a whole layout with no
// margins is refused by a printer with an unprintable border, which then
// keeps its own default sheet and orientation. In full-page mode the margins
// the printer keeps move nothing: (0, 0) stays the sheet's corner.
void prepare_printer(QPrinter& printer, const Document& document) {
  printer.setFullPage(true);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(a4_layout(document).orientation());
  printer.setDocName(document.title);
}

void print_document(QPrinter& printer, const Document& document, int first, int last, int copies,
                    bool collate, const PageHook& before_page) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    save_pdf(printer.outputFileName(), document, page_sequence(first, last, copies, collate),
             before_page);
  } else if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty()) {
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    print_to_queue(printer, document, page_sequence(first, last, 1, collate), before_page);
  } else if (printer.supportsMultipleCopies()) {
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    paint_pages(printer, document, page_sequence(first, last, 1, collate), before_page);
  } else {
    printer.setCopyCount(1);
    paint_pages(printer, document, page_sequence(first, last, copies, collate), before_page);
  }
}

}  // namespace report
