// A TrueType font made on the fly whose every glyph is a hollow box, one glyph a
// character. Text that no installed font can draw shows as boxes either way; drawn
// in such a font, each box maps back to its own character, so that a PDF keeps the
// text (to search, to copy) where the font's one missing glyph keeps nothing.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace penmark::platform {

// What a box font copies from the font whose missing glyph it stands in for, in
// that font's own units, so that lines measure and break as they did.
struct BoxFontMetrics {
    int unitsPerEm = 2048;
    int advance = 1229;
    int ascent = 1901;
    int descent = 483;   // below the baseline, as a positive length
    int lineGap = 0;

    bool operator==(const BoxFontMetrics&) const = default;
};

// A family name for a new box font, unlike any before it in this run: fonts are the
// process's, and a font cache may still hold a removed font under its name. No font
// list shows these names.
QString newBoxFontFamily();
bool isBoxFontFamily(const QString& family);

// A font holds at most this many characters, a glyph each beside the missing one.
constexpr qsizetype MaxBoxCharacters = 0xFFFE;

// A font named `family` with a box glyph for each of `characters` (ascending, each
// once), the first MaxBoxCharacters of them.
QByteArray makeBoxFont(const QString& family, const QList<char32_t>& characters, const BoxFontMetrics& metrics);

} // namespace penmark::platform
