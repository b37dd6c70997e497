#include "spelling/spell_marks.h"

#include "platform/paragraph_decorations.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace penmark::spelling {
namespace {

// Where the waves of one line go, with what they were measured for: measuring a
// word costs a pass over its line, and most lines are painted many times unchanged.
struct LineMarks {
    QString text;
    qreal x = 0;
    qreal width = 0;
    QList<WordSpan> words;                 // within the line, from its start
    QList<std::pair<qreal, qreal>> waves;  // from x1 to x2, layout coordinates
};

// What was found in a paragraph, kept with it: the text it was found in, the
// rules it was checked under, and the measured lines. The paragraph outlives the
// marks that checked it, so it holds their rules weakly.
class CheckedParagraph : public QTextBlockUserData {
public:
    CheckedParagraph(QString text, const std::shared_ptr<const int>& rules, QList<WordSpan> misspelled,
                     QList<LineMarks> lines)
        : text(std::move(text))
        , rules(rules)
        , misspelled(std::move(misspelled))
        , lines(std::move(lines))
    {
    }
    const QString text;
    const std::weak_ptr<const int> rules;
    const QList<WordSpan> misspelled;
    QList<LineMarks> lines;   // by line number; a line whose text or place changed is measured again
};

// One period of the red wave, laid along each word as tiles.
QPixmap waveTile()
{
    QPixmap pixmap(4, 3);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::red);
    painter.drawPoint(0, 2);
    painter.drawLine(1, 1, 1, 1);
    painter.drawPoint(2, 0);
    painter.drawPoint(3, 1);
    return pixmap;
}

void drawWave(QPainter& painter, const QPixmap& tile, qreal x1, qreal x2, qreal y)
{
    const QRect under(qRound(x1), qRound(y) - 1, qMax(1, qRound(x2) - qRound(x1)), tile.height());
    painter.drawTiledPixmap(under, tile, QPoint(under.left() % tile.width(), 0));
}

// The misspelled words on a line, from its start.
QList<WordSpan> wordsOnLine(const QList<WordSpan>& misspelled, int lineStart, int lineEnd)
{
    QList<WordSpan> words;
    for (const WordSpan& word : misspelled) {
        const int start = qMax(word.start, lineStart);
        const int end = qMin(word.start + word.length, lineEnd);
        if (start < end)
            words.append({start - lineStart, end - start});
    }
    return words;
}

const LineMarks& measuredLine(CheckedParagraph& paragraph, const QTextLine& line)
{
    const int lineStart = line.textStart();
    const QString text = paragraph.text.mid(lineStart, line.textLength());
    const QList<WordSpan> words = wordsOnLine(paragraph.misspelled, lineStart, lineStart + line.textLength());
    if (paragraph.lines.size() <= line.lineNumber())
        paragraph.lines.resize(line.lineNumber() + 1);
    LineMarks& kept = paragraph.lines[line.lineNumber()];
    if (kept.text == text && kept.x == line.x() && kept.width == line.naturalTextWidth() && kept.words == words)
        return kept;
    kept = LineMarks{text, line.x(), line.naturalTextWidth(), words, {}};
    for (const WordSpan& word : words) {
        const qreal x1 = line.cursorToX(lineStart + word.start);
        const qreal x2 = line.cursorToX(lineStart + word.start + word.length);
        kept.waves.append({qMin(x1, x2), qMax(x1, x2)});
    }
    return kept;
}

// The marks of a paragraph's lines that lie between top and bottom (viewport coordinates).
void paintParagraph(QPainter& painter, const QPixmap& wave, const QTextLayout& layout, CheckedParagraph& paragraph,
                    QPointF origin, qreal top, qreal bottom)
{
    for (int index = 0; index < layout.lineCount(); ++index) {
        const QTextLine line = layout.lineAt(index);
        const qreal lineTop = origin.y() + line.y();
        if (lineTop > bottom)
            break;
        if (lineTop + line.height() < top)
            continue;
        const qreal baseline = lineTop + line.ascent() + 2.0;
        for (const auto& [x1, x2] : measuredLine(paragraph, line).waves)
            drawWave(painter, wave, origin.x() + x1, origin.x() + x2, baseline);
    }
}

