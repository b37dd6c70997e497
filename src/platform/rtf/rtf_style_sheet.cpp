#include "platform/rtf/rtf_style_sheet.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>

namespace penmark::rtf {

namespace {

// Character styles are numbered after the paragraph styles, so that no two share one.
constexpr int FirstCharacterStyle = 100;

void appendName(QByteArray& out, const QString& name)
{
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}')
            out += '\\' + QByteArray(1, char(u));
        else if (u >= 0x20 && u < 0x80 && u != ';')
            out += char(u);
        else if (u >= 0x80)
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
}

int numberOf(QStringList& names, const QString& name)
{
    qsizetype index = names.indexOf(name);
    if (index < 0) {
        names.append(name);
        index = names.size() - 1;
    }
    return int(index);
}

} // namespace

QString styleName(const QString& text)
{
    const qsizetype end = text.indexOf(QLatin1Char(';'));
    return (end < 0 ? text : text.left(end)).trimmed();
}

QByteArray StyleSheetWriter::paragraphStyle(const QTextBlockFormat& format)
{
    const QString name = format.stringProperty(ParagraphStyleProperty);
    if (name.isEmpty())
        return {};
    anyUsed = true;
    return "\\s" + QByteArray::number(numberOf(paragraphs, name));
}

QByteArray StyleSheetWriter::characterStyle(const QTextCharFormat& format)
{
    const QString name = format.stringProperty(CharacterStyleProperty);
    if (name.isEmpty())
        return {};
    anyUsed = true;
    return "\\cs" + QByteArray::number(FirstCharacterStyle + numberOf(characters, name));
}

QByteArray StyleSheetWriter::table() const
{
    if (!anyUsed)
        return {};
    QByteArray out = "{\\stylesheet";
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        out += "{\\s" + QByteArray::number(i) + ' ';
        appendName(out, paragraphs[i]);
        out += ";}";
    }
    for (qsizetype i = 0; i < characters.size(); ++i) {
        out += "{\\*\\cs" + QByteArray::number(FirstCharacterStyle + i) + ' ';
        appendName(out, characters[i]);
        out += ";}";
    }
    out += '}';
    return out;
}

} // namespace penmark::rtf
