// Where the main window's text column, window edge and ruler strips go for a
// given paper width and margins. Everything is twips; the window converts to pixels.
#pragma once

#include <vector>
#include <QString>

namespace penmark::layout {

struct PageSettings;

struct WindowLayout {
    int textLeft = 0;        // the text control's left edge
    int textWidth = 0;       // paper width − left margin − right margin + 280
    int windowWidth = 0;     // paper width + 400
    int rulerContWidth = 0;  // the band across the window
    int textRulerLeft = 0;   // the white text strip, inside the page strip
    int textRulerWidth = 0;
    int pageRulerLeft = 0;   // the grey page strip, inside the band
    int pageRulerWidth = 0;
};

WindowLayout computeWindowLayout(int paperWidthTwips, const PageSettings& settings);

// One stroke of a ruler scale: a tick from yTop down to yBottom at x, and for a
// whole centimetre the number printed with its left edge at labelX, top at 0.
struct RulerMark {
    double x = 0;
    double yTop = 0;
    double yBottom = 0;
    bool hasLabel = false;
    double labelX = 0;
    QString label;
};

// The scale of a strip scaleWidth × scaleHeight twips with `divisions` ticks per centimetre.
std::vector<RulerMark> rulerScale(int divisions, double scaleWidth, double scaleHeight);

} // namespace penmark::layout
