// A document as a PDF file: A4 in the orientation and with the margins of the page
// settings, cut into the same pages as the printer and the preview cut it.
#pragma once

#include <QString>

class QTextDocument;

namespace penmark::layout { struct PageSettings; }

namespace penmark::print {

class PaginationWorker;
class Paginator;

// Writes the whole file or nothing; false with *error (Bulgarian) when it cannot.
bool writePdf(const QTextDocument& document, const layout::PageSettings& settings, const QString& path,
              QString* error = nullptr);
// The same on the start-up page: upright, margins of 1.5 cm.
bool writePdf(const QTextDocument& document, const QString& path, QString* error = nullptr);
// The pages a paginator has cut, as they stand.
bool writePdfPages(Paginator& pages, const QString& path, QString* error = nullptr);
// The same with the pages the worker counts for the document, written on its thread
// while the caller waits.
bool writePdf(const QTextDocument& document, PaginationWorker& pages, const layout::PageSettings& settings,
              const QString& path, QString* error = nullptr);

} // namespace penmark::print
