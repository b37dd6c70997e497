// Telling a text file's encoding and line end.
#include "platform/text_encoding.h"

#include "platform/plain_text.h"

#include <QStringDecoder>

#include <optional>

namespace penmark::platform {

namespace {

struct Bom {
    QByteArrayView bytes;
    QStringConverter::Encoding encoding;
};

// UTF-32 before UTF-16: the UTF-32 little-endian mark starts like the UTF-16 one.
const Bom Boms[] = {
    {QByteArrayView("\xEF\xBB\xBF", 3), QStringConverter::Utf8},
    {QByteArrayView("\xFF\xFE\x00\x00", 4), QStringConverter::Utf32LE},
    {QByteArrayView("\x00\x00\xFE\xFF", 4), QStringConverter::Utf32BE},
    {QByteArrayView("\xFF\xFE", 2), QStringConverter::Utf16LE},
    {QByteArrayView("\xFE\xFF", 2), QStringConverter::Utf16BE},
};

// Text in UTF-16 has a zero in one byte of most of its characters (every Latin
// letter, digit, blank and line end) and in the other byte of almost none.
std::optional<QStringConverter::Encoding> utf16ByZeros(QByteArrayView bytes)
{
    if (bytes.size() < 4 || bytes.size() % 2 != 0)
        return std::nullopt;
    qsizetype zeros[2] = {0, 0};
    for (qsizetype i = 0; i < bytes.size(); ++i)
        zeros[i % 2] += bytes[i] == 0;
    const qsizetype pairs = bytes.size() / 2;
    if (zeros[1] * 4 >= pairs && zeros[0] * 20 < pairs)
        return QStringConverter::Utf16LE;
    if (zeros[0] * 4 >= pairs && zeros[1] * 20 < pairs)
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

// Valid multi-byte UTF-8 sequences and the bytes that fit none.
struct Utf8Count {
    qsizetype sequences = 0;
    qsizetype badBytes = 0;
};

Utf8Count countUtf8(QByteArrayView bytes)
{
    Utf8Count count;
    for (qsizetype i = 0; i < bytes.size();) {
        const uchar lead = uchar(bytes[i]);
        const int length = lead < 0x80 ? 1 : lead >= 0xC2 && lead <= 0xDF ? 2 : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4                ? 4
                                                                        : 0;
        int valid = length > 0 && i + length <= bytes.size() ? length : 0;
        for (int k = 1; k < valid; ++k)
            if ((uchar(bytes[i + k]) & 0xC0) != 0x80)
                valid = 0;
        if (valid == 0) {
            ++count.badBytes;
            ++i;
            continue;
        }
        count.sequences += valid > 1;
        i += valid;
    }
    return count;
}

QString decodeUnmarked(QByteArrayView bytes, QString* problem)
{
    if (const auto utf16 = utf16ByZeros(bytes))
        return QStringDecoder(*utf16, QStringConverter::Flag::Stateless).decode(bytes);
    const Utf8Count utf8 = countUtf8(bytes);
    // A few bad bytes among many good sequences are damage to a UTF-8 file, not another encoding.
    if (utf8.badBytes == 0 || utf8.sequences >= 10 * utf8.badBytes) {
        if (utf8.badBytes > 0)
            *problem = QStringLiteral("Файлът е в UTF-8, но %1 байта в него не са правилни; заменени са със знака „\uFFFD“.")
                           .arg(utf8.badBytes);
        return QString::fromUtf8(bytes);
    }
    return QStringDecoder("windows-1251").decode(bytes);
}

QByteArray lineEndOf(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n'))
            return "\n";
        if (text[i] == QLatin1Char('\r'))
            return i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? "\r\n" : "\r";
    }
    return "\n";
}

} // namespace

DecodedText decodeText(QByteArrayView bytes)
{
    DecodedText decoded;
    bool marked = false;
    for (const Bom& bom : Boms) {
        if (bytes.startsWith(bom.bytes)) {
            decoded.text = QStringDecoder(bom.encoding, QStringConverter::Flag::Stateless).decode(bytes.sliced(bom.bytes.size()));
            marked = true;
            break;
        }
    }
    if (!marked)
        decoded.text = decodeUnmarked(bytes, &decoded.problem);
    decoded.lineEnd = lineEndOf(decoded.text);
    decoded.text = normaliseLineEnds(std::move(decoded.text));
    return decoded;
}

} // namespace penmark::platform
