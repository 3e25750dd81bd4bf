#pragma once
// The one render function behind the preview, the printer and the PDF file,
// and the page sequences they are given.
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

#include "platform/report/document.h"

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace report {

// Draws the page on the painter's device, whose (0, 0) is the sheet's top-left
// corner, at the device's resolution; the painter's own transform (a zoom)
// applies on top. Nothing is clipped to the sheet.
void render_page(QPainter& painter, const Document& document, const Page& page);

// The 0-based pages first..last, `copies` times: whole sets when collated,
// each page repeated otherwise.
std::vector<int> page_sequence(int first, int last, int copies, bool collate);

// Runs before each page of a sequence is drawn, with the page's 1-based place
// in the sequence; it may throw to end the output there (rtl::EAbort at a
// Cancel).
using PageHook = std::function<void(int place)>;

// The pages of the sequence as a PDF, A4, without margins.
QByteArray pdf_bytes(const Document& document, const std::vector<int>& sequence);

// Writes the pages of the sequence to a PDF file through a safe save, each
// page going to the new file as it is drawn; a failure or an exception from
// `before_page` leaves an earlier file of that name whole and no new file.
// While the finished file is synced to its medium, `before_page` runs again
// every few milliseconds with the last place, so that events go on.
void save_pdf(const QString& path, const Document& document, const std::vector<int>& sequence,
              const PageHook& before_page = {});

// A4 in the document's orientation, the whole sheet addressable, the title as
// the job's name.
void prepare_printer(QPrinter& printer, const Document& document);

// Prints pages first..last (0-based). A queue of the print service gets them
// as one job that makes the copies itself, and a job it does not take throws
// (submit_print_job); a cancelled run sends no job. Another printer that makes
// copies itself is given the count; otherwise the copies are sent as pages. A
// printer set to print to a PDF file writes it through save_pdf. `before_page`
// runs before each page drawn.
void print_document(QPrinter& printer, const Document& document, int first, int last, int copies,
                    bool collate, const PageHook& before_page = {});

}  // namespace report
