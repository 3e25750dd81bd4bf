#pragma once
// The non-modal "Report Status" window shown while the pages are generated,
// and the guard that keeps every other window from taking input meanwhile.
#include <QObject>
#include <QString>
#include <QWidget>

class QLabel;

namespace report {

class StatusWindow : public QWidget {
  Q_OBJECT

 public:
  // `format` is the status text, with %p standing for the page number.
  StatusWindow(const QString& title, const QString& format, QWidget* owner);

  void show_page(int page);
  // True once Cancel was pressed or the window was closed.
  bool cancelled() const { return cancelled_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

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
