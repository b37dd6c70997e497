// The preview's page pictures: one full-size page at screen resolution (PicX) and
// its copies at 100, 75, 50 and 25 percent, all drawn from the layout the pagination
// worker counted, so they show the pages exactly as they print, each with the
// paper's proportions.
#pragma once

#include "print/page_geometry.h"

#include <QImage>
#include <QSize>
#include <array>

class QWidget;

namespace penmark::platform { class Printer; }
namespace penmark::layout { struct PageSettings; }

namespace penmark::print {

class PaginationWorker;

class PreviewRenderer {
public:
    static constexpr std::array<int, 4> Scales = {100, 75, 50, 25};

    // dpi: the screen's logical resolution the 100 % picture is drawn at. The pages are
    // those the printer prints with the page settings.
    PreviewRenderer(PaginationWorker& pages, platform::Printer& printer, const layout::PageSettings& settings,
                    double dpi);

    // Renews the geometry from the page settings and the printer.
    const PageGeometry& renewGeometry();
    const PageGeometry& pageGeometry() const { return geometry; }
    // Leaves page N (1-based; beyond the end: the last page) drawn in the full-size
    // picture; waits for the pages when they are being counted.
    void FormPreviewPage(int page);
    // Copies the full-size picture into picture 1..4 at its scale. False when the
    // picture cannot be made, e.g. for a huge paper.
    bool CopyPageImage(int index);

    const QImage& fullPage() const { return picX; }
    const QImage& picture(int index) const { return pictures.at(index - 1); }
    // The picture's size in pixels at a scale in percent: paper × scale, whole twips halves to even.
    QSize pictureSize(int percent) const;
    int shownPage() const { return currentPage; }
    double dpi() const { return resolution; }

private:
    PaginationWorker& pages;
    platform::Printer& printer;
    const layout::PageSettings& settings;
    double resolution;
    PageGeometry geometry;
    QImage picX;
    std::array<QImage, 4> pictures;
    int currentPage = 0;
};

} // namespace penmark::print
