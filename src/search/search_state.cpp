#include "search/search_state.h"

#include <QTextCursor>
#include <QTextDocument>

namespace penmark::search {
namespace {

int plainLength(const QTextDocument& document)
{
    return qMax(0, document.characterCount() - 1);
}

} // namespace

bool holdsLineBreak(const QString& text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xFDD0:   // frame start
        case 0xFDD1:   // frame end
            return true;
        default:
            break;
        }
    }
    return false;
}

int forwardSearch(const QString& text, const QString& pattern, int start)
{
    if (pattern.isEmpty() || text.isEmpty() || start < 1 || start > text.size())
        return 0;
    const qsizetype index = text.indexOf(pattern, start - 1, Qt::CaseSensitive);
    return index < 0 ? 0 : int(index) + 1;
}

int forwardSearch(const QTextDocument& document, const QString& pattern, int start)
{
    const int length = plainLength(document);
    if (pattern.isEmpty() || length == 0 || start < 1 || start > length)
        return 0;
    // QTextDocument::find looks inside one block at a time, and a block's own text keeps
    // the separators that the plain text reads as "\n".
    if (holdsLineBreak(pattern))
        return forwardSearch(document.toPlainText(), pattern, start);
    // Case-sensitive find compares UTF-16 units exactly and reads a no-break space
    // as a blank, as the plain text does.
    const QTextCursor hit = document.find(pattern, start - 1, QTextDocument::FindCaseSensitively);
    return hit.isNull() ? 0 : hit.selectionStart() + 1;
}

} // namespace penmark::search
