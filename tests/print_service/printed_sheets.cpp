/*
 * Ghostscript rasterises a PostScript or PDF file into one greymap per page in a temporary folder,
 * and each greymap is scanned for the smallest box around its dark dots. Dots become centimetres
 * as the sheet is filled in, so callers never see the resolution. One failed page discards the
 * sheets read before it, and the caller gets an empty list with the error text set.
 */
#include "print_service/printed_sheets.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>

namespace {

constexpr int kDotsPerInch = 72;
constexpr double kCmPerDot = 2.54 / kDotsPerInch;
constexpr int kInkBelow = 128;  // grey levels darker than this are ink

// The next number of a netpbm header, past blanks and comments; -1 when
// there is none. `at` ends on the character after it.
int header_number(const QByteArray& bytes, qsizetype& at) {
  while (at < bytes.size()) {
    if (bytes[at] == '#') {
      while (at < bytes.size() && bytes[at] != '\n') ++at;
    } else if (std::isspace(static_cast<unsigned char>(bytes[at]))) {
      ++at;
    } else {
      break;
    }
  }
  // The -1 is lifted to 0 at the first digit, so "595" goes 5, 59, 595, while a missing number
  // stays apart from a real 0.
  int number = -1;
  while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at])))
    number = std::max(number, 0) * 10 + (bytes[at++] - '0');
  return number;
}

// One binary greymap (P5, 8 bits) as ghostscript writes it.
bool read_greymap(const QString& path, PrintedSheet& sheet) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.readAll();
  if (!bytes.startsWith("P5")) return false;
  qsizetype at = 2;
  const int width = header_number(bytes, at);
  const int height = header_number(bytes, at);
  const int maxval = header_number(bytes, at);
  if (width <= 0 || height <= 0 || maxval != 255) return false;
  // Exactly one character is skipped: the dots start right after it, and a dot's byte may itself
  // look like a blank or a digit.
  const qsizetype start = at + 1;  // one blank ends the header
  // Widening before the multiplication keeps the product out of int range limits; a file cut short
  // is refused before any row is read.
  if (bytes.size() < start + qsizetype(width) * height) return false;
  // The box starts inside out, so the first ink dot sets all four edges; right still at -1 after
  // the scan means a blank sheet.
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    const auto* row =
        reinterpret_cast<const unsigned char*>(bytes.constData() + start) + qsizetype(y) * width;
    for (int x = 0; x < width; ++x) {
      if (row[x] >= kInkBelow) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  sheet.size_cm = QSizeF(width * kCmPerDot, height * kCmPerDot);
  // right and bottom are the last ink dots themselves, hence the + 1: ink in columns 72 to 143 is
  // 72 dots wide, 2.54 cm.
  if (right >= 0)
    sheet.ink_cm = QRectF(left * kCmPerDot, top * kCmPerDot, (right + 1 - left) * kCmPerDot,
                          (bottom + 1 - top) * kCmPerDot);
  return true;
}

}  // namespace

// On a 21 x 29.7 sheet, ink at (2, 3) sized 10 x 20 reads as (3, 9) sized 20 x 10: the new top
// distance is 21 - 12.
QRectF PrintedSheet::ink_top_at_right_edge() const {
  // The sheet's right edge becomes the top.
  return QRectF(ink_cm.top(), size_cm.width() - ink_cm.right(), ink_cm.height(), ink_cm.width());
}

// The same ink reads here as (6.7, 2) sized 20 x 10: the new left distance is 29.7 - 23.
QRectF PrintedSheet::ink_top_at_left_edge() const {
  // The sheet's left edge becomes the top.
  return QRectF(size_cm.height() - ink_cm.bottom(), ink_cm.left(), ink_cm.height(), ink_cm.width());
}

std::vector<PrintedSheet> printed_sheets(const QString& file, QString* error) {
  std::vector<PrintedSheet> sheets;
  // Declared before gs and so destroyed after it: the process has ended before its output folder
  // is removed.
  QTemporaryDir pages;
  QProcess gs;
  gs.setProcessChannelMode(QProcess::MergedChannels);
  gs.start(
      QStringLiteral("gs"),
      {QStringLiteral("-q"), QStringLiteral("-dSAFER"), QStringLiteral("-dBATCH"),
       QStringLiteral("-dNOPAUSE"), QStringLiteral("-sDEVICE=pgmraw"),
       QStringLiteral("-r%1").arg(kDotsPerInch),
       QStringLiteral("-sOutputFile=") + pages.filePath(QStringLiteral("page-%04d.pgm")), file});
  if (!gs.waitForFinished(120000) || gs.exitStatus() != QProcess::NormalExit ||
      gs.exitCode() != 0) {
    *error = QStringLiteral("ghostscript: ") + gs.errorString() + QLatin1Char(' ') +
             QString::fromLocal8Bit(gs.readAll());
    return {};
  }
  // The page numbers are padded to four digits, so name order is page order: page-0002 comes
  // before page-0010.
  const QStringList names =
      QDir(pages.path()).entryList({QStringLiteral("page-*.pgm")}, QDir::Files, QDir::Name);
  for (const QString& name : names) {
    PrintedSheet sheet;
    if (!read_greymap(pages.filePath(name), sheet)) {
      *error = QStringLiteral("unreadable page ") + name;
      return {};
    }
    sheets.push_back(sheet);
  }
  return sheets;
}
