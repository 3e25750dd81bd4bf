/*
 * Shows program text in a single label, stretched over the bar's free width, with any markup
 * characters displayed literally.
 */
#include "platform/vcl/status_bar.h"

#include <QLabel>

namespace vcl {

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent), panel_(new QLabel(this)) {
  setSizeGripEnabled(false);
  panel_->setTextFormat(Qt::PlainText);
  addWidget(panel_, 1);
}

void StatusBar::set_panel_text(const QString& text) { panel_->setText(text); }

QString StatusBar::panel_text() const { return panel_->text(); }

}  // namespace vcl
