// Telling a text file's encoding and line end, and writing text in an encoding.
#include "platform/text_encoding.h"

#include "platform/plain_text.h"
#include "platform/single_byte_code.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <array>
#include <optional>

namespace penmark::platform {

namespace {

struct EncodingInfo {
    TextEncoding encoding;
    const char* name;                                 // for the user
    std::optional<QStringConverter::Encoding> unicode;
    std::optional<SingleByteCodePage> codePage;
    QByteArrayView mark;                              // the byte order mark; empty for none
};

// In the order the user is offered them. Told by its mark, UTF-32 before UTF-16:
// the UTF-32 little-endian mark starts like the UTF-16 one.
const EncodingInfo Encodings[] = {
    {TextEncoding::Utf8, "UTF-8", QStringConverter::Utf8, std::nullopt, QByteArrayView("\xEF\xBB\xBF", 3)},
    {TextEncoding::Windows1251, "Windows-1251", std::nullopt, SingleByteCodePage::Windows1251, {}},
    {TextEncoding::DosBulgarian, QT_TRANSLATE_NOOP("penmark::platform", "DOS (български)"), std::nullopt, SingleByteCodePage::DosBulgarian, {}},
    {TextEncoding::Cp866, QT_TRANSLATE_NOOP("penmark::platform", "CP866 (DOS, руски)"), std::nullopt, SingleByteCodePage::Cp866, {}},
    {TextEncoding::Utf32LE, "UTF-32 LE", QStringConverter::Utf32LE, std::nullopt, QByteArrayView("\xFF\xFE\x00\x00", 4)},
    {TextEncoding::Utf32BE, "UTF-32 BE", QStringConverter::Utf32BE, std::nullopt, QByteArrayView("\x00\x00\xFE\xFF", 4)},
    {TextEncoding::Utf16LE, "UTF-16 LE", QStringConverter::Utf16LE, std::nullopt, QByteArrayView("\xFF\xFE", 2)},
    {TextEncoding::Utf16BE, "UTF-16 BE", QStringConverter::Utf16BE, std::nullopt, QByteArrayView("\xFE\xFF", 2)},
};

const EncodingInfo& infoOf(TextEncoding encoding)
{
    for (const EncodingInfo& info : Encodings)
        if (info.encoding == encoding)
            return info;
    return Encodings[0];
}

const EncodingInfo* infoOf(QStringConverter::Encoding unicode)
{
    for (const EncodingInfo& info : Encodings)
        if (info.unicode == unicode)
            return &info;
    return nullptr;
}

// The code page whose Cyrillic letters most of the upper-half bytes are.
TextEncoding likeliestCodePage(QByteArrayView bytes)
{
    std::array<qsizetype, 256> counts = {};
    for (const char byte : bytes)
        ++counts[uchar(byte)];
    const std::pair<SingleByteCodePage, TextEncoding> pages[] = {
        {SingleByteCodePage::Windows1251, TextEncoding::Windows1251},
        {SingleByteCodePage::DosBulgarian, TextEncoding::DosBulgarian},
        {SingleByteCodePage::Cp866, TextEncoding::Cp866},
    };
    TextEncoding best = TextEncoding::Windows1251;
    qsizetype bestLetters = -1;
    for (const auto& [page, encoding] : pages) {
        const SingleByteCode& code = SingleByteCode::of(page);
        qsizetype letters = 0;
        for (int byte = 0x80; byte < 0x100; ++byte)
            letters += code.isLetter(uchar(byte)) ? counts[byte] : 0;
        // Windows-1251 where they are equally likely: it comes first.
        if (letters > bestLetters) {
            best = encoding;
            bestLetters = letters;
        }
    }
    return best;
}

// The characters of a text, surrogate pairs taken whole.
template <typename Visit>
void forEachCharacter(const QString& text, Visit visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            visit(QChar::surrogateToUcs4(c, text[i + 1]));
            ++i;
        } else
            visit(char32_t(c.unicode()));
    }
}

