// Bounding the nesting of pasted HTML.
#include "platform/html_nesting.h"

#include <QRegularExpression>

#include <vector>

namespace penmark::platform {

namespace {

// The elements whose nesting costs the layout: each opens a frame or a block level.
const QRegularExpression& nestingTag()
{
    static const QRegularExpression tag(QStringLiteral("<(/?)(table|ul|ol|dl|blockquote|div)\\b[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    return tag;
}

// The parts of a table: in a table whose tags go, a row becomes a line break and a cell a blank.
const QRegularExpression& tablePartTag()
{
    static const QRegularExpression tag(QStringLiteral("<(/?)(tr|td|th|tbody|thead|tfoot|caption|colgroup|col)\\b[^>]*>"),
                                        QRegularExpression::CaseInsensitiveOption);
    return tag;
}

// The text between two nesting tags, inside a dropped table or not.
void appendBetween(QString& result, QStringView text, bool inDroppedTable)
{
    if (!inDroppedTable) {
        result += text;
        return;
    }
    qsizetype done = 0;
    for (auto it = tablePartTag().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch part = it.next();
        result += text.sliced(done, part.capturedStart() - done);
        done = part.capturedEnd();
        if (part.capturedView(1).isEmpty())
            result += part.capturedView(2).compare(QLatin1String("tr"), Qt::CaseInsensitive) == 0 ? QStringLiteral("<br>")
                                                                                                   : QStringLiteral(" ");
    }
    result += text.sliced(done);
}

} // namespace

QString capHtmlNesting(const QString& html)
{
    struct Open {
        bool table;
        bool kept;
    };
    QString result;
    result.reserve(html.size());
    std::vector<Open> open;
    int keptTables = 0;
    // Once one table's tags go, so do those of every table inside it.
    int droppedTables = 0;
    qsizetype done = 0;
    for (auto it = nestingTag().globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        appendBetween(result, QStringView(html).sliced(done, match.capturedStart() - done), droppedTables > 0);
        done = match.capturedEnd();
        bool keep = true;
        if (match.capturedView(1).isEmpty()) {
            const bool table = match.capturedView(2).compare(QLatin1String("table"), Qt::CaseInsensitive) == 0;
            keep = open.size() < size_t(MaxHtmlNesting) && (!table || keptTables < MaxHtmlTableNesting);
            open.push_back({table, keep});
            keptTables += table && keep;
            droppedTables += table && !keep;
        } else if (!open.empty()) {
            keep = open.back().kept;
            keptTables -= open.back().table && keep;
            droppedTables -= open.back().table && !keep;
            open.pop_back();
        }
        if (keep)
            result += match.capturedView(0);
    }
    appendBetween(result, QStringView(html).sliced(done), droppedTables > 0);
    return result;
}

} // namespace penmark::platform
