#pragma once
// Answers the engine's modal dialogs and message boxes from a script, in
// order, and records what was shown. A dialog the script does not expect
// fails the test and is cancelled.
#include <gtest/gtest.h>

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/vcl/modals.h"

class ScriptedModals final : public vcl::Modals {
 public:
  using Answer = std::function<int(QDialog&)>;

  ScriptedModals() { vcl::set_modals(this); }
  ~ScriptedModals() override { vcl::set_modals(nullptr); }
  ScriptedModals(const ScriptedModals&) = delete;
  ScriptedModals& operator=(const ScriptedModals&) = delete;

  // The next dialog, which must bear this object name.
  void then(const QString& object_name, Answer answer) {
    script_.push_back({object_name, std::move(answer)});
  }

  int exec(QDialog& dialog) override {
    shown.push_back(dialog.objectName());
    if (script_.empty() || script_.front().first != dialog.objectName()) {
      ADD_FAILURE() << "unexpected dialog " << dialog.objectName().toStdString();
      return QDialog::Rejected;
    }
    Answer answer = std::move(script_.front().second);
    script_.pop_front();
    return answer(dialog);
  }

  int message(const vcl::MessageRequest& request) override {
    messages.push_back(request);
    return vcl::mrOk;
  }

  bool finished() const { return script_.empty(); }

  std::vector<QString> shown;  // object names of the dialogs, in order
  std::vector<vcl::MessageRequest> messages;

 private:
  std::deque<std::pair<QString, Answer>> script_;
};

// Finds a widget of a dialog by object name, failing the test when absent.
template <typename W>
W* child(QWidget& parent, const char* name) {
  W* widget = parent.findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(widget, nullptr) << "no widget " << name;
  return widget;
}
