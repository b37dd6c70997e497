#include "search/replace_text.h"

#include <QList>
#include <QTextCursor>
#include <QTextDocument>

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
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (auto hit = hits.crbegin(); hit != hits.crend(); ++hit)
        replaceAt(cursor, *hit, int(pattern.size()), replacement);
    cursor.endEditBlock();

    const qint64 growth = qint64(replacement.size()) - pattern.size();
    const qint64 end = hits.last() + growth * (hits.size() - 1) + replacement.size();
    return {int(hits.size()), int(end)};
}

} // namespace penmark::search
