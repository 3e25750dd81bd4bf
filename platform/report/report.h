#pragma once
// The report being generated, as the print callback receives it: six drawing
// operations that record text runs page by page. It neither lays out nor cuts
// anything: every text is kept whole where it is put, also off the sheet.
#include <QString>
#include <functional>

#include "platform/report/document.h"
#include "platform/report/font_metrics.h"

namespace report {

class Report {
 public:
  // Begins page 1 of `document`. `before_operation` runs at the start of
  // every drawing operation with the current page number; the engine uses it
  // to let its status window through and to end the run (it throws
  // rtl::EAbort after Cancel).
  Report(Document& document, std::function<void(int page)> before_operation);

  // Later texts and measurements use this size (points) and face.
  void SetFontPoints(double points);
  void SetFontFace(const QString& face);
  // The text's width in the current font, in report units (centimetres), from
  // the font's metrics at print resolution.
  double MeasureText(const QString& text);
  // X from the sheet's left edge, Y the baseline from its top edge.
  void SetPrintPosition(double x, double y);
  // Draws the text in the current font with its left end at X and its baseline at Y.
  void PrintText(const QString& text);
  // Finishes the current page and begins the next one.
  void StartNewPage();

 private:
  void before_operation();

  Document& document_;
  std::function<void(int page)> before_operation_;
  QString face_ = QStringLiteral("Arial");
  double points_ = 10;
  double x_ = 0;
  double y_ = 0;
  TextMeasure measure_;
};

}  // namespace report
