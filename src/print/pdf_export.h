// A document as a PDF file: A4 in the orientation and with the margins of the page
// settings, cut into the same pages as the printer and the preview cut it.
#pragma once

#include <QString>

class QTextDocument;

namespace penmark::print {

class PaginationWorker;

// Writes the whole file or nothing; false with *error (Bulgarian) when it cannot.
bool writePdf(const QTextDocument& document, const QString& path, QString* error = nullptr);
// The same with the pages the worker counts for the document, written on its thread
// while the caller waits.
bool writePdf(const QTextDocument& document, PaginationWorker& pages, const QString& path, QString* error = nullptr);

} // namespace penmark::print
