// What Qt's layout leaves undrawn at tab stops: the leader that fills a tab's
// space (dots, hyphens, a line) and the bar tab's upright rule. The control, the
// preview and print all paint them through paintTabMarks over the laid-out text.
#pragma once

#include <QColor>
#include <QList>
#include <QTextBlock>

class QPainter;
class QTextDocument;

namespace penmark::platform {

// The first paragraph whose bottom lies below y (document coordinates): paragraphs
// stand one under the other, so a binary search finds it among thousands.
QTextBlock firstBlockReaching(const QTextDocument& document, qreal y);

// A tab's leader on one line, in layout coordinates of its paragraph.
struct TabLeader {
    qreal from = 0, to = 0;   // the tab's space
    qreal baseline = 0;
    char kind = ' ';          // '.' dots, '-' hyphens, '_' a line, 'T' a thick line, '=' a double line
    int position = 0;         // the tab character, from the paragraph's start
};

// The leaders of a laid-out paragraph's tabs, each where Qt put the tab.
QList<TabLeader> tabLeaders(const QTextBlock& block);

// Leaders and bar tabs of the paragraphs between top and bottom (document
// coordinates), the painter standing in document coordinates; ink for text in
// the default colour.
void paintTabMarks(QPainter& painter, const QTextDocument& document, qreal top, qreal bottom, const QColor& ink);

} // namespace penmark::platform
