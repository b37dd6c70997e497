#include "layout/page_settings.h"

#include "platform/printer.h"
#include "platform/units.h"

#include <algorithm>
#include <cmath>

namespace penmark::layout {

std::int16_t cmToTwips(float cm)
{
    return std::int16_t(platform::units::roundHalfEven(double(cm) * platform::units::TwipsPerCm));
}

void PageSettings::resetMargins()
{
    setMarginsCm(DefaultMarginCm, DefaultMarginCm, DefaultMarginCm, DefaultMarginCm);
}

void PageSettings::setMarginsCm(float top, float bottom, float left, float right)
{
    marginTopCm = top;
    marginBottomCm = bottom;
    marginLeftCm = left;
    marginRightCm = right;
    marginTopTwips = cmToTwips(top);
    marginBottomTwips = cmToTwips(bottom);
    marginLeftTwips = cmToTwips(left);
    marginRightTwips = cmToTwips(right);
}

void PageSettings::setMargins(const std::array<float, 4>& cm, const std::array<std::int16_t, 4>& twips)
{
    marginTopCm = cm[0];
    marginBottomCm = cm[1];
    marginLeftCm = cm[2];
    marginRightCm = cm[3];
    marginTopTwips = twips[0];
    marginBottomTwips = twips[1];
    marginLeftTwips = twips[2];
    marginRightTwips = twips[3];
}

void PageSettings::takeFromFile(const std::optional<rtf::PageSetup>& page)
{
    resetMargins();
    resetPaper();
    if (!page)
        return;
    if (page->namesPaper()) {
        paperWidthTwips = std::min(*page->paperWidth, *page->paperHeight);
        paperHeightTwips = std::max(*page->paperWidth, *page->paperHeight);
        orientation = page->landscape ? platform::Orientation::Landscape : platform::Orientation::Portrait;
    } else if (page->landscape) {
        orientation = platform::Orientation::Landscape;
    }
    // A file that sets up its page has margins of an inch where it names none.
    const std::array<int, 4> margins = {page->marginTop.value_or(rtf::DefaultMarginTwips),
                                        page->marginBottom.value_or(rtf::DefaultMarginTwips),
                                        page->marginLeft.value_or(rtf::DefaultMarginTwips),
                                        page->marginRight.value_or(rtf::DefaultMarginTwips)};
    std::array<std::int16_t, 4> twips;
    std::array<float, 4> cm;
    for (size_t i = 0; i < margins.size(); ++i) {
        twips[i] = std::int16_t(std::clamp(margins[i], 0, 32767));
        cm[i] = float(twips[i]) / platform::units::TwipsPerCm;
    }
    setMargins(cm, twips);
}

void PageSettings::applyTo(platform::Printer& printer) const
{
    printer.setPaperSize(paperWidthTwips, paperHeightTwips);
    printer.setOrientation(orientation);
}

rtf::PageSetup PageSettings::forFile(platform::Printer& printer) const
{
    applyTo(printer);
    return forFile(printer.width(), printer.height());
}

rtf::PageSetup PageSettings::forFile(int paperWidthTwips, int paperHeightTwips) const
{
    rtf::PageSetup page;
    page.paperWidth = paperWidthTwips;
    page.paperHeight = paperHeightTwips;
    page.marginLeft = marginLeftTwips;
    page.marginRight = marginRightTwips;
    page.marginTop = marginTopTwips;
    page.marginBottom = marginBottomTwips;
    page.landscape = isLandscape();
    return page;
}

} // namespace penmark::layout
