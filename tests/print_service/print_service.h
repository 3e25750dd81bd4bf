#pragma once
// The fixture of the tests that print to the test program's own print server:
// one server for the whole program, a fresh queue for every test, and the
// check that a queue printed a document whole.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <functional>

#include "platform/report/document.h"
#include "platform/report/report.h"
#include "platform/report/report_system.h"
#include "print_service/private_print_server.h"
#include "report/dialog_script.h"
#include "support/scripted_modals.h"
#include "support/temp_folder.h"

constexpr double kA4ShortCm = 21.0;
constexpr double kA4LongCm = 29.7;

// The server, created before the first test and ended after the last: the
// print clients in this process read its address once, at their first use.
PrivatePrintServer& print_server();

// Checks that the queue printed the document: as many A4 sheets as pages,
// each holding its page whole and unmoved, against the saved PDF of the same
// pages. A landscape page may be turned across a portrait sheet, either way.
void expect_printed_whole(const QString& queue, const report::Document& document);

class PrintService : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!server->installed())
      GTEST_SKIP() << "\n*** cupsd is not installed: the reports were NOT printed to a real print"
                      " server.\n*** scripts/install-deps.sh installs it (cups).";
    // A test may have stopped the server; each starts on a running one, with a
    // queue of its own.
    ASSERT_EQ(server->start().toStdString(), "");
    queue = QStringLiteral("Laser%1").arg(++queues_made);
    ASSERT_EQ(server->add_queue(queue).toStdString(), "");
    ASSERT_EQ(server->jobs_of(queue).toStdString(), "");
  }

  // The engine's run with the printer preselected and "Output Options"
  // answered OK on the printer it offers, which must be the queue; `meanwhile`
  // runs while the dialog is open.
  void print_through_output_options(
      report::PageOrientation orientation, const std::function<void(report::Report&)>& draw,
      const std::function<void()>& meanwhile = [] {}) {
    report::ReportSystem system;
    system.DefaultDest = report::rdPrinter;
    system.SystemPrinter.Orientation = orientation;
    system.SystemPrinter.Title = QStringLiteral("Proposta");
    system.OnPrint = draw;
    script.then(QStringLiteral("outputOptions"), [&](QDialog& dialog) {
      EXPECT_TRUE(child<QRadioButton>(dialog, "destPrinter")->isChecked());
      EXPECT_EQ(child<QLabel>(dialog, "printerName")->text(), queue);
      meanwhile();
      return int(QDialog::Accepted);
    });
    system.RunReport();
    EXPECT_TRUE(script.finished());
  }

  PrivatePrintServer* server = &print_server();
  static int queues_made;
  QString queue;
  TempFolder folder;
  ScriptedModals modals;
  DialogScript script{modals};
};
