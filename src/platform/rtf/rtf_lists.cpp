#include "platform/rtf/rtf_lists.h"

#include "platform/units.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <cmath>

namespace penmark::rtf {

namespace {

constexpr int MaxLevels = 9;

QTextListFormat::Style styleOf(int numberFormat, const QString& bullet)
{
    switch (numberFormat) {
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    case 23:
    case 255:
        // Qt draws its own bullets: the nearest of its shapes to the file's character.
        if (bullet == QLatin1String("o"))
            return QTextListFormat::ListCircle;
        if (bullet == QString(QChar(0xF0A7)) || bullet == QString(QChar(0x25AA)) || bullet == QString(QChar(0x25A0)))
            return QTextListFormat::ListSquare;
        return QTextListFormat::ListDisc;
    default: return QTextListFormat::ListDecimal;
    }
}

bool isBulleted(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
           || style == QTextListFormat::ListSquare;
}

int numberFormatOf(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListUpperRoman: return 1;
    case QTextListFormat::ListLowerRoman: return 2;
    case QTextListFormat::ListUpperAlpha: return 3;
    case QTextListFormat::ListLowerAlpha: return 4;
    case QTextListFormat::ListDecimal: return 0;
    default: return 23;
    }
}

QString bulletOf(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListCircle ? QStringLiteral("o")
           : style == QTextListFormat::ListSquare ? QString(QChar(0x25AA))
                                                  : QString(QChar(0x2022));
}

// The style the list numbers its items in, whoever draws the markers.
QTextListFormat::Style shownStyle(const QTextListFormat& format)
{
    return format.hasProperty(ListShownStyleProperty) ? QTextListFormat::Style(format.intProperty(ListShownStyleProperty))
                                                      : format.style();
}

} // namespace

bool ListTableReader::levelWord(std::string_view word, const Token& token)
{
    const int value = token.hasParameter ? token.parameter : 0;
    if (word == "levelnfc" || word == "levelnfcn")
        numberFormat = value;
    else if (word == "levelstartat")
        level.start = qBound(0, value, 32767);
    else
        return false;
    return true;
}

void ListTableReader::endLevel(int leftTwips, int firstTwips)
{
    // \leveltext: its length, then the text, each number standing as its level's index (0 to 8).
    const QString text = levelText.section(QLatin1Char(';'), 0, 0);
    const int length = text.isEmpty() ? 0 : qMin(int(text.at(0).unicode()), int(text.size()) - 1);
    const QString body = text.mid(1, length);
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < body.size(); ++i) {
        if (body.at(i).unicode() < MaxLevels) {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first >= 0) {
        level.prefix = body.left(first);
        level.suffix = body.mid(last + 1);
    } else {
        level.bullet = body;
    }
    level.style = styleOf(first >= 0 ? numberFormat : 23, level.bullet);
    level.leftTwips = leftTwips;
    level.firstTwips = firstTwips;
    if (current.count < MaxLevels)
        current.levels[size_t(current.count++)] = level;
}

bool ListTableReader::legacyWord(std::string_view word, const Token& token)
{
    struct Format {
        std::string_view word;
        int numberFormat;
    };
    static constexpr Format Formats[] = {{"pndec", 0}, {"pnucrm", 1}, {"pnlcrm", 2}, {"pnucltr", 3}, {"pnlcltr", 4}};
    if (word == "pnlvlblt") {
        legacyBullet = true;
        return true;
    }
    if (word == "pnstart") {
        level.start = qBound(0, token.hasParameter ? token.parameter : 1, 32767);
        return true;
    }
    for (const Format& format : Formats) {
        if (word == format.word) {
            numberFormat = format.numberFormat;
            return true;
        }
    }
    return word.starts_with("pn");   // the rest of the \pn words: fonts, indents, outline levels
}

int ListTableReader::endLegacy()
{
    constexpr int FirstLegacyList = 1 << 20;   // above any \ls a file numbers
    level.style = legacyBullet ? styleOf(23, legacyPrefix) : styleOf(numberFormat, QString());
    level.prefix = legacyBullet ? QString() : legacyPrefix;
    level.suffix = legacyBullet ? QString() : legacySuffix;
    level.bullet = legacyBullet ? legacyPrefix : QString();
    const QString key = QStringLiteral("%1|%2|%3|%4").arg(int(level.style)).arg(level.prefix, level.suffix, level.bullet);
    qsizetype index = legacyKeys.indexOf(key);
    if (index < 0) {
        legacyKeys.append(key);
        index = legacyKeys.size() - 1;
        std::array<ListLevel, 9> levels;
        levels[0] = level;
        lists[FirstLegacyList + int(index)] = levels;
        overrides[FirstLegacyList + int(index)] = FirstLegacyList + int(index);
    }
    return FirstLegacyList + int(index);
}

