// The paper's orientation and its four margins, shared by the window layout,
// the page setup, printing and the preview. Each margin is held in centimetres
// and in whole twips; the two always change together. The session holds the one
// the window shows; a conversion makes one per file.
#pragma once

#include "platform/printer.h"
#include "platform/rtf/rtf_page_setup.h"

#include <array>
#include <cstdint>

namespace penmark::layout {

// The start-up margin on each side: 1.5 cm, which is 850 whole twips.
inline constexpr float DefaultMarginCm = 1.5f;
inline constexpr std::int16_t DefaultMarginTwips = 850;

struct PageSettings {
    platform::Orientation orientation = platform::Orientation::Unset;   // until the window's first layout
    float marginTopCm = DefaultMarginCm;
    float marginBottomCm = DefaultMarginCm;
    float marginLeftCm = DefaultMarginCm;
    float marginRightCm = DefaultMarginCm;
    std::int16_t marginTopTwips = DefaultMarginTwips;
    std::int16_t marginBottomTwips = DefaultMarginTwips;
    std::int16_t marginLeftTwips = DefaultMarginTwips;
    std::int16_t marginRightTwips = DefaultMarginTwips;
    // The paper an open document names, upright (width <= height), twips; 0: the printer's paper.
    int paperWidthTwips = 0;
    int paperHeightTwips = 0;

    // Back to the start-up margins (1.5 cm); the orientation stays.
    void resetMargins();
    // All four margins from centimetres, twips = cm × 567 rounded half to even.
    void setMarginsCm(float top, float bottom, float left, float right);

    // All four margins in both forms as given (the page setup rounds its own way).
    void setMargins(const std::array<float, 4>& cmTopBottomLeftRight,
                    const std::array<std::int16_t, 4>& twipsTopBottomLeftRight);

    bool isLandscape() const { return orientation == platform::Orientation::Landscape; }

    // An opened file's page: what it names, over the start-up paper and margins.
    void takeFromFile(const std::optional<rtf::PageSetup>& page);
    // Back to the printer's own paper (New).
    void resetPaper() { paperWidthTwips = paperHeightTwips = 0; }
    // Turns the printer to the orientation and gives it the document's paper.
    void applyTo(platform::Printer& printer) const;
    // What a saved file names: the paper (in the current orientation) and the margins.
    rtf::PageSetup forFile(int paperWidthTwips, int paperHeightTwips) const;
    // The same on the printer's paper, the printer turned and given the document's paper first.
    rtf::PageSetup forFile(platform::Printer& printer) const;
};

// cm × 567, nearest whole twip, halves to even (1.5 cm gives 850).
std::int16_t cmToTwips(float cm);

} // namespace penmark::layout
