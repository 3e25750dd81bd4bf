#pragma once
// Runs a report through the real engine, answering "Output Options" with its
// preselected destination (the preview) and closing the preview at once, and
// gives the pages it recorded; plus small finders over those pages.
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

#include "platform/report/preview_dialog.h"
#include "platform/report/report_system.h"
#include "support/scripted_modals.h"

inline report::Document record_report(
    const std::function<void(report::ReportSystem&, report::Report&)>& draw) {
  ScriptedModals modals;
  report::Document recorded;
  modals.on_dialog = [&](QDialog& dialog) {
    if (auto* preview = dynamic_cast<report::PreviewDialog*>(&dialog))
      recorded = preview->document();
    return int(QDialog::Accepted);
  };
  report::ReportSystem system;
  system.OnPrint = [&](report::Report& sender) { draw(system, sender); };
  system.RunReport();
  return recorded;
}

// The runs of a page whose text is `text`, in the order printed.
inline std::vector<report::TextRun> runs_with(const report::Page& page, const QString& text) {
  std::vector<report::TextRun> found;
  for (const report::TextRun& run : page.runs)
    if (run.text == text) found.push_back(run);
  return found;
}

// The texts of a page printed on the baseline `y`, in the order printed.
inline QStringList texts_at(const report::Page& page, double y) {
  QStringList found;
  for (const report::TextRun& run : page.runs)
    if (run.y == y) found << run.text;
  return found;
}

// The width of `text` as the engine measures it in that face and size.
inline double measured_width(report::Report& sender, const QString& text, const QString& face,
                             double points) {
  sender.SetFontPoints(points);
  sender.SetFontFace(face);
  return sender.MeasureText(text);
}
