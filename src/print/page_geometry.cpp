#include "print/page_geometry.h"

#include "layout/page_settings.h"
#include "platform/printer.h"

#include <utility>

namespace penmark::print {
namespace {

PageGeometry withMargins(const layout::PageSettings& settings, int width, int height)
{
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

PageGeometry currentGeometry(platform::Printer& printer, const layout::PageSettings& settings)
{
    settings.applyTo(printer);
    return withMargins(settings, printer.width(), printer.height());
}

PageGeometry documentPaperGeometry(const layout::PageSettings& settings)
{
    const bool named = settings.paperWidthTwips > 0 && settings.paperHeightTwips > 0;
    int width = named ? settings.paperWidthTwips : A4WidthTwips;
    int height = named ? settings.paperHeightTwips : A4HeightTwips;
    if (settings.isLandscape())
        std::swap(width, height);
    return withMargins(settings, width, height);
}

} // namespace penmark::print
