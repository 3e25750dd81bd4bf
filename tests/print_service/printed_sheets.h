#pragma once
// What a printed file puts on paper, read back by rasterising it: each
// sheet's size and the box that holds its ink. The print service's filters
// turn texts into outlines, so the ink is what can be checked.
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

struct PrintedSheet {
  QSizeF size_cm;
  QRectF ink_cm;  // from the sheet's top-left corner; null on a blank sheet

  // The ink as read with the sheet turned a quarter so that the edge named
  // is its top: how a landscape page printed across a portrait sheet reads
  // upright.
  QRectF ink_top_at_right_edge() const;
  QRectF ink_top_at_left_edge() const;
};

// The sheets of a PostScript or PDF file; empty with `error` set when
// ghostscript cannot read it.
std::vector<PrintedSheet> printed_sheets(const QString& file, QString* error);
