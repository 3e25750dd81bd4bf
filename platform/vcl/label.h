#pragma once
// A caption label: it fills its whole rectangle with its background colour
// (its parent's unless one is set) and shows its text as plain text, never as
// markup. Sized to its text, it takes its width and height from its caption and
// font, and follows every later change of either. Its hint, if any, is a status
// tip; it shows no tooltip.
#include <QLabel>

namespace vcl {

class Label : public QLabel {
  Q_OBJECT

 public:
  explicit Label(const QString& caption = QString(), QWidget* parent = nullptr);

  // The caption; a label sized to its text follows it. QLabel::setText does
  // not resize the label.
  void set_caption(const QString& caption);

  void set_auto_size(bool on);
  bool auto_size() const { return auto_size_; }

  void set_background_color(const QColor& background);
  void set_font_color(const QColor& text);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fit_to_text();

  bool auto_size_ = false;
};

}  // namespace vcl
