// The paper and the text area a document is cut into pages against, in twips.
// Margins are measured from the paper's edge at 567 twips per centimetre.
#pragma once

#include "layout/page_settings.h"

#include <QRectF>
#include <QSizeF>

namespace penmark::platform { class Printer; }

namespace penmark::print {

// A4 portrait, the paper of a document that names none.
constexpr int A4WidthTwips = 11906;
constexpr int A4HeightTwips = 16838;

struct PageGeometry {
    int paperWidth = A4WidthTwips;
    int paperHeight = A4HeightTwips;
    int marginLeft = layout::DefaultMarginTwips;
    int marginTop = layout::DefaultMarginTwips;
    int marginRight = layout::DefaultMarginTwips;
    int marginBottom = layout::DefaultMarginTwips;

    int textWidth() const { return paperWidth - marginLeft - marginRight; }
    int textHeight() const { return paperHeight - marginTop - marginBottom; }
    // Room for at least one line of text is needed to cut pages at all.
    bool hasTextArea() const { return textWidth() > 0 && textHeight() > 0; }
    QRectF textRect() const { return QRectF(marginLeft, marginTop, textWidth(), textHeight()); }

    bool operator==(const PageGeometry&) const = default;
};

// The printer's paper in the orientation of the page settings (the printer is turned
// to it first), less the margins of the page settings.
PageGeometry currentGeometry(platform::Printer& printer, const layout::PageSettings& settings);
// The document's paper, or A4 when it names none, in the orientation and with the
// margins of the page settings, whatever the printer.
PageGeometry documentPaperGeometry(const layout::PageSettings& settings);

} // namespace penmark::print
