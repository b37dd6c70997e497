#include "layout/page_settings.h"

#include "platform/units.h"

namespace penmark::layout {

std::int16_t cmToTwips(float cm)
{
    return std::int16_t(platform::units::roundHalfEven(double(cm) * platform::units::TwipsPerCm));
}

void PageSettings::resetMargins()
{
    setMarginsCm(1.5f, 1.5f, 1.5f, 1.5f);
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

PageSettings& pageSettings()
{
    static PageSettings settings;
    return settings;
}

} // namespace penmark::layout
