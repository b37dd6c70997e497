// Plain text files.
#include "platform/plain_text.h"

#include "platform/text_encoding.h"

#include <QTextDocument>

namespace penmark::platform {

namespace {

const char* const LineEndProperty = "penmarkTextLineEnd";
const char* const EncodingProperty = "penmarkTextEncoding";
const char* const ByteOrderMarkProperty = "penmarkTextByteOrderMark";

} // namespace

QString normaliseLineEnds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString decodePlainText(QByteArrayView bytes) { return decodeText(bytes).text; }

QByteArray encodePlainText(const QString& text, const QByteArray& lineEnd, TextEncoding encoding, bool byteOrderMark)
{
    if (lineEnd == "\n")
        return encodeText(text, encoding, byteOrderMark);
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QString::fromLatin1(lineEnd));
    return encodeText(lines, encoding, byteOrderMark);
}

void setTextLineEnd(QTextDocument& document, const QByteArray& lineEnd)
{
    document.setProperty(LineEndProperty, lineEnd == "\n" ? QVariant() : QVariant(lineEnd));
}

QByteArray textLineEnd(const QTextDocument& document)
{
    const QVariant kept = document.property(LineEndProperty);
    return kept.isValid() ? kept.toByteArray() : QByteArray("\n");
}

void setTextEncoding(QTextDocument& document, TextEncoding encoding, bool byteOrderMark)
{
    document.setProperty(EncodingProperty, encoding == TextEncoding::Utf8 ? QVariant() : QVariant(int(encoding)));
    document.setProperty(ByteOrderMarkProperty, byteOrderMark ? QVariant(true) : QVariant());
}

TextEncoding textEncoding(const QTextDocument& document)
{
    const QVariant kept = document.property(EncodingProperty);
    return kept.isValid() ? TextEncoding(kept.toInt()) : TextEncoding::Utf8;
}

bool textByteOrderMark(const QTextDocument& document)
{
    return document.property(ByteOrderMarkProperty).toBool();
}

QString plainTextOfDocument(const QTextDocument& document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.remove(QChar::ObjectReplacementCharacter);
    // Table cells are separated by hidden frame markers; let them end lines too.
    text.replace(QChar(0xFDD0), QLatin1Char('\n'));
    text.replace(QChar(0xFDD1), QLatin1Char('\n'));
    return text;
}

} // namespace penmark::platform
