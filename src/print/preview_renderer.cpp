#include "print/preview_renderer.h"

#include "platform/units.h"
#include "print/pagination_worker.h"
#include "print/paginator.h"

#include <QCoreApplication>
#include <QPainter>

namespace penmark::print {
namespace {

namespace units = platform::units;

// Larger pictures would take more memory than a preview deserves (and than a 16-bit side allows).
constexpr int MaxSideTwips = 32767;

} // namespace

PreviewRenderer::PreviewRenderer(PaginationWorker& pages, platform::Printer& printer,
                                 const layout::PageSettings& settings, double dpi)
    : pages(pages)
    , printer(printer)
    , settings(settings)
    , resolution(dpi)
{
}

const PageGeometry& PreviewRenderer::renewGeometry()
{
    geometry = currentGeometry(printer, settings);
    return geometry;
}

QSize PreviewRenderer::pictureSize(int percent) const
{
    const auto side = [&](int twips) {
        const double scaledTwips = double(units::roundHalfEven(double(percent) * twips / 100.0));
        return int(units::roundHalfEven(units::twipsToPixels(scaledTwips, resolution)));
    };
    return QSize(side(geometry.paperWidth), side(geometry.paperHeight));
}

void PreviewRenderer::FormPreviewPage(int page)
{
    picX = QImage();
    // Painted where the pages were laid out: into an image, as a thread may paint.
    pages.withPages(geometry, [&](Paginator& laidOut) {
        currentPage = std::clamp(page, 1, laidOut.pageCount());
        if (geometry.paperWidth > MaxSideTwips || geometry.paperHeight > MaxSideTwips)
            return;
        QImage image(pictureSize(100), QImage::Format_RGB32);
        if (image.isNull())
            return;
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(double(image.width()) / geometry.paperWidth, double(image.height()) / geometry.paperHeight);
        laidOut.paintPage(painter, currentPage);
        painter.end();
        picX = image;
    });
}

bool PreviewRenderer::CopyPageImage(int index)
{
    if (index < 1 || index > int(Scales.size()))
        return false;
    const QSize size = pictureSize(Scales.at(index - 1));
    QImage copy;
    if (!picX.isNull() && !size.isEmpty())
        copy = index == 1 ? picX : picX.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (copy.isNull())
        return false;
    pictures.at(index - 1) = copy;
    return true;
}

} // namespace penmark::print
