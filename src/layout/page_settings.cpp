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

PageSettings& pageSettings()
{
    static PageSettings settings;
    return settings;
}

} // namespace penmark::layout
