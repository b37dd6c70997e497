#include "platform/rtf/rtf_style_sheet.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QVariant>

namespace penmark::rtf {

namespace {

// Character styles are numbered after the paragraph styles, so that no two share one.
constexpr int FirstCharacterStyle = 100;
constexpr char StyleSheetPropertyName[] = "penmarkStyleSheet";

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

void setStyleDefinitions(QTextDocument& document, const QList<StyleDefinition>& styles)
{
    QVariantList list;
    for (const StyleDefinition& style : styles)
        list.append(QVariant(QVariantList{style.name, style.character, QVariant::fromValue<QTextFormat>(style.paragraph),
                                          QVariant::fromValue<QTextFormat>(style.characters)}));
    document.setProperty(StyleSheetPropertyName, list);
}

QList<StyleDefinition> styleDefinitions(const QTextDocument& document)
{
    QList<StyleDefinition> styles;
    for (const QVariant& entry : document.property(StyleSheetPropertyName).toList()) {
        const QVariantList parts = entry.toList();
        if (parts.size() == 4)
            styles.append({parts[0].toString(), parts[1].toBool(), parts[2].value<QTextFormat>().toBlockFormat(),
                           parts[3].value<QTextFormat>().toCharFormat()});
    }
    return styles;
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

void StyleSheetWriter::define(const QString& name, bool character)
{
    numberOf(character ? characters : paragraphs, name);
    anyUsed = true;
}

QByteArray StyleSheetWriter::table(const std::function<QByteArray(const QString& name, bool character)>& words) const
{
    if (!anyUsed)
        return {};
    QByteArray out = "{\\stylesheet";
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        out += "{\\s" + QByteArray::number(i) + words(paragraphs[i], false) + ' ';
        appendName(out, paragraphs[i]);
        out += ";}";
    }
    for (qsizetype i = 0; i < characters.size(); ++i) {
        out += "{\\*\\cs" + QByteArray::number(FirstCharacterStyle + i) + words(characters[i], true) + ' ';
        appendName(out, characters[i]);
        out += ";}";
    }
    out += '}';
    return out;
}

} // namespace penmark::rtf