QString decodeIn(QByteArrayView bytes, const EncodingInfo& info, TextDamage* damage)
{
    if (info.codePage)
        return SingleByteCode::of(*info.codePage).decode(bytes);
    QStringDecoder decoder(*info.unicode, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        *damage = TextDamage::NotWhollyInEncoding;
    return text;
}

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

QString decodeUnmarked(QByteArrayView bytes, DecodedText& decoded)
{
    if (const auto utf16 = utf16ByZeros(bytes)) {
        decoded.encoding = infoOf(*utf16)->encoding;
        return QStringDecoder(*utf16, QStringConverter::Flag::Stateless).decode(bytes);
    }
    const Utf8Count utf8 = countUtf8(bytes);
    // A few bad bytes among many good sequences are damage to a UTF-8 file, not another encoding.
    if (utf8.badBytes == 0 || utf8.sequences >= 10 * utf8.badBytes) {
        if (utf8.badBytes > 0) {
            decoded.damage = TextDamage::BadUtf8Bytes;
            decoded.badBytes = utf8.badBytes;
        }
        decoded.encoding = TextEncoding::Utf8;
        return QString::fromUtf8(bytes);
    }
    decoded.encoding = likeliestCodePage(bytes);
    return SingleByteCode::of(*infoOf(decoded.encoding).codePage).decode(bytes);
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

DecodedText finish(DecodedText decoded)
{
    decoded.lineEnd = lineEndOf(decoded.text);
    decoded.text = normaliseLineEnds(std::move(decoded.text));
    return decoded;
}

} // namespace

const QList<TextEncoding>& textEncodings()
{
    static const QList<TextEncoding> all = [] {
        QList<TextEncoding> list;
        for (const EncodingInfo& info : Encodings)
            list.append(info.encoding);
        return list;
    }();
    return all;
}

QString textEncodingName(TextEncoding encoding)
{
    return QCoreApplication::translate("penmark::platform", infoOf(encoding).name);
}

bool marksByteOrder(TextEncoding encoding)
{
    return encoding != TextEncoding::Utf8 && !infoOf(encoding).mark.isEmpty();
}

DecodedText decodeText(QByteArrayView bytes)
{
    DecodedText decoded;
    for (const EncodingInfo& info : Encodings) {
        if (!info.mark.isEmpty() && bytes.startsWith(info.mark)) {
            decoded.text = decodeIn(bytes.sliced(info.mark.size()), info, &decoded.damage);
            decoded.encoding = info.encoding;
            decoded.byteOrderMark = true;
            return finish(std::move(decoded));
        }
    }
    decoded.text = decodeUnmarked(bytes, decoded);
    return finish(std::move(decoded));
}

DecodedText decodeText(QByteArrayView bytes, TextEncoding encoding)
{
    const EncodingInfo& info = infoOf(encoding);
    DecodedText decoded;
    decoded.encoding = encoding;
    decoded.byteOrderMark = !info.mark.isEmpty() && bytes.startsWith(info.mark);
    decoded.text = decodeIn(decoded.byteOrderMark ? bytes.sliced(info.mark.size()) : bytes, info, &decoded.damage);
    return finish(std::move(decoded));
}

QByteArray encodeText(const QString& text, TextEncoding encoding, bool byteOrderMark)
{
    const EncodingInfo& info = infoOf(encoding);
    if (info.unicode) {
        const auto flags = byteOrderMark ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default;
        return QStringEncoder(*info.unicode, flags).encode(text);
    }
    const SingleByteCode& code = SingleByteCode::of(*info.codePage);
    QByteArray bytes;
    bytes.reserve(text.size());
    forEachCharacter(text, [&](char32_t character) {
        if (const std::optional<char> byte = code.byteOf(character))
            bytes.append(*byte);
    });
    return bytes;
}

QList<char32_t> charactersNotIn(const QString& text, TextEncoding encoding)
{
    const EncodingInfo& info = infoOf(encoding);
    QList<char32_t> missing;
    if (!info.codePage)
        return missing;
    const SingleByteCode& code = SingleByteCode::of(*info.codePage);
    QSet<char32_t> seen;
    forEachCharacter(text, [&](char32_t character) {
        if (code.byteOf(character) || seen.contains(character))
            return;
        seen.insert(character);
        missing.append(character);
    });
    return missing;
}

} // namespace penmark::platform
