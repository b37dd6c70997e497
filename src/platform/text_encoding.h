// What encoding and which line end a text file uses, told from its bytes, and the
// encodings Penmark reads and writes text files in.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace penmark::platform {

enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Utf32LE, Utf32BE, Windows1251, DosBulgarian, Cp866 };

// Every encoding, in the order the user is offered them.
const QList<TextEncoding>& textEncodings();
// For the user: "UTF-8", "Windows-1251", "DOS (български)", "CP866", ...
QString textEncodingName(TextEncoding encoding);
// The encodings whose files usually start with a byte order mark.
bool marksByteOrder(TextEncoding encoding);

// Bytes of a text file that did not decode in its encoding, and were replaced by U+FFFD.
enum class TextDamage {
    None,
    NotWhollyInEncoding,   // some bytes are not in the chosen or marked encoding
    BadUtf8Bytes,          // a UTF-8 file with a few wrong bytes
};

struct DecodedText {
    QString text;          // lines end with "\n"
    QByteArray lineEnd;    // the file's own: "\r\n", "\r" or "\n" (the first one found)
    TextDamage damage = TextDamage::None;
    qsizetype badBytes = 0;   // for BadUtf8Bytes
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;   // the file started with one
};

// A byte order mark (UTF-8, UTF-32, UTF-16) decides; else the pattern of zero
// bytes of UTF-16 without one; else UTF-8, also when only a few bytes are not
// (they become U+FFFD and the user is told); else the 8-bit code page whose
// Cyrillic letters the bytes are: Windows-1251, the Bulgarian DOS layout or CP866
// (Windows-1251 where they are equally likely).
DecodedText decodeText(QByteArrayView bytes);
// The bytes read in the encoding the user chose; a byte order mark of that encoding is skipped.
DecodedText decodeText(QByteArrayView bytes, TextEncoding encoding);

// The text in the encoding, with a byte order mark first if asked (Unicode encodings only).
// Characters the encoding lacks must have been dealt with: they are left out.
QByteArray encodeText(const QString& text, TextEncoding encoding, bool byteOrderMark = false);
// The characters of the text the encoding cannot hold, each once, in the order they come.
QList<char32_t> charactersNotIn(const QString& text, TextEncoding encoding);

} // namespace penmark::platform
