#pragma once
// Hands a printed document to the print service (CUPS) as one job, and says
// when it did not get there. Qt's own printer submits its spool file without
// looking at the answer, so a job the service refused read as printed.
#include <QString>

class QPrinter;

namespace report {

// Sends the PDF file to the printer's queue as one job, with what the printer
// is set to: sheet, orientation, copies, collation, sides, and the options of
// its print dialog. Throws rtl::Exception saying that the report was not
// printed and why when the print service does not answer, the queue is gone
// or stopped, or the service refuses the job.
void submit_print_job(const QPrinter& printer, const QString& pdf_file);

}  // namespace report
