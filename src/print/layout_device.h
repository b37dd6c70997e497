// The layout's measuring device: one dot a twip whatever the screen, so that the
// breaks do not depend on the display. Fonts measured in whole dots of a coarser
// device grow every line by up to a dot: at 96 dots per inch a 12 point line of
// DejaVu Sans was 14.25 points high where its font says 13.97. Each paginator has
// its own, which outlives the clone laid out against it.
#pragma once

#include "platform/units.h"

#include <QPaintDevice>
#include <climits>

namespace penmark::print {

class LayoutDevice : public QPaintDevice {
public:
    static constexpr int Dpi = platform::units::TwipsPerInch;

    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Dpi;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            return 10000;
        }
    }
};

} // namespace penmark::print
