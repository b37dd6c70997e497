#include "platform/rtf/rtf_character_format.h"

#include "platform/units.h"

#include <QPen>
#include <QTextCharFormat>
#include <algorithm>
#include <cmath>

namespace penmark::rtf {

namespace {

using platform::units::docToTwips;
using platform::units::twipsToDoc;

// Letter spacing and raising beyond these are a damaged file's, not a look.
constexpr int MaxSpacingTwips = 32767;
constexpr int MaxRaiseHalfPoints = 3276;
constexpr int TwipsPerQuarterPoint = 5;

bool flag(const Token& token) { return !token.hasParameter || token.parameter != 0; }

struct FlagWord {
    std::string_view word;
    bool CharacterExtras::*field;
    int property;
    const char* rtf;
};
constexpr FlagWord FlagWords[] = {
    {"outl", &CharacterExtras::outline, OutlineProperty, "\\outl"},
    {"shad", &CharacterExtras::shadow, ShadowProperty, "\\shad"},
    {"embo", &CharacterExtras::emboss, EmbossProperty, "\\embo"},
    {"impr", &CharacterExtras::imprint, ImprintProperty, "\\impr"},
};

} // namespace

bool readCharacterWord(CharacterExtras& extras, std::string_view word, const Token& token)
{
    const int value = token.hasParameter ? token.parameter : 0;
    if (word == "caps" || word == "scaps") {
        const auto on = word == "caps" ? CharacterExtras::Caps::All : CharacterExtras::Caps::Small;
        if (flag(token))
            extras.caps = on;
        else if (extras.caps == on)
            extras.caps = CharacterExtras::Caps::None;
    } else if (word == "expnd") {
        extras.spacingTwips = int(std::clamp(qint64(value) * TwipsPerQuarterPoint, qint64(-MaxSpacingTwips), qint64(MaxSpacingTwips)));
    } else if (word == "expndtw") {
        extras.spacingTwips = qBound(-MaxSpacingTwips, value, MaxSpacingTwips);
    } else if (word == "charscalex") {
        extras.widthPercent = value > 0 ? qBound(1, value, 600) : 100;
    } else if (word == "up" || word == "dn") {
        // \up0 and \dn0 mean no shift; \up alone is Word's 6 points.
        const int halfPoints = qBound(0, token.hasParameter ? value : 6, MaxRaiseHalfPoints);
        extras.raiseHalfPoints = word == "up" ? halfPoints : -halfPoints;
    } else {
        for (const FlagWord& f : FlagWords) {
            if (word == f.word) {
                extras.*f.field = flag(token);
                return true;
            }
        }
        return false;
    }
    return true;
}

void applyCharacterExtras(QTextCharFormat& format, const CharacterExtras& extras, int halfPoints)
{
    if (extras.caps != CharacterExtras::Caps::None)
        format.setFontCapitalization(extras.caps == CharacterExtras::Caps::All ? QFont::AllUppercase
                                                                               : QFont::SmallCaps);
    if (extras.spacingTwips != 0) {
        format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        format.setFontLetterSpacing(twipsToDoc(extras.spacingTwips));
    }
    if (extras.widthPercent != 100)
        format.setFontStretch(extras.widthPercent);
    if (extras.raiseHalfPoints != 0 && halfPoints > 0)
        format.setBaselineOffset(100.0 * extras.raiseHalfPoints / halfPoints);
    for (const FlagWord& f : FlagWords)
        if (extras.*f.field)
            format.setProperty(f.property, true);
    if (extras.outline)
        format.setTextOutline(QPen(Qt::black, 0));
}

QByteArray characterExtrasRtf(const QTextCharFormat& format)
{
    QByteArray out;
    if (format.fontCapitalization() == QFont::AllUppercase)
        out += "\\caps";
    else if (format.fontCapitalization() == QFont::SmallCaps)
        out += "\\scaps";
    if (format.hasProperty(QTextFormat::FontLetterSpacing) && format.fontLetterSpacingType() == QFont::AbsoluteSpacing)
        if (const long twips = std::lround(docToTwips(format.fontLetterSpacing())))
            out += "\\expndtw" + QByteArray::number(qlonglong(twips));
    if (format.hasProperty(QTextFormat::FontStretch) && format.fontStretch() > 0 && format.fontStretch() != 100)
        out += "\\charscalex" + QByteArray::number(format.fontStretch());
    if (const double offset = format.baselineOffset(); offset != 0 && format.fontPointSize() > 0) {
        const long halfPoints = std::lround(std::abs(offset) * format.fontPointSize() * 2 / 100);
        out += (offset > 0 ? "\\up" : "\\dn") + QByteArray::number(qlonglong(halfPoints));
    }
    for (const FlagWord& f : FlagWords)
        if (format.boolProperty(f.property))
            out += f.rtf;
    return out;
}

} // namespace penmark::rtf
