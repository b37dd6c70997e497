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
    layout::pageSettings().applyTo(printer);
    return withMargins(printer.width(), printer.height());
}

PageGeometry documentPaperGeometry()
{
    const layout::PageSettings& settings = layout::pageSettings();
    const bool named = settings.paperWidthTwips > 0 && settings.paperHeightTwips > 0;
    int width = named ? settings.paperWidthTwips : A4WidthTwips;
    int height = named ? settings.paperHeightTwips : A4HeightTwips;
    if (settings.isLandscape())
        std::swap(width, height);
    return withMargins(width, height);
}

} // namespace penmark::print
