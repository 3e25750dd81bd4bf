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

  // Redeclared so that a label sized to its text follows every caption.
  void setText(const QString& caption);

  void setAutoSize(bool on);
  bool autoSize() const { return auto_size_; }

  void setColor(const QColor& background);
  void setFontColor(const QColor& text);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void fitToText();

  bool auto_size_ = false;
};

}  // namespace vcl
