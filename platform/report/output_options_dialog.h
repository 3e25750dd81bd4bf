#pragma once
// The modal "Output Options" dialog that opens every run: the destination
// (printer or preview), copies, collation, duplex, the printer's own setup and
// the preview's (its zoom and whether it opens maximised).
// With no printer installed the printer destination cannot be chosen.
#include <QDialog>
#include <memory>

#include "platform/report/document.h"
#include "platform/report/printers.h"
#include "platform/report/settings.h"

class QCheckBox;
class QLabel;
class QPrinter;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace report {

class OutputOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  // `layout` gives the printer the sheet and the job's name; `preview` is the
  // preview's setup shown at the start.
  OutputOptionsDialog(const QString& title, SetupFlags setups, ReportDest preselected,
                      const Document& layout, const PreviewSettings& preview,
                      QWidget* parent = nullptr);
  ~OutputOptionsDialog() override;

  // The printer only when one is installed.
  ReportDest destination() const;
  int copies() const;
  bool collate() const;
  // The preview's zoom and window state: as given, or as changed here.
  PreviewSettings preview_setup() const;
  // The chosen printer with the duplex chosen; null when none is installed.
  QPrinter* printer();
  // The chosen printer's name (empty when none is installed), copies and collation.
  PrinterChoice printer_choice() const;

 private:
  QWidget* create_preview_setup(QWidget* parent);
  void setup_printer();

  std::unique_ptr<QPrinter> printer_;
  QString printer_chosen_;
  PreviewSettings preview_;
  QRadioButton* to_printer_ = nullptr;
  QRadioButton* to_preview_ = nullptr;
  QLabel* printer_name_ = nullptr;
  QPushButton* printer_setup_ = nullptr;
  QSpinBox* copies_ = nullptr;
  QCheckBox* collate_ = nullptr;
  QCheckBox* duplex_ = nullptr;
  QSpinBox* preview_zoom_ = nullptr;
  QCheckBox* preview_maximized_ = nullptr;
};

}  // namespace report
