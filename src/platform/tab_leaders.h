// What Qt's layout leaves undrawn at tab stops: the leader that fills a tab's
// space (dots, hyphens, a line) and the bar tab's upright rule.
#pragma once

#include <QColor>
#include <QList>
#include <QTextBlock>

class QPainter;

namespace penmark::platform {

// A tab's leader on one line, in layout coordinates of its paragraph.
struct TabLeader {
    qreal from = 0, to = 0;   // the tab's space
    qreal baseline = 0;
    char kind = ' ';          // '.' dots, '-' hyphens, '_' a line, 'T' a thick line, '=' a double line
    int position = 0;         // the tab character, from the paragraph's start
};

// The leaders of a laid-out paragraph's tabs, each where Qt put the tab.
QList<TabLeader> tabLeaders(const QTextBlock& block);

// A laid-out paragraph's leaders and bar tabs, origin its layout's place on the painter.
void paintTabMarks(QPainter& painter, const QTextBlock& block, QPointF origin, const QColor& ink);

} // namespace penmark::platform
