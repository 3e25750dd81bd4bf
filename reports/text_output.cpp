#include "reports/text_output.h"

#include <QString>

#include "platform/report/report_system.h"
#include "platform/vcl/ansi.h"

namespace {

// The texts of a report come in one face or few: its name is converted when
// it changes rather than once per text.
const QString& face_name(const std::string& fonte) {
  static std::string converted;
  static QString name;
  if (fonte != converted) {
    name = vcl::from_ansi(fonte);
    converted = fonte;
  }
  return name;
}

}  // namespace

void imprime_texto(report::ReportSystem& RvSystem1, const std::string& texto,
                   const std::string& fonte, double y, double x, std::int32_t tamanho) {
  report::Report& report = RvSystem1.BaseReport();
  report.SetFontPoints(static_cast<double>(tamanho));
  report.SetFontFace(face_name(fonte));
  const QString text = vcl::from_ansi(texto);
  if (x < 0)
    x = (21 - report.MeasureText(text)) / 2;
  else if (x == 0)
    x = (27 - report.MeasureText(text)) / 2;
  report.SetPrintPosition(x, y);
  report.PrintText(text);
}

std::string ansi_text(std::string_view utf8) {
  return vcl::to_ansi(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}
