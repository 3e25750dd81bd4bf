#pragma once
// The report component's settings, with the values it starts with.
#include <QFlags>
#include <QString>

#include "platform/report/document.h"

namespace report {

enum ReportDest { rdPreview, rdPrinter };
enum ReportUnits { unCM };
enum WindowState { wsNormal, wsMaximized };

// What "Output Options" offers; there is no file destination.
enum SystemSetup {
  ssAllowCopies = 0x01,
  ssAllowCollate = 0x02,
  ssAllowDuplex = 0x04,
  ssAllowDestPreview = 0x08,
  ssAllowDestPrinter = 0x10,
  ssAllowPrinterSetup = 0x20,
  ssAllowPreviewSetup = 0x40,
};
Q_DECLARE_FLAGS(SetupFlags, SystemSetup)

// The preview is always modal: a run returns only when it is closed.
enum SystemOption {
  soShowStatus = 0x01,
  soAllowPrintFromPreview = 0x02,
};
Q_DECLARE_FLAGS(OptionFlags, SystemOption)

struct FilerSettings {
  QString StatusFormat = QStringLiteral("Generating page %p");
};

// Positions are measured from the sheet's edges; the engine keeps no margin.
struct PrinterSettings {
  QString Title = QStringLiteral("ReportPrinter Report");
  ReportUnits Units = unCM;
  double UnitsFactor = 2.54;  // report units in one inch
  double ScaleX = 100;        // percent
  double ScaleY = 100;
  PageOrientation Orientation = poPortrait;
};

struct PreviewSettings {
  double ZoomFactor = 100;  // percent, the zoom the preview opens at
  WindowState FormState = wsNormal;
};

}  // namespace report

Q_DECLARE_OPERATORS_FOR_FLAGS(report::SetupFlags)
Q_DECLARE_OPERATORS_FOR_FLAGS(report::OptionFlags)
