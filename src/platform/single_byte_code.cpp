#include "platform/single_byte_code.h"

#include <QStringDecoder>

namespace penmark::platform {
namespace {

// In the Bulgarian DOS layout the 64 letters А..я stand at 128-191 in alphabetical
// order; the rest of the upper half is the DOS code page's own (lines and boxes, Greek
// and mathematical signs), as in CP437.
constexpr int DosLettersFirstByte = 0x80;
constexpr int DosLetterCount = 64;
constexpr char16_t CapitalA = 0x0410;

const char* codecName(SingleByteCodePage page)
{
    switch (page) {
    case SingleByteCodePage::Windows1251: return "windows-1251";
    case SingleByteCodePage::DosBulgarian: return "IBM437";
    case SingleByteCodePage::Cp866: return "IBM866";
    }
    return "windows-1251";
}

bool isCyrillicLetter(QChar c)
{
    return c.script() == QChar::Script_Cyrillic && c.isLetter();
}

} // namespace

const SingleByteCode& SingleByteCode::of(SingleByteCodePage page)
{
    static const SingleByteCode windows1251(SingleByteCodePage::Windows1251);
    static const SingleByteCode dosBulgarian(SingleByteCodePage::DosBulgarian);
    static const SingleByteCode cp866(SingleByteCodePage::Cp866);
    switch (page) {
    case SingleByteCodePage::DosBulgarian: return dosBulgarian;
    case SingleByteCodePage::Cp866: return cp866;
    default: return windows1251;
    }
}

SingleByteCode::SingleByteCode(SingleByteCodePage page)
    : bytes(0x10000, -1)
{
    QStringDecoder decoder(codecName(page), QStringConverter::Flag::Stateless);
    for (int code = 0; code < 256; ++code) {
        const char byte = char(code);
        const QString decoded = decoder.decode(QByteArrayView(&byte, 1));
        characters[code] = code < 0x80 ? QChar(char16_t(code))   // the ASCII half is every page's own
            : decoded.size() == 1       ? decoded.at(0)
                                        : QChar(QChar::ReplacementCharacter);
    }
    if (page == SingleByteCodePage::DosBulgarian)
        for (int i = 0; i < DosLetterCount; ++i)
            characters[DosLettersFirstByte + i] = QChar(char16_t(CapitalA + i));
    // Where two bytes give one character, the lower byte is the one written.
    for (int code = 255; code >= 0; --code) {
        letters[code] = isCyrillicLetter(characters[code]);
        if (characters[code] != QChar::ReplacementCharacter)
            bytes[characters[code].unicode()] = qint16(code);
    }
}

QString SingleByteCode::decode(QByteArrayView bytesIn) const
{
    QString text(bytesIn.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytesIn.size(); ++i)
        text[i] = characters[uchar(bytesIn[i])];
    return text;
}

} // namespace penmark::platform
