// Space around tables: see table_spacing.h.
#include "print/table_spacing.h"

#include "platform/rtf/rtf_table_reader.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace penmark::print {

namespace {

// Formats hold lengths at this resolution; the layout scales them to its device.
constexpr double FormatDpi = 96;

// The height of the one line of an empty paragraph, in format units.
double emptyLineHeight(const QTextBlock& block, const QPaintDevice& device)
{
    const QFontMetricsF metrics(block.charFormat().font(), &device);
    const double line = (metrics.ascent() + metrics.descent() + qMax(0.0, metrics.leading()))
                        * FormatDpi / device.logicalDpiY();
    return block.blockFormat().lineHeight(line, 1.0);
}

bool isEmpty(const QTextBlock& block)
{
    return block.length() == 1;
}

void addToTableMargins(QTextTable* table, double top, double bottom)
{
    if (top <= 0 && bottom <= 0)
        return;
    QTextTableFormat format = table->format();
    format.setTopMargin(format.topMargin() + top);
    format.setBottomMargin(format.bottomMargin() + bottom);
    table->setFormat(format);
}

// An empty paragraph before a table that carries a background of its own is laid
// out as any other; one without a visible brush shows nothing more.
void showEmptyBlockBeforeTable(QTextDocument& document, const QTextBlock& block)
{
    if (block.blockFormat().hasProperty(QTextFormat::BackgroundBrush)
        || block.blockFormat().boolProperty(rtf::TableLeadBlockProperty))
        return;
    QTextBlockFormat format;
    format.setBackground(Qt::NoBrush);
    QTextCursor cursor(&document);
    cursor.setPosition(block.position());
    cursor.mergeBlockFormat(format);
}

// What stands right before the item the walk is at, in one text flow (the frame, or
// one cell of a table).
struct FlowState {
    QTextBlock previousBlock;
    bool previousBlockUnderTable = false;   // a table stands right before it
    QTextTable* previousTable = nullptr;
};

void keepSpaceIn(QTextDocument& document, QTextFrame* frame, const QPaintDevice& device);

void beforeTable(QTextDocument& document, QTextTable* table, const FlowState& flow)
{
    if (!flow.previousBlock.isValid())
        return;
    // The space after the paragraph above goes before the table.
    addToTableMargins(table, flow.previousBlock.blockFormat().bottomMargin(), 0);
    if (isEmpty(flow.previousBlock) && !flow.previousBlockUnderTable)
        showEmptyBlockBeforeTable(document, flow.previousBlock);
}

void afterTable(const QTextBlock& block, const FlowState& flow, const QPaintDevice& device)
{
    if (!flow.previousTable)
        return;
    // Under a table the paragraph's space before is dropped, and an empty paragraph
    // is hidden whole: the table's bottom margin keeps them.
    double lost = block.blockFormat().topMargin();
    if (isEmpty(block))
        lost += emptyLineHeight(block, device);
    addToTableMargins(flow.previousTable, 0, lost);
}

void keepSpaceIn(QTextDocument& document, QTextFrame* frame, const QPaintDevice& device)
{
    auto* table = qobject_cast<QTextTable*>(frame);
    FlowState flow;
    QTextTableCell cell;
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        QTextFrame* child = it.currentFrame();
        const int position = child ? child->firstPosition() - 1 : it.currentBlock().position();
        if (table) {
            const QTextTableCell itemCell = table->cellAt(position);
            if (itemCell != cell)
                flow = FlowState();
            cell = itemCell;
        }
        if (child) {
            auto* childTable = qobject_cast<QTextTable*>(child);
            if (childTable)
                beforeTable(document, childTable, flow);
            keepSpaceIn(document, child, device);
            flow.previousTable = childTable;
            flow.previousBlock = QTextBlock();
            continue;
        }
        const QTextBlock block = it.currentBlock();
        afterTable(block, flow, device);
        flow.previousBlockUnderTable = flow.previousTable != nullptr;
        flow.previousBlock = block;
        flow.previousTable = nullptr;
    }
}

} // namespace

void keepSpaceAroundTables(QTextDocument& laidOut, const QPaintDevice& device)
{
    keepSpaceIn(laidOut, laidOut.rootFrame(), device);
}

} // namespace penmark::print
