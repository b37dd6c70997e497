// What a paragraph shows that Qt's layout leaves undrawn: tab leaders, bar tabs
// and borders. The control, the preview and print all paint them through
// paintParagraphDecorations over the laid-out text.
#pragma once

#include <QColor>
#include <QTextBlock>

class QPainter;
class QPaintDevice;
class QTextDocument;

namespace penmark::platform {

// The first paragraph whose bottom lies below y (document coordinates): paragraphs
// stand one under the other, so a binary search finds it among thousands.
QTextBlock firstBlockReaching(const QTextDocument& document, qreal y);

// The device a paragraph is laid out against; none on the screen.
const QPaintDevice* layoutDevice(const QTextBlock& block);
// Layout units per document unit (1/96 inch): print lays its copy out in its
// device's dots, the screen in document units.
qreal layoutScale(const QTextBlock& block);

// The decorations of the paragraphs between top and bottom (document coordinates),
// the painter standing in document coordinates; ink for what has the text's default colour.
void paintParagraphDecorations(QPainter& painter, const QTextDocument& document, qreal top, qreal bottom,
                               const QColor& ink);

} // namespace penmark::platform
