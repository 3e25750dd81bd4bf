/*
 * Shows one recorded page in a widget whose fixed size follows the sheet and the zoom. Changing
 * the page only repaints, while changing the zoom also resizes; painting scales the painter and
 * leaves the texts to render_page. The document is held by reference, so it must outlive the
 * view's painting.
 */
#include "platform/report/page_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/report/render.h"
#include "platform/vcl/component.h"
#include "platform/vcl/spin_edit.h"

namespace report {

QSpinBox* zoom_box(QWidget* parent, const char* name) {
  auto* box = vcl::named(new vcl::SpinEdit(parent), name);
  box->setRange(10, 400);
  box->setSingleStep(10);
  box->setSuffix(QStringLiteral(" %"));
  return box;
}

PageView::PageView(const Document& document, QWidget* parent)
    : QWidget(parent), document_(document) {
  setObjectName(QStringLiteral("pageView"));
  // paintEvent fills the exposed area itself, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  fit_sheet();
}

void PageView::set_page(int index) {
  page_ = index;
  update();
}

void PageView::set_zoom(double percent) {
  zoom_ = percent;
  fit_sheet();
  update();
}

void PageView::fit_sheet() {
  // At zoom 100 and 96 dpi, a portrait sheet 21 units wide gives 21 / 2.54 * 96, about 794 pixels.
  const double scale = zoom_ / 100 / document_.units_factor;
  setFixedSize(qRound(document_.sheet_width() * scale * logicalDpiX()),
               qRound(document_.sheet_height() * scale * logicalDpiY()));
}

void PageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.scale(zoom_ / 100, zoom_ / 100);
  render_page(painter, document_, document_.pages.at(static_cast<std::size_t>(page_)));
}

}  // namespace report
