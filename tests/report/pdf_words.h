#pragma once
// The words of a PDF file with their boxes, as poppler's pdftotext reads
// them: what a reader of the file finds, independent of how it was drawn.
#include <QSizeF>
#include <QString>
#include <vector>

struct PdfWord {
  int page = 0;  // 0-based
  QString text;
  double x_min = 0;  // points from the page's left edge
  double y_min = 0;  // points from the page's top edge
  double x_max = 0;
  double y_max = 0;
};

struct PdfText {
  std::vector<QSizeF> pages;  // each page's size in points
  std::vector<PdfWord> words;

  // The first word with this text, or null.
  const PdfWord* find(const QString& text) const;
};

PdfText read_pdf_text(const QString& path);

constexpr double kPointsPerCm = 72 / 2.54;
