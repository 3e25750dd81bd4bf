#pragma once
// The sheet on view in the preview: paints one recorded page at a zoom,
// through the same render function as the printer.
#include <QWidget>

#include "platform/report/document.h"

class QSpinBox;

namespace report {

// A box for a zoom in percent, over the range the preview offers.
QSpinBox* zoom_box(QWidget* parent, const char* name);

class PageView : public QWidget {
  Q_OBJECT

 public:
  PageView(const Document& document, QWidget* parent = nullptr);

  void set_page(int index);
  void set_zoom(double percent);
  int page() const { return page_; }
  double zoom() const { return zoom_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void fit_sheet();

  const Document& document_;
  int page_ = 0;
  double zoom_ = 100;
};

}  // namespace report
