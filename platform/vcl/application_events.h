#pragma once
// The application's current hint and its change event, as the windows rely on
// them; tooltips are switched off everywhere, so the hint is shown only where a
// handler of OnHint puts it.
//
// The current hint follows the component library's rule:
// - while a menu is open, the hint of its highlighted item (the menu bar's
//   highlighted item counts too); when the menu closes, the empty text until
//   the program is next idle;
// - otherwise, once the events of the moment are handled, the hint of the
//   component under the pointer or, for one without a hint, of the nearest
//   enclosing component that has one (the window's own hint last); a hidden or
//   disabled component never counts as under the pointer; outside the
//   program's windows, the empty text.
// Hints are the components' status tips. OnHint runs once for each change.
#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace vcl {

class ApplicationEvents : public QObject {
  Q_OBJECT

 public:
  explicit ApplicationEvents(QObject* parent = nullptr);

  QString hint() const { return hint_; }

 signals:
  void OnHint();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void set_hint(const QString& hint);
  // Recomputes the hint once the events now queued are handled.
  void update_when_idle();
  void update_from_pointer();

  QString hint_;
  bool update_pending_ = false;
};

// The hint under the pointer at `global`, by the rule above; the empty text
// outside the program's windows.
QString hint_at(const QPoint& global);

}  // namespace vcl
