#include "tools/in_place_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace penmark::tools {
namespace {

struct Run {
    int position;
    QString text;
    QTextCharFormat format;
};

// Runs of changed characters inside one fragment, so that each keeps its format.
void collectRuns(const QTextFragment& fragment, int start, const QString& target, std::vector<Run>& runs)
{
    const QString current = fragment.text();
    const int end = start + int(target.size());
    const int first = qMax(fragment.position(), start);
    const int last = qMin(fragment.position() + fragment.length(), end);
    int position = first;
    while (position < last) {
        if (current.at(position - fragment.position()) == target.at(position - start)) {
            ++position;
            continue;
        }
        const int runStart = position;
        while (position < last && current.at(position - fragment.position()) != target.at(position - start))
            ++position;
        runs.push_back({runStart, target.mid(runStart - start, position - runStart), fragment.charFormat()});
    }
}

} // namespace

QString rawText(const QTextDocument& document, int start, int end)
{
    return document.toRawText().mid(start, qMax(0, end - start));
}

int replaceChangedCharacters(QTextDocument& document, int start, const QString& target)
{
    const int end = start + int(target.size());
    std::vector<Run> runs;
    for (QTextBlock block = document.findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() > start && fragment.position() < end)
                collectRuns(fragment, start, target, runs);
        }
    }
    if (runs.empty())
        return 0;

    int changed = 0;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Run& run : runs) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + int(run.text.size()), QTextCursor::KeepAnchor);
        cursor.insertText(run.text, run.format);
        changed += int(run.text.size());
    }
    cursor.endEditBlock();
    return changed;
}

} // namespace penmark::tools
