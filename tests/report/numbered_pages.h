#pragma once
// A recorded report whose pages tell themselves apart: each holds the one
// word "pN", N its 1-based number.
#include <QString>

#include "platform/report/document.h"

inline report::Document numbered_pages(int count) {
  report::Document document;
  for (int n = 1; n <= count; ++n)
    document.pages.push_back(report::Page{
        {report::TextRun{QStringLiteral("p%1").arg(n), 2, 2, QStringLiteral("Arial"), 10}}});
  return document;
}
