// Space around tables: see table_spacing.h.
#include "print/table_spacing.h"

#include "platform/rtf/rtf_table_reader.h"
#include "platform/units.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace penmark::print {

namespace {

// Formats hold lengths in document units; the layout scales them to its device.
constexpr double FormatDpi = platform::units::TwipsPerInch / platform::units::TwipsPerDocUnit;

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
    if (block.blockFormat().hasProperty(QTextFormat::BackgroundBrush))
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
    bool previousBlockOpensFlow = false;    // nothing stands before it
    bool started = false;                   // the walk has passed an item of this flow
    QTextTable* previousTable = nullptr;
    double pendingSpace = 0;   // the height of a hidden empty paragraph, for what follows it
};

void keepSpaceIn(QTextDocument& document, QTextFrame* frame, const QPaintDevice& device);

// Qt's own empty paragraph before a table that opens the document or a cell: the
// first of its flow. A copy of a document that opens with a table loses that
// paragraph's format, mark and all.
bool isTableLead(const QTextBlock& block, bool opensFlow)
{
    return isEmpty(block) && opensFlow
           && (block.blockFormat().boolProperty(rtf::TableLeadBlockProperty) || block.position() == 0);
}

void beforeTable(QTextDocument& document, QTextTable* table, FlowState& flow)
{
    addToTableMargins(table, flow.pendingSpace, 0);
    flow.pendingSpace = 0;
    if (!flow.previousBlock.isValid() || isTableLead(flow.previousBlock, flow.previousBlockOpensFlow))
        return;
    // The space after the paragraph above goes before the table.
    addToTableMargins(table, flow.previousBlock.blockFormat().bottomMargin(), 0);
    if (isEmpty(flow.previousBlock) && !flow.previousBlockUnderTable)
        showEmptyBlockBeforeTable(document, flow.previousBlock);
}

void addToTopMargin(QTextDocument& document, const QTextBlock& block, double extra)
{
    QTextBlockFormat format;
    format.setTopMargin(block.blockFormat().topMargin() + extra);
    QTextCursor cursor(&document);
    cursor.setPosition(block.position());
    cursor.mergeBlockFormat(format);
}

// Under a table Qt drops the paragraph's space before, and hides an empty paragraph
// whole. The empty one's line and space go before what follows it; the space of
// another goes under the table.
void afterTable(QTextDocument& document, const QTextBlock& block, FlowState& flow, const QPaintDevice& device)
{
    if (flow.pendingSpace > 0) {
        addToTopMargin(document, block, flow.pendingSpace);
        flow.pendingSpace = 0;
    }
    if (!flow.previousTable)
        return;
    const double lost = block.blockFormat().topMargin();
    if (isEmpty(block))
        flow.pendingSpace = lost + emptyLineHeight(block, device);
    else
        addToTableMargins(flow.previousTable, 0, lost);
}

// Qt drops the space before a cell's first paragraph and after its last one: the
// cell's padding keeps them.
void padCell(QTextTableCell& cell, double top, double bottom)
{
    if (!cell.isValid() || (top <= 0 && bottom <= 0))
        return;
    QTextTableCellFormat format = cell.format().toTableCellFormat();
    format.setTopPadding(format.topPadding() + qMax(0.0, top));
    format.setBottomPadding(format.bottomPadding() + qMax(0.0, bottom));
    cell.setFormat(format);
}

void keepSpaceIn(QTextDocument& document, QTextFrame* frame, const QPaintDevice& device)
{
    auto* table = qobject_cast<QTextTable*>(frame);
    FlowState flow;
    QTextTableCell cell;
    auto endCell = [&] {
        if (flow.previousBlock.isValid() && !flow.pendingSpace)
            padCell(cell, 0, flow.previousBlock.blockFormat().bottomMargin());
    };
    for (QTextFrame::iterator it = frame->begin(); !it.atEnd(); ++it) {
        QTextFrame* child = it.currentFrame();
        const int position = child ? child->firstPosition() - 1 : it.currentBlock().position();
        if (table) {
            QTextTableCell itemCell = table->cellAt(position);
            if (itemCell != cell) {
                endCell();
                flow = FlowState();
                if (!child && !isTableLead(it.currentBlock(), true))
                    padCell(itemCell, it.currentBlock().blockFormat().topMargin(), 0);
            }
            cell = itemCell;
        }
        if (child) {
            auto* childTable = qobject_cast<QTextTable*>(child);
            if (childTable)
                beforeTable(document, childTable, flow);
            keepSpaceIn(document, child, device);
            flow.previousTable = childTable;
            flow.previousBlock = QTextBlock();
            flow.started = true;
            continue;
        }
        const QTextBlock block = it.currentBlock();
        afterTable(document, block, flow, device);
        flow.previousBlockUnderTable = flow.previousTable != nullptr;
        flow.previousBlockOpensFlow = !flow.started;
        flow.previousBlock = block;
        flow.previousTable = nullptr;
        flow.started = true;
    }
    if (table)
        endCell();
}

} // namespace

void keepSpaceAroundTables(QTextDocument& laidOut, const QPaintDevice& device)
{
    keepSpaceIn(laidOut, laidOut.rootFrame(), device);
}

} // namespace penmark::print
