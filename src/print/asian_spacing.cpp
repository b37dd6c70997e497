#include "print/asian_spacing.h"

#include "platform/units.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>
#include <vector>

namespace penmark::print {
namespace {

// The room, as a share of the size of the character before it.
constexpr double ShareOfSize = 0.2;

enum class Kind { Asian, Other, Neither };

bool isAsianScript(QChar::Script script)
{
    switch (script) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        return false;
    }
}

// The blocks of East Asian text, where characters common to several scripts (the
// prolonged sound mark "ー", the full-width forms of Latin letters) count as East Asian too.
constexpr std::pair<char32_t, char32_t> EastAsianBlocks[] = {
    {0x1100, 0x11FF}, {0x2E80, 0x2FDF}, {0x3000, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA960, 0xA97F},
    {0xAC00, 0xD7FF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF}, {0x20000, 0x3FFFF},
};

bool inEastAsianBlock(char32_t c)
{
    return std::any_of(std::begin(EastAsianBlocks), std::end(EastAsianBlocks),
                       [c](const auto& block) { return c >= block.first && c <= block.second; });
}

// Letters and digits on either side.
Kind kindOf(char32_t c)
{
    if (!QChar::isLetterOrNumber(c))
        return Kind::Neither;
    return inEastAsianBlock(c) || isAsianScript(QChar::script(c)) ? Kind::Asian : Kind::Other;
}

// Characters in a row of one run that each come before a meeting: they take the
// same room, in one change.
struct SpacedRange {
    int position;
    int length;
    QTextCharFormat format;   // the run's
};

// Walks a block's runs, keeping the last letter's kind across their edges.
class MeetingFinder {
public:
    void startBlock() { before = Kind::Neither; }

    void scan(const QTextFragment& fragment, std::vector<SpacedRange>& ranges)
    {
        const QString text = fragment.text();
        for (qsizetype i = 0; i < text.size(); ++i) {
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
            const char32_t c = pair ? QChar::surrogateToUcs4(text.at(i), text.at(i + 1)) : text.at(i).unicode();
            const Kind kind = kindOf(c);
            if (kind != Kind::Neither && before != Kind::Neither && kind != before)
                add(ranges, beforeFragment, beforeAt, beforeLength);
            before = kind;
            beforeFragment = fragment;
            beforeAt = fragment.position() + int(i);
            beforeLength = pair ? 2 : 1;
            i += beforeLength - 1;
        }
    }

private:
    static void add(std::vector<SpacedRange>& ranges, const QTextFragment& fragment, int at, int length)
    {
        SpacedRange* last = ranges.empty() ? nullptr : &ranges.back();
        if (last && last->position + last->length == at && fragment.contains(last->position))
            last->length += length;
        else
            ranges.push_back({at, length, fragment.charFormat()});
    }

    Kind before = Kind::Neither;
    QTextFragment beforeFragment;
    int beforeAt = 0, beforeLength = 0;
};

} // namespace

void spaceAsianFromOtherLetters(QTextDocument& document)
{
    std::vector<SpacedRange> ranges;
    MeetingFinder finder;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        finder.startBlock();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            finder.scan(it.fragment(), ranges);
    }
    QTextCursor cursor(&document);
    for (const SpacedRange& range : ranges) {
        const QTextCharFormat& format = range.format;
        const double size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize()
                                                                           : document.defaultFont().pointSizeF();
        const bool absolute = format.hasProperty(QTextFormat::FontLetterSpacing)
                              && format.fontLetterSpacingType() == QFont::AbsoluteSpacing;
        QTextCharFormat spaced;
        spaced.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        spaced.setFontLetterSpacing((absolute ? format.fontLetterSpacing() : 0)
                                    + platform::units::twipsToDoc(platform::units::pointsToTwips(ShareOfSize * size)));
        cursor.setPosition(range.position);
        cursor.setPosition(range.position + range.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(spaced);
    }
}

} // namespace penmark::print
