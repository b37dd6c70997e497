#include "print/ligature_letters.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace penmark::print {
namespace {

// Qt joins no letters in a run that has letter spacing; this much, the least it
// keeps, widens a line by a few hundredths of a point.
constexpr double LeastSpacingPercent = 100 + 1.0 / 64;

// The letters fonts join by default: ff, fi, fl, and ffi, ffl through the first.
bool joinsWithNext(QChar letter, QChar next)
{
    return letter == u'f' && (next == u'f' || next == u'i' || next == u'l');
}

bool hasJoiningLetters(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i)
        if (joinsWithNext(text.at(i), text.at(i + 1)))
            return true;
    return false;
}

} // namespace

void keepLigatureLettersApart(QTextDocument& document)
{
    struct Run {
        int position, length;
    };
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // A run spaced already joins nothing.
            if (!fragment.charFormat().hasProperty(QTextFormat::FontLetterSpacing) && hasJoiningLetters(fragment.text()))
                runs.push_back({fragment.position(), fragment.length()});
        }
    }
    QTextCharFormat spaced;
    spaced.setFontLetterSpacingType(QFont::PercentageSpacing);
    spaced.setFontLetterSpacing(LeastSpacingPercent);
    QTextCursor cursor(&document);
    for (const Run& run : runs) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + run.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(spaced);
    }
}

} // namespace penmark::print
