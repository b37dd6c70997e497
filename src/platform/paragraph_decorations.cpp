#include "platform/paragraph_decorations.h"

#include "platform/paragraph_borders.h"
#include "platform/rtf/rtf_paragraph_format.h"
#include "platform/tab_leaders.h"
#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextLayout>

namespace penmark::platform {

namespace {

bool isDecorated(const QTextBlockFormat& format)
{
    return format.hasProperty(rtf::TabLeadersProperty) || format.hasProperty(rtf::BarTabsProperty)
           || format.hasProperty(rtf::BordersProperty);
}

} // namespace

QTextBlock firstBlockReaching(const QTextDocument& document, qreal y)
{
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    int low = 0;
    int high = document.blockCount() - 1;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (layout->blockBoundingRect(document.findBlockByNumber(middle)).bottom() < y)
            low = middle + 1;
        else
            high = middle;
    }
    return document.findBlockByNumber(low);
}

const QPaintDevice* layoutDevice(const QTextBlock& block)
{
    return block.document()->documentLayout()->paintDevice();
}

qreal layoutScale(const QTextBlock& block)
{
    const QPaintDevice* device = layoutDevice(block);
    return device ? device->logicalDpiX() / (units::TwipsPerInch / units::TwipsPerDocUnit) : 1.0;
}

void paintParagraphDecorations(QPainter& painter, const QTextDocument& document, qreal top, qreal bottom,
                               const QColor& ink)
{
    QAbstractTextDocumentLayout* documentLayout = document.documentLayout();
    painter.save();
    for (QTextBlock block = firstBlockReaching(document, top); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const QTextLayout* layout = block.layout();
        // Qt lays a long document out in order as it is shown: a paragraph without
        // lines, and all after it, are not laid out yet.
        if (!layout || layout->lineCount() == 0)
            break;
        const QRectF bounds = documentLayout->blockBoundingRect(block);
        if (bounds.top() > bottom)
            break;
        if (bounds.bottom() < top || !isDecorated(block.blockFormat()))
            continue;
        paintTabMarks(painter, block, bounds.topLeft(), ink);
        paintBorders(painter, block, bounds.topLeft(), ink);
    }
    painter.restore();
}

} // namespace penmark::platform
