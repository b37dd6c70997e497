#include "print/page_geometry.h"

#include "layout/page_settings.h"
#include "platform/printer.h"

#include <utility>

namespace penmark::print {
namespace {

PageGeometry withMargins(int width, int height)
{
    const layout::PageSettings& settings = layout::pageSettings();
    PageGeometry g;
    g.paperWidth = width;
    g.paperHeight = height;
    g.marginLeft = settings.marginLeftTwips;
    g.marginTop = settings.marginTopTwips;
    g.marginRight = settings.marginRightTwips;
    g.marginBottom = settings.marginBottomTwips;
    return g;
}

} // namespace

PageGeometry currentGeometry()
{
    platform::Printer& printer = platform::Printer::instance();
    printer.setOrientation(layout::pageSettings().isLandscape() ? platform::Printer::Landscape
                                                                : platform::Printer::Portrait);
    return withMargins(printer.width(), printer.height());
}

PageGeometry a4Geometry()
{
    int width = 11906, height = 16838;
    if (layout::pageSettings().isLandscape())
        std::swap(width, height);
    return withMargins(width, height);
}

} // namespace penmark::print
