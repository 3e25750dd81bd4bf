/*
 * Builds the preview window and turns its buttons and boxes into calls on one page view. Page
 * changes go through show_page, which keeps the view, the number box and the enabled buttons in
 * step. Printing and saving render the same stored document again under a status run, whose step
 * is called from the page hook. Pages are counted from 0 inside and from 1 in the number box and
 * the print dialog.
 */
#include "platform/report/preview_dialog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

#include "platform/report/page_view.h"
#include "platform/report/printers.h"
#include "platform/report/render.h"
#include "platform/vcl/application.h"
#include "platform/vcl/button.h"
#include "platform/vcl/component.h"
#include "platform/vcl/modals.h"
#include "platform/vcl/spin_edit.h"

namespace report {
namespace {

// The preview has no default button: Enter presses a button only when it has
// the focus, never one that it was not meant for.
vcl::Button* button(const char* caption, const char* name, QWidget* parent) {
  return vcl::named(new vcl::Button(QString::fromLatin1(caption), parent), name);
}

}  // namespace

PreviewDialog::PreviewDialog(Document document, double zoom, bool allow_print,
                             PrinterChoice printer, QWidget* parent)
    : QDialog(parent), document_(std::move(document)), chosen_printer_(std::move(printer)) {
  setObjectName(QStringLiteral("reportPreview"));
  // Counts from the member, because the parameter was moved from in the initialiser list.
  const int count = static_cast<int>(document_.pages.size());

  // Created left to right, which is the order Tab follows.
  first_ = button("First", "firstPage", this);
  previous_ = button("Prior", "previousPage", this);
  page_number_ = vcl::named(new vcl::SpinEdit(this), "pageNumber");
  page_number_->setRange(1, count);
  auto* page_count = vcl::named(new QLabel(QStringLiteral("of %1").arg(count), this), "pageCount");
  next_ = button("Next", "nextPage", this);
  last_ = button("Last", "lastPage", this);
  QSpinBox* zoom_percent = zoom_box(this, "zoom");
  auto* print_button = button("Print...", "printReport", this);
  print_button->setVisible(allow_print);
  auto* save_button = button("Save as PDF...", "savePdf", this);
  auto* close_button = button("Close", "closePreview", this);

  auto* tools = new QHBoxLayout;
  // The element type is spelled out because the pointers differ in type, so none could be deduced
  // from the braces.
  for (QWidget* w : std::initializer_list<QWidget*>{first_, previous_, page_number_, page_count,
                                                    next_, last_, zoom_percent})
    tools->addWidget(w);
  tools->addStretch(1);
  for (QWidget* w : std::initializer_list<QWidget*>{print_button, save_button, close_button})
    tools->addWidget(w);

  // The view keeps a reference, so it must get the member document_, not the constructor's
  // parameter.
  view_ = new PageView(document_, this);
  auto* scroll = vcl::named(new QScrollArea(this), "pageScroll");
  scroll->setBackgroundRole(QPalette::Dark);
  scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll->setWidget(view_);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(scroll, 1);

  connect(first_, &QAbstractButton::clicked, this, [this] { show_page(0); });
  connect(previous_, &QAbstractButton::clicked, this, [this] { show_page(page_on_view() - 1); });
  connect(next_, &QAbstractButton::clicked, this, [this] { show_page(page_on_view() + 1); });
  connect(last_, &QAbstractButton::clicked, this,
          [this] { show_page(static_cast<int>(document_.pages.size()) - 1); });
  connect(page_number_, qOverload<int>(&QSpinBox::valueChanged), this,
          [this](int number) { show_page(number - 1); });
  connect(zoom_percent, qOverload<int>(&QSpinBox::valueChanged), this,
          [this](int percent) { view_->set_zoom(percent); });
  connect(print_button, &QAbstractButton::clicked, this, &PreviewDialog::print);
  connect(save_button, &QAbstractButton::clicked, this, &PreviewDialog::save_pdf);
  connect(close_button, &QAbstractButton::clicked, this, &QDialog::accept);

  // With the signals already connected, setting the box also sets the view to the whole number.
  // The next line then restores the exact zoom: 66.6 shows as 67 in the box while the view stays
  // at 66.6.
  zoom_percent->setValue(qRound(zoom));
  view_->set_zoom(zoom);
  show_page(0);
}

int PreviewDialog::page_on_view() const { return view_->page(); }

double PreviewDialog::zoom() const { return view_->zoom(); }

// Takes any index and clamps it, so callers may pass the current page plus or minus one unchecked.
// Changing the number box calls this method again with the same index; that inner call finds the
// box already right, which ends the recursion.
void PreviewDialog::show_page(int index) {
  const int last = static_cast<int>(document_.pages.size()) - 1;
  index = std::clamp(index, 0, last);
  view_->set_page(index);
  page_number_->setValue(index + 1);  // emits nothing when it already shows the page
  first_->setEnabled(index > 0);
  previous_->setEnabled(index > 0);
  next_->setEnabled(index < last);
  last_->setEnabled(index < last);
}

// The printer gets its sheet, copies and collation before the dialog opens, so that the dialog
// starts from them. Copies and collation are read back from the printer afterwards, so the user's
// changes there count.
void PreviewDialog::print() {
  try {
    const int count = static_cast<int>(document_.pages.size());
    // With no printer chosen this takes the first installed one, the system's default. With none
    // installed the name stays empty, and open still gives a printer that can write a PDF file.
    const QString name =
        chosen_printer_.name.isEmpty() ? printers().names().value(0) : chosen_printer_.name;
    std::unique_ptr<QPrinter> printer = printers().open(name);
    prepare_printer(*printer, document_);
    printer->setCopyCount(chosen_printer_.copies);
    printer->setCollateCopies(chosen_printer_.collate);
    QPrintDialog dialog(printer.get(), this);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange |
                      QAbstractPrintDialog::PrintCurrentPage |
                      QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, count);
    if (vcl::modals().exec(dialog) != QDialog::Accepted) return;
    int first = 0;
    int last = count - 1;
    // The dialog counts from 1. Of 10 pages, 3 to 20 gives first 2 and last 9; 8 to 5 gives only
    // page 8, as the end is never below the start. An end below 1 means the last page.
    if (printer->printRange() == QPrinter::PageRange) {
      first = std::clamp(printer->fromPage(), 1, count) - 1;
      last =
          printer->toPage() < 1 ? count - 1 : std::clamp(printer->toPage(), first + 1, count) - 1;
    } else if (printer->printRange() == QPrinter::CurrentPage) {
      first = last = page_on_view();
    }
    // Declared inside the try block, so an exception ends the status run before the message is
    // shown.
    StatusRun status(status_, this);
    print_document(*printer, document_, first, last, printer->copyCount(), printer->collateCopies(),
                   [&](int place) { status.step(place); });
  } catch (const std::exception& error) {
    vcl::show_exception(error);
  }
}

void PreviewDialog::save_pdf() {
  try {
    QFileDialog dialog(this, QStringLiteral("Save as PDF"));
    dialog.setObjectName(QStringLiteral("savePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (vcl::modals().exec(dialog) != QDialog::Accepted) return;
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty()) return;
    const int last = static_cast<int>(document_.pages.size()) - 1;
    StatusRun status(status_, this);
    // The namespace is needed because the method of the same name hides the free function. With a
    // single copy, the collate argument changes nothing.
    report::save_pdf(path, document_, page_sequence(0, last, 1, true),
                     [&](int page) { status.step(page); });
  } catch (const std::exception& error) {
    vcl::show_exception(error);
  }
}

}  // namespace report
