#pragma once
// Recorded reports whose pages tell themselves apart: each holds the word "pN"
// first, N its 1-based number.
#include <QString>
#include <vector>

#include "platform/report/document.h"

inline report::TextRun arial(const QString& text, double x, double y, double points = 10) {
  return report::TextRun{text, x, y, QStringLiteral("Arial"), points};
}

// One word on each page.
inline report::Document numbered_pages(int count) {
  report::Document document;
  for (int n = 1; n <= count; ++n)
    document.pages.push_back(report::Page{{arial(QStringLiteral("p%1").arg(n), 2, 2)}});
  return document;
}

// Forty lines on each page, as a listing fills them.
inline report::Document listing_pages(int count) {
  report::Document document = numbered_pages(count);
  for (report::Page& page : document.pages)
    for (int line = 1; line < 40; ++line)
      page.runs.push_back(
          arial(QStringLiteral("linha %1 do produto").arg(line), 1, 2 + line * 0.6));
  return document;
}

// "p1" to "pN".
inline std::vector<QString> page_words(int count) {
  std::vector<QString> words;
  for (int n = 1; n <= count; ++n) words.push_back(QStringLiteral("p%1").arg(n));
  return words;
}
