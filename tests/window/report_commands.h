#pragma once
// A main window for the report commands' tests, with its progress window, the
// engine's dialogs answered by a script, and what the command had done when
// "Output Options" came up.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <string>

#include "main_window.h"
#include "platform/report/preview_dialog.h"
#include "platform/rtl/file_names.h"
#include "report/dialog_script.h"
#include "window/tbarra.h"

// What the command had done when "Output Options" came up.
struct AtSetup {
  std::size_t produtos = 0;
  std::size_t descricoes_rel = 0;
  std::string tipo_relatorio;
  report::PageOrientation orientation = report::poPortrait;
  bool maximised = false;
  bool preview_preselected = false;
  report::ReportDest default_dest = report::rdPreview;
  bool regin_written = false;  // "regin.txt" exists
  report::ReportUnits units = report::unCM;
  QString title;
};

class ReportCommands : public ::testing::Test {
 protected:
  ReportCommands() { form().set_progress_window(&barra); }

  TForm1& form() { return *window.form; }
  dad_state& state() { return form().state; }

  // Converts the delivered files, then puts our own products in their place.
  void converted_with(const std::string& dados) {
    form().cria_tab_produtos();
    TempFolder::write("dados.tmr", dados);
  }

  // "Output Options" answered with `answer`, after noting what the command had
  // done by then; with `destination` ("destPrinter", "destPreview") chosen
  // in place of the one preselected.
  void expect_setup(int answer, const char* destination = nullptr) {
    script.then(QStringLiteral("outputOptions"), [this, answer, destination](QDialog& dialog) {
      at_setup.produtos = state().produtos.size();
      at_setup.descricoes_rel = state().descricoes_rel.size();
      at_setup.tipo_relatorio = state().tipo_relatorio;
      at_setup.orientation = form().RvSystem1.SystemPrinter.Orientation;
      at_setup.maximised = form().RvSystem1.SystemPreview.FormState == report::wsMaximized;
      at_setup.units = form().RvSystem1.SystemPrinter.Units;
      at_setup.preview_preselected = child<QRadioButton>(dialog, "destPreview")->isChecked();
      at_setup.default_dest = form().RvSystem1.DefaultDest;
      at_setup.regin_written = rtl::file_exists("regin.txt");
      at_setup.title = dialog.windowTitle();
      if (destination) child<QRadioButton>(dialog, destination)->setChecked(true);
      return answer;
    });
  }

  // The preview, whose pages are kept, closed at once.
  void expect_preview() {
    script.then(QStringLiteral("reportPreview"), [this](QDialog& dialog) {
      preview_maximised = dialog.windowState().testFlag(Qt::WindowMaximized);
      pages = dynamic_cast<report::PreviewDialog&>(dialog).document();
      return int(QDialog::Accepted);
    });
  }

  // Cancel in "Report Status" as soon as generation lets events through.
  void cancel_in_status() {
    script.then(QStringLiteral("outputOptions"), [](QDialog&) {
      QTimer::singleShot(0, [] {
        if (QWidget* status = status_window()) child<QPushButton>(*status, "statusCancel")->click();
      });
      return int(QDialog::Accepted);
    });
  }

  QStringList texts_of_page(std::size_t page) const {
    QStringList texts;
    for (const report::TextRun& run : pages.pages.at(page).runs) texts << run.text;
    return texts;
  }

  MainWindow window;
  Tbarra barra;
  DialogScript script{window.modals};
  AtSetup at_setup;
  bool preview_maximised = false;
  report::Document pages;
};
