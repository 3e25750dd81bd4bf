/*
 * Runs pdftotext on a PDF and turns its bounding-box XML into page sizes and words, kept in the
 * order the tool prints them. A failed run adds a test failure and gives an empty result, so the
 * caller goes on and compares against no words.
 */
#include "pdf_words.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QXmlStreamReader>

const PdfWord* PdfText::find(const QString& text) const {
  for (const PdfWord& word : words)
    if (word.text == text) return &word;
  return nullptr;
}

PdfText read_pdf_text(const QString& path) {
  QProcess pdftotext;
  pdftotext.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-bbox"), path, QStringLiteral("-")});
  // False as well when the program could not start or outlasts 60 seconds.
  if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed on " << path.toStdString();
    return {};
  }
  PdfText result;
  QXmlStreamReader xml(pdftotext.readAllStandardOutput());
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto a = xml.attributes();
    if (xml.name() == QStringLiteral("page")) {
      result.pages.emplace_back(a.value(QStringLiteral("width")).toDouble(),
                                a.value(QStringLiteral("height")).toDouble());
    } else if (xml.name() == QStringLiteral("word")) {
      PdfWord word;
      // A page element opens before its words, so the last page added holds this one: with two
      // pages added, 2 - 1 = 1.
      word.page = static_cast<int>(result.pages.size()) - 1;
      word.x_min = a.value(QStringLiteral("xMin")).toDouble();
      word.y_min = a.value(QStringLiteral("yMin")).toDouble();
      word.x_max = a.value(QStringLiteral("xMax")).toDouble();
      word.y_max = a.value(QStringLiteral("yMax")).toDouble();
      word.text = xml.readElementText();
      result.words.push_back(word);
    }
  }
  return result;
}
