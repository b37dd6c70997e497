// Characters that no installed font can draw (a Japanese text where no Japanese
// font is installed) show as boxes. Left to the font's one missing glyph, a PDF
// loses them: every box is the same glyph and maps back to no character. Here each
// gets a box glyph of its own, measured as the missing glyph was, so the pages keep
// their look and their breaks and the PDF keeps the text.
#pragma once

#include "platform/box_font.h"

#include <QList>
#include <QString>

#include <set>
#include <vector>

class QTextDocument;

namespace penmark::print {

class MissingGlyphs {
public:
    MissingGlyphs() = default;
    MissingGlyphs(const MissingGlyphs&) = delete;
    MissingGlyphs& operator=(const MissingGlyphs&) = delete;
    ~MissingGlyphs();

    // Draws the characters of `document` that no installed font has in box fonts of
    // their own, which stay installed as long as this object. Gives the length of the text it boxed.
    int boxIn(QTextDocument& document);

private:
    struct BoxFont {
        platform::BoxFontMetrics metrics;
        std::set<char32_t> characters;
        int id = -1;
        QString family;
    };
    // A font of these measures holding all these characters, made when none is yet.
    QString familyFor(const platform::BoxFontMetrics& metrics, const std::set<char32_t>& characters);

    std::vector<BoxFont> fonts;
};

} // namespace penmark::print
