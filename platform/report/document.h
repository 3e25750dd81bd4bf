#pragma once
// The record of a generated report: each page as the texts printed on it, in
// the report's units (centimetres), measured from the sheet's top-left corner.
// The preview, the printer and the PDF file all render this same record.
#include <QString>
#include <vector>

namespace report {

enum PageOrientation { poPortrait, poLandScape };

// One PrintText: the text drawn with its left end at x and its baseline at y.
struct TextRun {
  QString text;
  double x = 0;
  double y = 0;
  QString face;
  double points = 0;
};

struct Page {
  std::vector<TextRun> runs;
};

// The sheet is always A4; nothing is reserved at its edges.
struct Document {
  QString title;  // the job's name at the printer and the PDF's title
  PageOrientation orientation = poPortrait;
  double units_factor = 2.54;  // report units in one inch
  double scale_x = 100;        // percent, about the sheet's top-left corner
  double scale_y = 100;
  std::vector<Page> pages;

  // The sheet's size in report units, for the orientation.
  double sheet_width() const;
  double sheet_height() const;
};

}  // namespace report
