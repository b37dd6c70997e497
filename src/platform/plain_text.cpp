// Plain text files.
#include "platform/plain_text.h"

#include <QStringDecoder>
#include <QTextDocument>

namespace penmark::platform {

namespace {

QString decodeWithoutBom(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder cp1251("windows-1251");
    return cp1251.decode(bytes);
}

} // namespace

QString normaliseLineEnds(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString decodePlainText(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return normaliseLineEnds(QString::fromUtf8(bytes.sliced(3)));
    if (bytes.startsWith("\xFF\xFE"))
        return normaliseLineEnds(QStringDecoder(QStringConverter::Utf16LE).decode(bytes.sliced(2)));
    if (bytes.startsWith("\xFE\xFF"))
        return normaliseLineEnds(QStringDecoder(QStringConverter::Utf16BE).decode(bytes.sliced(2)));
    return normaliseLineEnds(decodeWithoutBom(bytes));
}

QByteArray encodePlainText(const QString& text)
{
    return text.toUtf8();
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
