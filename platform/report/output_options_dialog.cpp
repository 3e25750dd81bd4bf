/*
 * Builds the dialog in which a report's destination, printer, copies and preview settings are
 * chosen, and gives the choices back through its accessors. The constructor opens the first
 * installed printer and fills the widgets from the caller's flags and settings. From then on
 * copies, collation and duplex live in the widgets, while the preview settings live in `preview_`,
 * which the widgets' signals update. setup_printer carries the widget values into the printing
 * service's dialog and, once that is accepted, back again.
 */
#include "platform/report/output_options_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/report/page_view.h"
#include "platform/report/printers.h"
#include "platform/report/render.h"
#include "platform/vcl/component.h"
#include "platform/vcl/modals.h"
#include "platform/vcl/spin_edit.h"

namespace report {

OutputOptionsDialog::OutputOptionsDialog(const QString& title, SetupFlags setups,
                                         ReportDest preselected, const Document& layout,
                                         const PreviewSettings& preview, QWidget* parent)
    : QDialog(parent), preview_(preview) {
  setObjectName(QStringLiteral("outputOptions"));
  setWindowTitle(title);

  const QStringList installed = printers().names();
  // With no printer installed `printer_` stays null, and the code below tests it: the label says
  // so, the printer's widgets are greyed and the preview is preselected.
  if (!installed.isEmpty()) {
    printer_chosen_ = installed.first();
    printer_ = printers().open(printer_chosen_);
    prepare_printer(*printer_, layout);
  }

  // Created top down and left to right, which is the order Tab follows.
  auto* destination = new QGroupBox(QStringLiteral("Destination"), this);
  // Sharing the parent `destination` makes the two radio buttons exclude each other, although they
  // stand in different rows.
  to_printer_ = vcl::named(new QRadioButton(QStringLiteral("Printer"), destination), "destPrinter");
  printer_name_ =
      vcl::named(new QLabel(printer_ ? printer_chosen_ : QStringLiteral("No printer is installed"),
                            destination),
                 "printerName");
  // The queue's name is the printing system's: shown as it is, never as markup.
  printer_name_->setTextFormat(Qt::PlainText);
  printer_setup_ =
      vcl::named(new QPushButton(QStringLiteral("Printer Setup..."), destination), "printerSetup");
  to_preview_ = vcl::named(new QRadioButton(QStringLiteral("Preview"), destination), "destPreview");
  auto* printer_row = new QHBoxLayout;
  printer_row->addWidget(to_printer_);
  printer_row->addWidget(printer_name_, 1);
  printer_row->addWidget(printer_setup_);

  QWidget* preview_setup = create_preview_setup(destination);
  auto* preview_row = new QHBoxLayout;
  preview_row->addWidget(to_preview_);
  preview_row->addStretch(1);
  preview_row->addWidget(preview_setup);

  auto* destination_layout = new QVBoxLayout(destination);
  destination_layout->addLayout(printer_row);
  destination_layout->addLayout(preview_row);

  copies_ = vcl::named(new vcl::SpinEdit(this), "copies");
  copies_->setRange(1, 9999);
  collate_ = vcl::named(new QCheckBox(QStringLiteral("Collate"), this), "collate");
  duplex_ = vcl::named(new QCheckBox(QStringLiteral("Duplex"), this), "duplex");
  auto* copies_row = new QFormLayout;
  copies_row->addRow(QStringLiteral("Copies:"), copies_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(printer_setup_, &QPushButton::clicked, this, &OutputOptionsDialog::setup_printer);

  auto* layout_box = new QVBoxLayout(this);
  layout_box->addWidget(destination);
  layout_box->addLayout(copies_row);
  layout_box->addWidget(collate_);
  layout_box->addWidget(duplex_);
  layout_box->addWidget(buttons);

  // A missing flag hides its widget, except for `copies_`, which stays in view greyed out.
  to_printer_->setVisible(setups.testFlag(ssAllowDestPrinter));
  to_preview_->setVisible(setups.testFlag(ssAllowDestPreview));
  printer_setup_->setVisible(setups.testFlag(ssAllowPrinterSetup));
  preview_setup->setVisible(setups.testFlag(ssAllowPreviewSetup));
  copies_->setEnabled(setups.testFlag(ssAllowCopies));
  collate_->setVisible(setups.testFlag(ssAllowCollate));
  duplex_->setVisible(setups.testFlag(ssAllowDuplex));
  // Independent of the flags above: a widget may be visible and still greyed. Greying the setup
  // button also keeps setup_printer, which dereferences `printer_` untested, from being clicked
  // without a printer.
  for (QWidget* needs_printer :
       {static_cast<QWidget*>(to_printer_), static_cast<QWidget*>(printer_setup_),
        static_cast<QWidget*>(duplex_)})
    needs_printer->setEnabled(printer_ != nullptr);
  // The dialog opens on the destination chosen, which is then the one stop
  // that Tab makes among the destinations.
  QRadioButton* chosen = preselected == rdPrinter && printer_ ? to_printer_ : to_preview_;
  chosen->setChecked(true);
  chosen->setFocus();
}

OutputOptionsDialog::~OutputOptionsDialog() = default;

// The preview's own setup: the zoom it opens at and whether it fills the screen.
QWidget* OutputOptionsDialog::create_preview_setup(QWidget* parent) {
  auto* setup = new QWidget(parent);
  auto* zoom_label = new QLabel(QStringLiteral("Zoom:"), setup);
  preview_zoom_ = zoom_box(setup, "previewZoom");
  preview_zoom_->setValue(qRound(preview_.ZoomFactor));
  zoom_label->setBuddy(preview_zoom_);
  // Connected only after setValue, so that filling the box does not write the rounded zoom back: a
  // factor of 66.6 shows as 67 and `preview_` keeps 66.6 until the user changes the box.
  connect(preview_zoom_, qOverload<int>(&QSpinBox::valueChanged), this,
          [this](int percent) { preview_.ZoomFactor = percent; });
  preview_maximized_ =
      vcl::named(new QCheckBox(QStringLiteral("Maximized"), setup), "previewMaximized");
  preview_maximized_->setChecked(preview_.FormState == wsMaximized);
  // A FormState other than wsMaximized shows as unticked and is kept until the box is toggled;
  // unticking then stores wsNormal.
  connect(preview_maximized_, &QCheckBox::toggled, this,
          [this](bool on) { preview_.FormState = on ? wsMaximized : wsNormal; });
  auto* row = new QHBoxLayout(setup);
  row->setContentsMargins(0, 0, 0, 0);
  row->addWidget(zoom_label);
  row->addWidget(preview_zoom_);
  row->addWidget(preview_maximized_);
  return setup;
}

// Without an open printer the answer is rdPreview, so rdPrinter implies that printer() is not
// null.
ReportDest OutputOptionsDialog::destination() const {
  return to_printer_->isChecked() && printer_ ? rdPrinter : rdPreview;
}

int OutputOptionsDialog::copies() const { return copies_->value(); }

bool OutputOptionsDialog::collate() const { return collate_->isChecked(); }

PreviewSettings OutputOptionsDialog::preview_setup() const { return preview_; }

// Copies the duplex box into the printer on each call, so a pointer taken earlier does not follow
// later changes of the box. `printer_` keeps ownership, and the result is null when no printer was
// opened. Copies and collation are not set here; printer_choice() carries them.
QPrinter* OutputOptionsDialog::printer() {
  if (printer_)
    printer_->setDuplex(duplex_->isChecked() ? QPrinter::DuplexAuto : QPrinter::DuplexNone);
  return printer_.get();
}

PrinterChoice OutputOptionsDialog::printer_choice() const {
  return PrinterChoice{printer_chosen_, copies(), collate()};
}

// The printing service's own dialog for the printer: which printer, its
// properties; what it sets for copies and collation shows here.
void OutputOptionsDialog::setup_printer() {
  // The printer is brought up to date first, so that its dialog opens on the values shown here;
  // printer() below adds the duplex setting.
  printer_->setCopyCount(copies());
  printer_->setCollateCopies(collate());
  QPrintDialog dialog(printer(), this);
  dialog.setObjectName(QStringLiteral("printerSetupDialog"));
  dialog.setOptions(QAbstractPrintDialog::PrintCollateCopies |
                    QAbstractPrintDialog::PrintShowPageSize);
  // On a cancel nothing is read back, so the name, copies, collation and duplex shown here stay as
  // they were.
  if (vcl::modals().exec(dialog) != QDialog::Accepted) return;
  // The user may have switched to another printer, so the name is read again for both the label
  // and printer_choice().
  printer_chosen_ = printer_->printerName();
  printer_name_->setText(printer_chosen_);
  copies_->setValue(printer_->copyCount());
  collate_->setChecked(printer_->collateCopies());
  // The box knows only on and off, so long-side, short-side and automatic duplex all tick it.
  duplex_->setChecked(printer_->duplex() != QPrinter::DuplexNone);
}

}  // namespace report
