// "Документ" → "Експорт в PDF…": the document as a PDF file of the same pages
// the printer and the preview show, under a name the user confirms.
#pragma once

#include <QCoreApplication>
#include <QString>

class QTextDocument;
class QWidget;

namespace penmark::layout { struct PageSettings; }
namespace penmark::platform { class Prompter; }

namespace penmark::print {

class PaginationWorker;

inline QString exportPdfTitle()
{
    return QCoreApplication::translate("penmark::print", "Експорт в PDF");
}
inline QString pdfFilter()
{
    return QCoreApplication::translate("penmark::print", "PDF файлове (*.pdf)|*.pdf");
}

// The document's own name, in its folder, with ".pdf" in place of its extension.
QString pdfProposal(const QString& documentFileName);

// Asks for the name through the prompter, with the overwrite question for a file
// that exists; a file that cannot be written is reported. True when the PDF was written.
// The pages are those the worker counts, the same the preview and the printer show.
bool exportPdfCommand(const QTextDocument& document, PaginationWorker& pages, const layout::PageSettings& settings,
                      const QString& documentFileName, platform::Prompter& prompter, QWidget* parent);

} // namespace penmark::print