const ListLevel* ListTableReader::find(int ls, int ilvl) const
{
    const auto override = overrides.find(ls);
    if (override == overrides.end())
        return nullptr;
    const auto list = lists.find(override->second);
    if (list == lists.end() || ilvl < 0 || ilvl >= MaxLevels)
        return nullptr;
    return &list->second[size_t(ilvl)];
}

QTextListFormat listFormat(const ListLevel& level)
{
    QTextListFormat format;
    format.setStyle(level.style);
    // The paragraphs carry the file's indents; the list adds none of its own.
    format.setIndent(0);
    if (!isBulleted(level.style)) {
        format.setNumberPrefix(level.prefix);
        format.setNumberSuffix(level.suffix);
        format.setProperty(ListStartProperty, level.start);   // Qt 6.4 numbers every list from 1
    }
    return format;
}

QTextListFormat markerlessFormat(QTextListFormat format)
{
    format.setProperty(ListShownStyleProperty, int(format.style()));
    format.setStyle(QTextListFormat::ListStyleUndefined);
    return format;
}

QByteArray ListTableWriter::paragraphWords(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (!list)
        return {};
    qsizetype index = ids.indexOf(list->objectIndex());
    if (index < 0) {
        ids.append(list->objectIndex());
        formats.append(list->format());
        index = ids.size() - 1;
    }
    QByteArray out = "\\ls" + QByteArray::number(index + 1) + "\\ilvl0";
    if (block.blockFormat().hasProperty(ListFirstIndentProperty))
        out += "\\fi" + QByteArray::number(qlonglong(std::lround(
                   platform::units::docToTwips(block.blockFormat().doubleProperty(ListFirstIndentProperty)))));
    return out + ' ';
}

QString ListTableWriter::markerText(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (!list)
        return {};
    if (const int length = block.blockFormat().intProperty(ListMarkerLengthProperty); length > 0) {
        QString own = block.text().left(length);
        return own.endsWith(QLatin1Char('\t')) ? own.chopped(1) : own;
    }
    const QTextListFormat::Style style = shownStyle(list->format());
    return isBulleted(style) ? bulletOf(style) : list->itemText(block);
}

QByteArray ListTableWriter::tables(const std::function<void(QByteArray&, QStringView)>& escape) const
{
    if (formats.isEmpty())
        return {};
    QByteArray lists = "{\\*\\listtable";
    QByteArray overrides = "{\\*\\listoverridetable";
    for (qsizetype i = 0; i < formats.size(); ++i) {
        const QTextListFormat& format = formats[i];
        const QByteArray id = QByteArray::number(i + 1);
        const QTextListFormat::Style style = shownStyle(format);
        const bool bulleted = isBulleted(style);
        lists += "{\\list\\listtemplateid" + id + "\\listsimple{\\listlevel\\levelnfc"
                 + QByteArray::number(numberFormatOf(style)) + "\\leveljc0\\levelfollow0\\levelstartat"
                 + QByteArray::number(bulleted || !format.hasProperty(ListStartProperty) ? 1 : format.intProperty(ListStartProperty)) + "{\\leveltext";
        if (bulleted) {
            lists += "\\'01";
            escape(lists, bulletOf(style));
            lists += ";}{\\levelnumbers;}";
        } else {
            const QString prefix = format.numberPrefix(), suffix = format.numberSuffix();
            lists += "\\'" + QByteArray::number(int(prefix.size() + suffix.size() + 1), 16).rightJustified(2, '0');
            escape(lists, prefix);
            lists += "\\'00";
            escape(lists, suffix);
            lists += ";}{\\levelnumbers\\'" + QByteArray::number(int(prefix.size() + 1), 16).rightJustified(2, '0')
                     + ";}";
        }
        lists += "}{\\listname ;}\\listid" + id + '}';
        overrides += "{\\listoverride\\listid" + id + "\\listoverridecount0\\ls" + id + '}';
    }
    return lists + '}' + overrides + "}\n";
}

} // namespace penmark::rtf
