// Character looks beyond font, size, styles and colours: capitals, letter
// spacing and width, raised and lowered text, outline, shadow, emboss and
// imprint. The reader gathers them word by word and puts them on the
// QTextCharFormat; the writer turns the format back into the same words.
#pragma once

#include "platform/rtf/rtf_tokenizer.h"

#include <QByteArray>
#include <QTextFormat>
#include <string_view>

class QTextCharFormat;

namespace penmark::rtf {

// Character format properties Qt has no slot for (bool each), kept so that saving writes them back.
enum CharacterProperty : int {
    OutlineProperty = QTextFormat::UserProperty + 120,
    ShadowProperty,
    EmbossProperty,
    ImprintProperty,
};

struct CharacterExtras {
    enum class Caps { None, All, Small };
    Caps caps = Caps::None;
    int spacingTwips = 0;    // added after each letter; negative draws them closer
    int widthPercent = 100;  // \charscalex
    int raiseHalfPoints = 0; // \up positive, \dn negative
    bool outline = false, shadow = false, emboss = false, imprint = false;
    bool operator==(const CharacterExtras&) const = default;
};

// Handles a control word of these looks; false when the word is none of them.
bool readCharacterWord(CharacterExtras& extras, std::string_view word, const Token& token);
void applyCharacterExtras(QTextCharFormat& format, const CharacterExtras& extras, int halfPoints);
// The control words for what applyCharacterExtras put on the format.
QByteArray characterExtrasRtf(const QTextCharFormat& format);

} // namespace penmark::rtf
