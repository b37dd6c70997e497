#include "layout/window_layout.h"

#include "layout/page_settings.h"
#include "platform/units.h"

namespace penmark::layout {

namespace {
constexpr int TextColumnAllowance = 280;   // the control's own border and inner margin
constexpr int WindowAllowance = 400;
constexpr int TextRulerShift = 20;
} // namespace

WindowLayout computeWindowLayout(int paperWidthTwips, const PageSettings& settings)
{
    WindowLayout l;
    l.textLeft = settings.marginLeftTwips;
    l.textWidth = paperWidthTwips - settings.marginLeftTwips - settings.marginRightTwips + TextColumnAllowance;
    l.windowWidth = paperWidthTwips + WindowAllowance;
    l.rulerContWidth = l.windowWidth;
    l.textRulerLeft = l.textLeft - TextRulerShift;
    l.textRulerWidth = l.textWidth;
    l.pageRulerLeft = 0;
    l.pageRulerWidth = 2 * l.textLeft + l.textWidth + WindowAllowance;
    return l;
}

std::vector<RulerMark> rulerScale(int divisions, double scaleWidth, double scaleHeight)
{
    std::vector<RulerMark> marks;
    if (divisions < 1)
        return marks;
    // Summed in float, step by step: with 8 divisions a step is 70.875 twips, exact in
    // binary, so each centimetre's mark lands on its multiple of 567.
    constexpr float TwipsPerCm = platform::units::TwipsPerCm;
    const float step = TwipsPerCm / float(divisions);
    float x = step;
    while (x < scaleWidth) {
        for (int i = 1; i <= divisions; ++i) {
            RulerMark mark;
            mark.x = x;
            mark.yBottom = scaleHeight;
            if (i == divisions) {
                const int n = int(x / TwipsPerCm);
                mark.hasLabel = true;
                mark.labelX = x - (n < 10 ? 40 : 80);
                mark.label = QStringLiteral(" %1").arg(n);
            }
            const bool halfCentimetre = i == int(divisions * 0.5);
            mark.yTop = scaleHeight - scaleHeight * (halfCentimetre ? 0.5 : 0.25);
            marks.push_back(mark);
            x += step;
        }
    }
    return marks;
}

} // namespace penmark::layout
