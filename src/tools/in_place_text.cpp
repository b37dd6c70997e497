#include "tools/in_place_text.h"

#include "platform/layout_pause.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace penmark::tools {
namespace {

constexpr int LazyRelayoutFrom = 20000;

struct Run {
    int position;
    QString text;
    QTextCharFormat format;
    int changed;   // characters that really differ within the stretch
};

// The stretch of one fragment from its first to its last changed character, put back
// with the fragment's own format: few edits even where nearly every word changes.
void collectRun(const QTextFragment& fragment, int start, const QString& target, std::vector<Run>& runs)
{
    const QString current = fragment.text();
    const int end = start + int(target.size());
    const int first = qMax(fragment.position(), start);
    const int last = qMin(fragment.position() + fragment.length(), end);
    auto differs = [&](int position) {
        return current.at(position - fragment.position()) != target.at(position - start);
    };
    int from = first;
    while (from < last && !differs(from))
        ++from;
    if (from == last)
        return;
    int to = last;
    while (!differs(to - 1))
        --to;
    int changed = 0;
    for (int position = from; position < to; ++position)
        changed += differs(position) ? 1 : 0;
    runs.push_back({from, target.mid(from - start, to - from), fragment.charFormat(), changed});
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
                collectRun(fragment, start, target, runs);
        }
    }
    if (runs.empty())
        return 0;

    // A change over much of the document would otherwise be laid out again at once, all
    // of it; with the layout paused, Qt lays out what is on screen first and the rest
    // step by step, as after a load.
    const platform::LayoutPause pause(document, runs.back().position - runs.front().position > LazyRelayoutFrom);
    int changed = 0;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const Run& run : runs) {
        cursor.setPosition(run.position);
        cursor.setPosition(run.position + int(run.text.size()), QTextCursor::KeepAnchor);
        cursor.insertText(run.text, run.format);
        changed += run.changed;
    }
    cursor.endEditBlock();
    return changed;
}

} // namespace penmark::tools
