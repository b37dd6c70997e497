// Wide tables on the page: see wide_tables.h.
#include "print/wide_tables.h"

#include "platform/units.h"
#include "print/page_geometry.h"

#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace penmark::print {

namespace {

double fixedWidth(const QTextTableFormat& format)
{
    double width = 0;
    for (const QTextLength& length : format.columnWidthConstraints()) {
        if (length.type() != QTextLength::FixedLength)
            return 0;   // a table with shares of the column fits by itself
        width += length.rawValue();
    }
    return width;
}

// Narrows a table of fixed columns that, with its indent, runs past `room`.
void fitInto(QTextTable& table, double room)
{
    QTextTableFormat format = table.format();
    const double width = fixedWidth(format);
    const double indent = qMax(0.0, format.leftMargin());
    if (width <= 0 || indent + width <= room || room - indent <= 0)
        return;
    const double share = (room - indent) / width;
    QList<QTextLength> narrower;
    for (const QTextLength& length : format.columnWidthConstraints())
        narrower.append(QTextLength(QTextLength::FixedLength, length.rawValue() * share));
    format.setColumnWidthConstraints(narrower);
    table.setFormat(format);
}

// The room inside a cell of fixed columns for what it holds; 0 when its columns are not fixed.
double roomInCell(const QTextTable& table, const QTextTableCell& cell)
{
    const QList<QTextLength> columns = table.format().columnWidthConstraints();
    double width = 0;
    for (int column = cell.column(); column < cell.column() + cell.columnSpan(); ++column) {
        if (column >= columns.size() || columns[column].type() != QTextLength::FixedLength)
            return 0;
        width += columns[column].rawValue();
    }
    const QTextTableCellFormat format = cell.format().toTableCellFormat();
    return width - format.leftPadding() - format.rightPadding();
}

// A table inside a cell wider than the cell is narrowed to it, as word processors fit
// it, and so on down; it would otherwise widen its cell past the table's own edges.
void fitTablesInCells(QTextTable& table)
{
    for (QTextFrame* frame : table.childFrames()) {
        auto* inner = qobject_cast<QTextTable*>(frame);
        if (!inner)
            continue;
        const double room = roomInCell(table, table.cellAt(inner->firstPosition() - 1));
        if (room > 0)
            fitInto(*inner, room);
        fitTablesInCells(*inner);
    }
}

} // namespace

void fitWideTables(QTextDocument& laidOut, const PageGeometry& geometry)
{
    using platform::units::twipsToDoc;
    const double room = twipsToDoc(geometry.textWidth() + geometry.marginRight);
    for (QTextFrame* frame : laidOut.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        fitInto(*table, room);
        fitTablesInCells(*table);
    }
}

} // namespace penmark::print
