#pragma once
// The modal "Report Preview": one page on view at a time (so no page count can
// make it slow), page navigation, zoom, printing and saving as PDF. The page
// on view is rendered by the same function as the printed and saved pages;
// those are written and printed under the status window, whose Cancel ends
// the output at the next page and leaves no file.
#include <QDialog>
#include <utility>

#include "platform/report/document.h"
#include "platform/report/printers.h"
#include "platform/report/status_run.h"

class QAbstractButton;
class QSpinBox;

namespace report {

class PageView;

class PreviewDialog : public QDialog {
  Q_OBJECT

 public:
  // `allow_print` shows the print button, whose print dialog starts from
  // `printer`; `zoom` is in percent.
  PreviewDialog(Document document, double zoom, bool allow_print, PrinterChoice printer = {},
                QWidget* parent = nullptr);

  // How the status window shows while the pages are saved or printed.
  void set_status(StatusSetup status) { status_ = std::move(status); }

  const Document& document() const { return document_; }
  int page_on_view() const;  // 0-based
  double zoom() const;

 private:
  void show_page(int index);
  void print();
  void save_pdf();

  Document document_;
  PrinterChoice chosen_printer_;
  StatusSetup status_;
  QAbstractButton* first_ = nullptr;
  QAbstractButton* previous_ = nullptr;
  QAbstractButton* next_ = nullptr;
  QAbstractButton* last_ = nullptr;
  QSpinBox* page_number_ = nullptr;
  PageView* view_ = nullptr;
};

}  // namespace report
