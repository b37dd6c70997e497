#include "platform/rtf/rtf_lists.h"

#include "platform/units.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <algorithm>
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
        level.text = body;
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

QString ListTableReader::countItem(int ls, int ilvl)
{
    const ListLevel* level = find(ls, ilvl);
    if (!level)
        return {};
    std::array<int, 9>& count = counts.try_emplace(ls).first->second;
    count[size_t(ilvl)] = count[size_t(ilvl)] > 0 ? count[size_t(ilvl)] + 1 : qMax(1, level->start);
    std::fill(count.begin() + ilvl + 1, count.end(), 0);   // the levels below start again
    if (std::count_if(level->text.begin(), level->text.end(), [](QChar c) { return c.unicode() < MaxLevels; }) < 2)
        return {};
    QString marker;
    for (const QChar c : level->text) {
        const int shown = c.unicode();
        if (shown >= MaxLevels) {
            marker += c;
            continue;
        }
        const ListLevel* above = find(ls, shown);
        const int value = count[size_t(shown)] > 0 ? count[size_t(shown)] : above ? qMax(1, above->start) : 1;
        marker += numberText(value, above ? above->style : QTextListFormat::ListDecimal);
    }
    return marker;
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

namespace {

struct RomanDigit {
    int value;
    const char* letters;
};
constexpr RomanDigit RomanDigits[] = {{1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"},
                                      {90, "xc"},  {50, "l"},   {40, "xl"},  {10, "x"},   {9, "ix"},
                                      {5, "v"},    {4, "iv"},   {1, "i"}};
constexpr int MaxRoman = 3999;
constexpr int MaxLetters = 6;   // "zzzzzz" is past any list

bool isRoman(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListLowerRoman || style == QTextListFormat::ListUpperRoman;
}

bool isLettered(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListLowerAlpha || style == QTextListFormat::ListUpperAlpha;
}

} // namespace

QString numberText(int value, QTextListFormat::Style style)
{
    QString text;
    if (isRoman(style) && value >= 1 && value <= MaxRoman) {
        for (const RomanDigit& digit : RomanDigits)
            for (; value >= digit.value; value -= digit.value)
                text += QLatin1String(digit.letters);
    } else if (isLettered(style) && value >= 1) {
        // 1 a, 26 z, 27 aa, as Word letters its items.
        for (; value > 0; value = (value - 1) / 26)
            text.prepend(QChar(u'a' + (value - 1) % 26));
    } else {
        return QString::number(value);
    }
    return style == QTextListFormat::ListUpperRoman || style == QTextListFormat::ListUpperAlpha ? text.toUpper() : text;
}

int numberValue(const QString& numeral, QTextListFormat::Style style)
{
    const QString lower = numeral.toLower();
    if (isRoman(style)) {
        int value = 0;
        qsizetype at = 0;
        for (const RomanDigit& digit : RomanDigits) {
            const QLatin1String letters(digit.letters);
            for (; QStringView(lower).mid(at).startsWith(letters); at += letters.size())
                value += digit.value;
        }
        return at == lower.size() && !lower.isEmpty() ? value : 0;
    }
    if (isLettered(style)) {
        int value = 0;
        for (const QChar c : lower) {
            if (c < u'a' || c > u'z' || lower.size() > MaxLetters)
                return 0;
            value = value * 26 + (c.unicode() - u'a' + 1);
        }
        return value;
    }
    bool ok = false;
    const int value = numeral.toInt(&ok);
    return ok && value > 0 ? value : 0;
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
        if (!level.text.isEmpty())
            format.setProperty(ListLevelTextProperty, level.text);
    }
    return format;
}

QTextListFormat markerlessFormat(QTextListFormat format)
{
    format.setProperty(ListShownStyleProperty, int(format.style()));
    format.setStyle(QTextListFormat::ListStyleUndefined);
    return format;
}

std::pair<int, int> ListTableWriter::placeOf(const QTextList& list)
{
    if (const auto known = places.find(list.objectIndex()); known != places.end())
        return known->second;
    const QTextListFormat format = list.format();
    const int fileList = format.hasProperty(ListFileListProperty) ? format.intProperty(ListFileListProperty) : -1;
    const int level = fileList >= 0 ? qBound(0, format.intProperty(ListLevelProperty), MaxLevels - 1) : 0;
    // A level of a file's list joins the others of that list, unless that level is taken.
    qsizetype index = -1;
    if (fileList >= 0) {
        for (const int candidate : writtenOfFileList[fileList])
            if (!written[candidate].levels.count(level) && index < 0)
                index = candidate;
    }
    if (index < 0) {
        written.append(WrittenList{fileList, {}});
        index = written.size() - 1;
        if (fileList >= 0)
            writtenOfFileList[fileList].push_back(int(index));
    }
    written[index].levels[level] = format;
    return places[list.objectIndex()] = {int(index), level};
}

QByteArray ListTableWriter::paragraphWords(const QTextBlock& block)
{
    const QTextList* list = block.textList();
    if (!list)
        return {};
    const auto [index, level] = placeOf(*list);
    QByteArray out = "\\ls" + QByteArray::number(index + 1) + "\\ilvl" + QByteArray::number(level);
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

namespace {

QByteArray hexByte(int value)
{
    return "\\'" + QByteArray::number(value, 16).rightJustified(2, '0');
}

// A numbered level's text as the format holds it, or made from its prefix and suffix.
QString levelText(const QTextListFormat& format, int level)
{
    if (format.hasProperty(ListLevelTextProperty))
        return format.stringProperty(ListLevelTextProperty).left(0xFF);
    return format.numberPrefix() + QChar(char16_t(level)) + format.numberSuffix();
}

// One \listlevel: its numbering, its start and its text, each number as its level's
// index, and where the numbers stand in it (\levelnumbers).
QByteArray levelRtf(const QTextListFormat& format, int level,
                    const std::function<void(QByteArray&, QStringView)>& escape)
{
    const QTextListFormat::Style style = shownStyle(format);
    const bool bulleted = isBulleted(style);
    const int start = bulleted || !format.hasProperty(ListStartProperty) ? 1 : format.intProperty(ListStartProperty);
    QByteArray out = "{\\listlevel\\levelnfc" + QByteArray::number(numberFormatOf(style))
                     + "\\leveljc0\\levelfollow0\\levelstartat" + QByteArray::number(start) + "{\\leveltext";
    if (bulleted) {
        out += "\\'01";
        escape(out, bulletOf(style));
        return out + ";}{\\levelnumbers;}}";
    }
    const QString text = levelText(format, level);
    QByteArray numbers;
    out += hexByte(int(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() < MaxLevels) {
            out += hexByte(text.at(i).unicode());
            numbers += hexByte(int(i + 1));
        } else {
            escape(out, QStringView(text).mid(i, 1));
        }
    }
    return out + ";}{\\levelnumbers" + numbers + ";}}";
}

// The levels a list does not use, as Word fills them: numbers after those above.
QTextListFormat unusedLevel()
{
    QTextListFormat format;
    format.setStyle(QTextListFormat::ListDecimal);
    format.setNumberSuffix(QStringLiteral("."));
    return format;
}

} // namespace

QByteArray ListTableWriter::tables(const std::function<void(QByteArray&, QStringView)>& escape) const
{
    if (written.isEmpty())
        return {};
    QByteArray lists = "{\\*\\listtable";
    QByteArray overrides = "{\\*\\listoverridetable";
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QByteArray id = QByteArray::number(i + 1);
        const auto& levels = written[i].levels;
        const bool simple = levels.size() == 1 && levels.count(0);
        lists += "{\\list\\listtemplateid" + id + (simple ? "\\listsimple" : "");
        for (int level = 0; level < (simple ? 1 : MaxLevels); ++level) {
            const auto used = levels.find(level);
            lists += levelRtf(used != levels.end() ? used->second : unusedLevel(), level, escape);
        }
        lists += "{\\listname ;}\\listid" + id + '}';
        overrides += "{\\listoverride\\listid" + id + "\\listoverridecount0\\ls" + id + '}';
    }
    return lists + '}' + overrides + "}\n";
}

} // namespace penmark::rtf
