#include "search/replace_text.h"

#include "search/search_state.h"

#include <QList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <span>

namespace penmark::search {
namespace {

// The format of the character at start, without making text out of a picture.
QTextCharFormat formatOfCharacterAt(QTextCursor& cursor, int start)
{
    cursor.setPosition(start + 1);
    QTextCharFormat format = cursor.charFormat();
    if (format.objectType() != QTextFormat::NoObject || format.isImageFormat()) {
        format.setObjectType(QTextFormat::NoObject);
        format.clearProperty(QTextFormat::ImageName);
        format.clearProperty(QTextFormat::ImageWidth);
        format.clearProperty(QTextFormat::ImageHeight);
        format.clearProperty(QTextFormat::ImageQuality);
        format.setObjectIndex(-1);
    }
    return format;
}

void replaceAt(QTextCursor& cursor, int start, int length, const QString& replacement)
{
    const QTextCharFormat format = formatOfCharacterAt(cursor, start);
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    cursor.insertText(replacement, format);
}

void replaceEach(QTextCursor& cursor, std::span<const int> hits, int length, const QString& replacement)
{
    for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit)
        replaceAt(cursor, *hit, length, replacement);
}

// Where the one-by-one loop would replace: each search starts after the previous hit.
QList<int> hitsLeftToRight(const QString& text, const QString& pattern)
{
    QList<int> hits;
    qsizetype from = 0;
    while ((from = text.indexOf(pattern, from, Qt::CaseSensitive)) >= 0) {
        hits.append(int(from));
        from += pattern.size();
    }
    return hits;
}

// A stretch of new text in one format.
struct Run {
    QString text;
    QTextCharFormat format;
    int formatIndex = -1;
};

void appendRun(QList<Run>& runs, QStringView text, const QTextFragment& fragment)
{
    if (!runs.isEmpty() && runs.last().formatIndex == fragment.charFormatIndex()) {
        runs.last().text += text;
        return;
    }
    runs.append({text.toString(), fragment.charFormat(), fragment.charFormatIndex()});
}

// The new text from the first hit of a block to the end of its last: the text between
// the hits in its own formats, each replacement in the format of its hit's first
// character, neighbours of one format joined.
QList<Run> rebuiltRuns(const QTextBlock& block, std::span<const int> hits, int length, const QString& replacement)
{
    QList<Run> runs;
    const int spanEnd = hits.back() + length;
    int position = hits.front();
    std::size_t next = 0;
    for (auto it = block.begin(); !it.atEnd() && position < spanEnd; ++it) {
        const QTextFragment fragment = it.fragment();
        const int fragmentEnd = fragment.position() + fragment.length();
        const QString text = fragment.text();
        while (position < fragmentEnd && position < spanEnd) {
            if (next < hits.size() && position == hits[next]) {
                appendRun(runs, replacement, fragment);
                position += length;
                ++next;
                continue;
            }
            const int stop = std::min({fragmentEnd, spanEnd, next < hits.size() ? hits[next] : spanEnd});
            appendRun(runs, QStringView(text).mid(position - fragment.position(), stop - position), fragment);
            position = stop;
        }
    }
    return runs;
}

// One removal and a few insertions for all the hits of a block; false (nothing done)
// when the stretch holds a picture or another object, which only the hit-by-hit
// replacement carries over.
bool replaceInBlock(QTextCursor& cursor, const QTextBlock& block, std::span<const int> hits, int length,
                    const QString& replacement)
{
    const int spanStart = hits.front();
    const int spanEnd = hits.back() + length;
    const QString stretch = block.text().mid(spanStart - block.position(), spanEnd - spanStart);
    if (stretch.contains(QChar::ObjectReplacementCharacter))
        return false;
    const QList<Run> runs = rebuiltRuns(block, hits, length, replacement);
    cursor.setPosition(spanStart);
    cursor.setPosition(spanEnd, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    for (const Run& run : runs)
        cursor.insertText(run.text, run.format);
    return true;
}

// Hits that stay inside their paragraphs, a paragraph at a time from the last.
void replaceBlockByBlock(QTextCursor& cursor, std::span<const int> hits, int length, const QString& replacement)
{
    const QTextDocument& document = *cursor.document();
    std::size_t end = hits.size();
    while (end > 0) {
        const QTextBlock block = document.findBlock(hits[end - 1]);
        std::size_t first = end - 1;
        while (first > 0 && hits[first - 1] >= block.position())
            --first;
        const std::span<const int> inBlock = hits.subspan(first, end - first);
        if (!replaceInBlock(cursor, block, inBlock, length, replacement))
            replaceEach(cursor, inBlock, length, replacement);
        end = first;
    }
}

} // namespace

int replaceKeepingFormat(QTextDocument& document, int start, int length, const QString& replacement)
{
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    replaceAt(cursor, start, length, replacement);
    cursor.endEditBlock();
    return cursor.position();
}

ReplaceAllResult replaceAll(QTextDocument& document, const QString& pattern, const QString& replacement)
{
    if (pattern.isEmpty() || replacement.isEmpty())
        return {};
    const QList<int> hits = hitsLeftToRight(document.toPlainText(), pattern);
    if (hits.isEmpty())
        return {};

    // From the end backwards, so that the positions still to come stay where they were found.
    const int length = int(pattern.size());
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    if (holdsLineBreak(pattern) || holdsLineBreak(replacement))
        replaceEach(cursor, hits, length, replacement);
    else
        replaceBlockByBlock(cursor, hits, length, replacement);
    cursor.endEditBlock();

    const qint64 growth = qint64(replacement.size()) - length;
    const qint64 end = hits.last() + growth * (hits.size() - 1) + replacement.size();
    return {int(hits.size()), int(end)};
}

} // namespace penmark::search
