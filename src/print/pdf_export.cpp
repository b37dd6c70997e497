#include "print/pdf_export.h"

#include "document/file_messages.h"
#include "layout/page_settings.h"
#include "platform/document_io.h"
#include "platform/paragraph_limit.h"
#include "platform/units.h"
#include "print/pagination_worker.h"
#include "print/paginator.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <algorithm>

namespace penmark::print {
namespace {

constexpr int PdfResolution = 1200;

bool fail(QString* error, const QString& text)
{
    if (error)
        *error = text;
    return false;
}

// Qt keeps page sizes upright; a wider than tall paper is the turned one. The paper
// is the document's to the point: Qt would round a size near a standard one to it
// (a file's 614 x 795 points to Letter), and the text laid out for it would not fit.
QPageLayout paperLayout(const PageGeometry& g)
{
    using platform::units::twipsToPoints;
    const bool turned = g.paperWidth > g.paperHeight;
    const QSizeF upright(twipsToPoints(std::min(g.paperWidth, g.paperHeight)),
                         twipsToPoints(std::max(g.paperWidth, g.paperHeight)));
    return QPageLayout(QPageSize(upright, QPageSize::Point, QString(), QPageSize::ExactMatch),
                       turned ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// Cut into pieces, such a paragraph would still be tens of thousands of pages.
bool paragraphsFit(const QTextDocument& document, QString* error)
{
    if (const qsizetype longest = platform::longestParagraph(document); longest > platform::QtLayoutLimit)
        return fail(error, document::paragraphTooLongMessage(longest));
    return true;
}

bool writePages(Paginator& pages, const QString& path, QString* error)
{
    const QString cannotWrite = document::fileNotWrittenMessage(path);
    const PageGeometry& g = pages.geometry();
    if (!g.hasTextArea())
        return fail(error, QCoreApplication::translate("penmark::print", "Полетата на страницата не оставят място за текст на тази хартия."));

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(error, cannotWrite + QLatin1Char(' ') + file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setResolution(PdfResolution);
        writer.setCreator(QStringLiteral("Penmark"));
        writer.setPageLayout(paperLayout(g));
        QPainter painter;
        if (!painter.begin(&writer))
            return fail(error, cannotWrite);
        const double scale = double(PdfResolution) / platform::units::TwipsPerInch;
        for (int page = 1; page <= pages.pageCount(); ++page) {
            if (page > 1 && !writer.newPage())
                return fail(error, cannotWrite);
            painter.resetTransform();
            painter.scale(scale, scale);
            pages.paintPage(painter, page);
        }
        painter.end();
    }
    if (!file.commit())
        return fail(error, cannotWrite + QLatin1Char(' ') + document::writeReason(platform::writeFailure(file)));
    return true;
}

} // namespace

bool writePdf(const QTextDocument& document, const layout::PageSettings& settings, const QString& path, QString* error)
{
    if (!paragraphsFit(document, error))
        return false;
    Paginator pages(document);
    pages.setGeometry(documentPaperGeometry(settings));
    return writePages(pages, path, error);
}

bool writePdfPages(Paginator& pages, const QString& path, QString* error)
{
    return writePages(pages, path, error);
}

bool writePdf(const QTextDocument& document, const QString& path, QString* error)
{
    return writePdf(document, layout::PageSettings(), path, error);
}

bool writePdf(const QTextDocument& document, PaginationWorker& pages, const layout::PageSettings& settings,
              const QString& path, QString* error)
{
    if (!paragraphsFit(document, error))
        return false;
    bool written = false;
    pages.withPages(documentPaperGeometry(settings),
                    [&](Paginator& laidOut) { written = writePages(laidOut, path, error); });
    return written;
}

} // namespace penmark::print
