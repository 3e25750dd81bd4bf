#pragma once
// Answers the engine's modal dialogs from a script, in order, each expected
// by its object name, and records which were shown. A dialog the script does
// not expect fails the test and is cancelled. Message boxes stay with the
// ScriptedModals it is attached to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "support/scripted_modals.h"

class DialogScript {
 public:
  using Answer = std::function<int(QDialog&)>;

  explicit DialogScript(ScriptedModals& modals) {
    modals.on_dialog = [this](QDialog& dialog) { return answer(dialog); };
  }
  DialogScript(const DialogScript&) = delete;
  DialogScript& operator=(const DialogScript&) = delete;

  // The next dialog, which must bear this object name.
  void then(const QString& object_name, Answer answer) {
    script_.emplace_back(object_name, std::move(answer));
  }

  bool finished() const { return script_.empty(); }

  std::vector<QString> shown;  // object names of the dialogs, in order

 private:
  int answer(QDialog& dialog) {
    shown.push_back(dialog.objectName());
    if (script_.empty() || script_.front().first != dialog.objectName()) {
      ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
      return QDialog::Rejected;
    }
    Answer next = std::move(script_.front().second);
    script_.pop_front();
    return next(dialog);
  }

  std::deque<std::pair<QString, Answer>> script_;
};

// Finds a widget of a dialog by object name, failing the test when absent.
template <typename W>
W* child(QWidget& parent, const char* name) {
  W* widget = parent.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << "no widget " << name;
  return widget;
}

// The engine's "Report Status" window while it is up, or null.
inline QWidget* status_window() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("reportStatus") && w->isVisible()) return w;
  return nullptr;
}
