#pragma once
// The non-modal "Report Status" window shown while the pages are generated,
// and the guard that keeps every other window from taking input meanwhile.
#include <QDialog>
#include <QObject>
#include <QString>

class QLabel;

namespace report {

// A dialog, shown without a modal loop, so that it opens centred over its
// owner as the other windows of the engine do.
class StatusWindow : public QDialog {
  Q_OBJECT

 public:
  // `format` is the status text, with %p standing for the page number.
  StatusWindow(const QString& title, const QString& format, QWidget* owner);

  void show_page(int page);
  // True once Cancel was pressed, Esc typed or the window closed.
  bool cancelled() const { return cancelled_; }

  // Esc and a close request are taken as Cancel; the window stays until the
  // engine removes it.
  void reject() override;

 private:
  QString format_;
  QLabel* text_ = nullptr;
  int page_ = 0;
  bool cancelled_ = false;
};

// While it lives, user input (mouse, keys, shortcuts, closing) reaches only the
// window `allowed` (which may be null: then no window takes input).
class InputGuard : public QObject {
 public:
  explicit InputGuard(const QWidget* allowed);
  ~InputGuard() override;
  InputGuard(const InputGuard&) = delete;
  InputGuard& operator=(const InputGuard&) = delete;

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override;

 private:
  bool is_allowed(const QObject* receiver) const;

  const QWidget* allowed_;
};

}  // namespace report