bool mayBePartOfWord(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('\'') || c == QChar(0x2019);
}

// The misspelled words of text, where it differs from the text checked before
// only in the middle: the words outside the change keep what was found in them,
// so a key typed in a long paragraph checks the word it lands in, not the paragraph.
QList<WordSpan> misspelledWords(SpellChecker& checker, const QString& text, const CheckedParagraph* before)
{
    const int size = int(text.size());
    int changeStart = 0;
    int changeEnd = size;   // the changed part of text: [changeStart, changeEnd)
    int shift = 0;
    if (before) {
        const QString& old = before->text;
        const int common = int(qMin(old.size(), text.size()));
        while (changeStart < common && old[changeStart] == text[changeStart])
            ++changeStart;
        int sameTail = 0;
        while (sameTail < common - changeStart && old[old.size() - 1 - sameTail] == text[size - 1 - sameTail])
            ++sameTail;
        changeEnd = size - sameTail;
        shift = size - int(old.size());
    }
    // Out to the ends of the words the change touches.
    while (changeStart > 0 && mayBePartOfWord(text[changeStart - 1]))
        --changeStart;
    while (changeEnd < size && mayBePartOfWord(text[changeEnd]))
        ++changeEnd;

    QList<WordSpan> misspelled;
    if (before) {
        for (const WordSpan& word : before->misspelled) {
            if (word.start + word.length <= changeStart)
                misspelled.append(word);
        }
    }
    for (const WordSpan& word : wordsIn(QStringView(text).mid(changeStart, changeEnd - changeStart))) {
        const WordSpan at{changeStart + word.start, word.length};
        if (!checker.isCorrect(text.mid(at.start, at.length)))
            misspelled.append(at);
    }
    if (before) {
        for (const WordSpan& word : before->misspelled) {
            if (word.start + shift >= changeEnd)
                misspelled.append({word.start + shift, word.length});
        }
    }
    return misspelled;
}

// A paragraph's findings, checked again where its text changed, and wholly when
// the rules changed. The lines measured before are kept: those whose text did not
// change need no new measure.
CheckedParagraph& checkedParagraph(SpellChecker& checker, const QTextBlock& block,
                                   const std::shared_ptr<const int>& rules)
{
    const QString text = block.text();
    auto* checked = static_cast<CheckedParagraph*>(block.userData());
    const bool sameRules = checked && checked->rules.lock() == rules;
    if (sameRules && checked->text == text)
        return *checked;
    auto* fresh = new CheckedParagraph(text, rules, misspelledWords(checker, text, sameRules ? checked : nullptr),
                                       checked ? checked->lines : QList<LineMarks>());
    QTextBlock(block).setUserData(fresh);
    return *fresh;
}

} // namespace

SpellMarks::SpellMarks(SpellChecker& checker)
    : checker(checker)
    , rules(std::make_shared<const int>())
    , wave(waveTile())
{
}

void SpellMarks::recheckAll()
{
    rules = std::make_shared<const int>();
}

QList<WordSpan> SpellMarks::misspelledIn(const QTextBlock& block)
{
    return checkedParagraph(checker, block, rules).misspelled;
}

void SpellMarks::paint(QPainter& painter, const QTextEdit& text, const QRect& exposed)
{
    const QTextDocument& document = *text.document();
    const QPointF scrolled(text.horizontalScrollBar()->value(), text.verticalScrollBar()->value());
    const qreal top = exposed.top() + scrolled.y();
    const qreal bottom = exposed.bottom() + scrolled.y();
    for (QTextBlock block = platform::firstBlockReaching(document, top); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // Qt lays a long document out in order as it is shown: a paragraph without
        // lines, and all after it, are not on the screen yet.
        if (!layout || layout->lineCount() == 0 || layout->position().y() > bottom)
            break;
        if (!block.isVisible())
            continue;
        CheckedParagraph& paragraph = checkedParagraph(checker, block, rules);
        if (!paragraph.misspelled.isEmpty())
            paintParagraph(painter, wave, *layout, paragraph, layout->position() - scrolled, exposed.top(),
                           exposed.bottom());
    }
}

} // namespace penmark::spelling
