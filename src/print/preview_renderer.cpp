#include "print/preview_renderer.h"

#include "platform/prompter.h"
#include "platform/units.h"
#include "print/paginator.h"

#include <QPainter>

namespace penmark::print {
namespace {

namespace units = platform::units;

// Larger pictures would take more memory than a preview deserves (and than a 16-bit side allows).
constexpr int MaxSideTwips = 32767;

} // namespace

PreviewRenderer::PreviewRenderer(const QTextDocument& document, double dpi)
    : document(document)
    , resolution(dpi)
{
}

int PreviewRenderer::GetMaxPage()
{
    geometry = currentGeometry();
    Paginator& pages = Paginator::of(document);
    pages.setGeometry(geometry);
    return pages.pageCount();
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
    Paginator& pages = Paginator::of(document);
    pages.setGeometry(geometry);
    currentPage = std::clamp(page, 1, pages.pageCount());
    if (geometry.paperWidth > MaxSideTwips || geometry.paperHeight > MaxSideTwips) {
        picX = QImage();
        return;
    }
    picX = QImage(pictureSize(100), QImage::Format_RGB32);
    if (picX.isNull())
        return;
    picX.fill(Qt::white);
    QPainter painter(&picX);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(double(picX.width()) / geometry.paperWidth, double(picX.height()) / geometry.paperHeight);
    pages.paintPage(painter, currentPage);
}

bool PreviewRenderer::CopyPageImage(int index, QWidget* messageParent)
{
    if (index < 1 || index > int(Scales.size()))
        return false;
    const QSize size = pictureSize(Scales.at(index - 1));
    QImage copy;
    if (!picX.isNull() && !size.isEmpty())
        copy = index == 1 ? picX : picX.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (copy.isNull()) {
        platform::prompter().message(messageParent, QStringLiteral("Грешка при установяване на размерите."),
                                     platform::Buttons::Ok, platform::Icon::None);
        return false;
    }
    pictures.at(index - 1) = copy;
    return true;
}

} // namespace penmark::print
