#pragma once
// Answers every modal question from a script and records what was asked, so
// that no test waits on a real modal window. Installed for the life of the
// object.
#include <QDialog>
#include <deque>
#include <functional>
#include <vector>

#include "platform/vcl/modals.h"

class ScriptedModals final : public vcl::Modals {
 public:
  // A script answers also after an earlier test had the questions dismissed.
  ScriptedModals() {
    vcl::set_modals(this);
    vcl::dismiss_questions(false);
  }
  ~ScriptedModals() override {
    vcl::set_modals(nullptr);
    vcl::dismiss_questions(false);
  }
  ScriptedModals(const ScriptedModals&) = delete;
  ScriptedModals& operator=(const ScriptedModals&) = delete;

  // Every message box shown, in order.
  std::vector<vcl::MessageRequest> messages;
  // The answers to the next boxes, in order; a box beyond them is answered OK.
  std::deque<int> answers;
  // Runs a modal dialog in place of its own loop; without one a dialog is
  // cancelled.
  std::function<int(QDialog&)> on_dialog;
  int dialogs_run = 0;

  int message(const vcl::MessageRequest& request) override {
    messages.push_back(request);
    if (answers.empty()) return vcl::mrOk;
    int answer = answers.front();
    answers.pop_front();
    return answer;
  }

  int exec(QDialog& dialog) override {
    ++dialogs_run;
    return on_dialog ? on_dialog(dialog) : vcl::mrCancel;
  }
};
