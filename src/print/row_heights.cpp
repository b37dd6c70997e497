// Row heights: see row_heights.h.
#include "print/row_heights.h"

#include "platform/document_tables.h"
#include "platform/layout_pause.h"
#include "platform/rtf/rtf_table_reader.h"
#include "platform/units.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>
#include <vector>

namespace penmark::print {

namespace {

using platform::units::TwipsPerDocUnit;

// The height the file asks of the row, in twips; 0 when it asks none.
int askedHeight(const QTextTable* table, int row)
{
    for (int column = 0; column < table->columns(); ++column) {
        const QTextTableCell cell = table->cellAt(row, column);
        if (cell.row() == row && cell.rowSpan() == 1)
            if (const int height = cell.format().intProperty(rtf::RowHeightProperty); height != 0)
                return std::abs(height);
    }
    return 0;
}

bool asksHeights(const QTextTable* table)
{
    for (int row = 0; row < table->rows(); ++row)
        if (askedHeight(table, row) > 0)
            return true;
    return false;
}

struct Extent {
    double top = 0, bottom = 0;
};

// Where the row's cells stand, their padding included, in the layout's twips.
Extent rowExtent(const QTextTable* table, int row, QAbstractTextDocumentLayout* layout)
{
    Extent extent{1e300, -1e300};
    for (int column = 0; column < table->columns(); column += qMax(1, table->cellAt(row, column).columnSpan())) {
        const QTextTableCell cell = table->cellAt(row, column);
        if (cell.row() != row || cell.rowSpan() != 1)
            continue;
        const QTextTableCellFormat format = cell.format().toTableCellFormat();
        const double top = layout->blockBoundingRect(cell.firstCursorPosition().block()).top();
        const double bottom = layout->blockBoundingRect(cell.lastCursorPosition().block()).bottom();
        extent.top = qMin(extent.top, top - format.topPadding() * TwipsPerDocUnit);
        extent.bottom = qMax(extent.bottom, bottom + format.bottomPadding() * TwipsPerDocUnit);
    }
    return extent;
}

void padRow(QTextTable* table, int row, double extraTwips)
{
    for (int column = 0; column < table->columns(); column += qMax(1, table->cellAt(row, column).columnSpan())) {
        QTextTableCell cell = table->cellAt(row, column);
        if (cell.row() != row || cell.rowSpan() != 1)
            continue;
        // The room goes where the cell's text is not, so that it stays aligned.
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        const double extra = extraTwips / TwipsPerDocUnit;
        const QTextCharFormat::VerticalAlignment alignment = format.verticalAlignment();
        const double above = alignment == QTextCharFormat::AlignBottom ? extra
                             : alignment == QTextCharFormat::AlignMiddle ? extra / 2 : 0;
        format.setTopPadding(format.topPadding() + above);
        format.setBottomPadding(format.bottomPadding() + extra - above);
        cell.setFormat(format);
    }
}

struct Padding {
    QTextTable* table;
    int row;
    double extra;
};

void fitRowsAt(QTextDocument& laidOut, const std::vector<platform::DocumentTable>& tables, int depth)
{
    QAbstractTextDocumentLayout* layout = laidOut.documentLayout();
    layout->documentSize();   // lays the document out
    std::vector<Padding> paddings;
    for (const auto& [table, tableDepth] : tables) {
        if (tableDepth != depth)
            continue;
        for (int row = 0; row < table->rows(); ++row) {
            const int asked = askedHeight(table, row);
            if (asked <= 0)
                continue;
            const Extent extent = rowExtent(table, row, layout);
            const double missing = asked - (extent.bottom - extent.top);
            if (extent.bottom > extent.top && missing > 1)
                paddings.push_back({table, row, missing});
        }
    }
    if (paddings.empty())
        return;
    // One layout for all the rows, not one for each.
    const platform::LayoutPause pause(laidOut);
    for (const Padding& padding : paddings)
        padRow(padding.table, padding.row, padding.extra);
}

} // namespace

void fitRowHeights(QTextDocument& laidOut)
{
    std::vector<platform::DocumentTable> tables = platform::documentTables(laidOut);
    std::erase_if(tables, [](const platform::DocumentTable& entry) { return !asksHeights(entry.table); });
    int deepest = -1;
    for (const platform::DocumentTable& entry : tables)
        deepest = qMax(deepest, entry.depth);
    // Rows of tables in cells first: the rows around them grow with them.
    for (int depth = deepest; depth >= 0; --depth)
        fitRowsAt(laidOut, tables, depth);
}

} // namespace penmark::print
