// Paragraph borders (a box, or rules above, below and beside), which Qt keeps as
// the reader left them but does not draw. Paragraphs one under the other with the
// same border and indents share one box, as in Word.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QLineF>
#include <QList>
#include <QTextBlock>

class QPainter;
class QTextDocument;

namespace penmark::platform {

struct BorderLine {
    QLineF line;         // layout coordinates of the paragraph
    qreal width = 0;     // layout units
    QByteArray style;    // "s", "db", "th", "dot"... as the file names it
    QColor color;        // invalid: the text's colour
};

// The lines of a laid-out paragraph's border.
QList<BorderLine> borderLines(const QTextBlock& block);

// Room above and below each box for its rules and their space, which Qt's layout
// does not know of; for the copy that print lays out, whose formats are not saved.
void makeRoomForBorders(QTextDocument& document);

void paintBorders(QPainter& painter, const QTextBlock& block, QPointF origin, const QColor& ink);

} // namespace penmark::platform
