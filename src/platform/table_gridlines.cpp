// Table gridlines on screen: see table_gridlines.h.
#include "platform/table_gridlines.h"

#include "platform/document_tables.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <vector>

namespace penmark::platform {

namespace {

bool drawsLines(const QTextTableCellFormat& format)
{
    const std::pair<QTextFormat::Property, QTextFormat::Property> sides[] = {
        {QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle},
        {QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle},
        {QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle},
        {QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle}};
    for (const auto& [width, style] : sides)
        if (format.doubleProperty(width) > 0 && format.intProperty(style) != QTextFrameFormat::BorderStyle_None)
            return true;
    return false;
}

// A table without a line of its own, as its first rows show (a long table is not
// searched whole on every paint).
bool isUnruled(const QTextTable* table)
{
    constexpr int RowsLooked = 64;
    if (table->format().border() > 0)
        return false;
    for (int row = 0; row < qMin(table->rows(), RowsLooked); ++row)
        for (int column = 0; column < table->columns(); ++column)
            if (drawsLines(table->cellAt(row, column).format().toTableCellFormat()))
                return false;
    return true;
}

// The top left corner of the cell's box: its text's place less its padding.
QPointF cellCorner(const QTextTableCell& cell, QAbstractTextDocumentLayout* layout)
{
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    const QRectF text = layout->blockBoundingRect(cell.firstCursorPosition().block());
    return text.topLeft() - QPointF(format.leftPadding(), format.topPadding());
}

bool standsAtTop(const QTextTableCell& cell)
{
    const QTextCharFormat::VerticalAlignment alignment = cell.format().toTableCellFormat().verticalAlignment();
    return alignment != QTextCharFormat::AlignMiddle && alignment != QTextCharFormat::AlignBottom;
}

// Where the rows and columns of a table start, measured on the rows in sight.
class TableGrid {
public:
    TableGrid(const QTextTable* table, QAbstractTextDocumentLayout* layout)
        : table(table), layout(layout), box(layout->frameBoundingRect(const_cast<QTextTable*>(table)))
    {
    }

    QRectF bounds() const { return box; }

    // The top of the row, or the table's bottom past its last row. Text aligned
    // lower in its cell says nothing of the row's top: such a row starts where the
    // row above ends, as far as its cells tell.
    double rowTop(int row) const
    {
        if (row <= 0)
            return box.top();
        if (row >= table->rows())
            return box.bottom();
        double top = box.bottom();
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.row() == row && standsAtTop(cell))
                top = qMin(top, cellCorner(cell, layout).y());
        }
        return top;
    }

    // The first row standing at or below `y`, less one: the row that holds `y`.
    int rowAt(double y) const
    {
        int low = 0, high = table->rows() - 1;
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (rowTop(middle) <= y)
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }

    // The left edges of the columns (and the table's right edge), from the rows given.
    std::vector<double> columnLefts(int firstRow, int lastRow) const
    {
        std::vector<double> lefts(table->columns() + 1, box.right());
        lefts[0] = box.left();
        for (int row = firstRow; row <= lastRow; ++row)
            for (int column = 1; column < table->columns(); ++column)
                if (const QTextTableCell cell = table->cellAt(row, column); cell.column() == column)
                    lefts[column] = qMin(lefts[column], cellCorner(cell, layout).x());
        // A column no row in sight starts keeps to its right-hand neighbour.
        for (int column = table->columns() - 1; column > 0; --column)
            lefts[column] = qMin(lefts[column], lefts[column + 1]);
        return lefts;
    }

private:
    const QTextTable* table;
    QAbstractTextDocumentLayout* layout;
    QRectF box;
};

void paintTable(QPainter& painter, const QTextTable* table, QAbstractTextDocumentLayout* layout, QPointF offset,
                const QRectF& exposed)
{
    const TableGrid grid(table, layout);
    if (!grid.bounds().translated(offset).intersects(exposed) || !isUnruled(table))
        return;
    const int firstRow = grid.rowAt(exposed.top() - offset.y());
    const int lastRow = grid.rowAt(exposed.bottom() - offset.y());
    const std::vector<double> lefts = grid.columnLefts(firstRow, lastRow);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            if (cell.column() != column || (cell.row() != row && row != firstRow))
                continue;
            const int right = qMin(column + cell.columnSpan(), table->columns());
            const QRectF rect(QPointF(lefts[column], grid.rowTop(cell.row())),
                              QPointF(lefts[right], grid.rowTop(cell.row() + cell.rowSpan())));
            painter.drawRect(rect.translated(offset));
        }
    }
}

} // namespace

void paintTableGridlines(QPainter& painter, const QTextDocument& document, QPointF offset, const QRectF& exposed)
{
    const std::vector<DocumentTable> tables = documentTables(document);
    if (tables.empty())
        return;
    painter.save();
    // Word's and LibreOffice's light dotted grid: a guide, not a line of the document.
    QPen pen(QColor(170, 170, 170), 0, Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const DocumentTable& entry : tables)
        paintTable(painter, entry.table, document.documentLayout(), offset, exposed);
    painter.restore();
}

} // namespace penmark::platform
