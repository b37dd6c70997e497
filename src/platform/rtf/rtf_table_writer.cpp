// Row definitions and the cells of a row, as the writer writes them: see rtf_table_writer.h.
#include "platform/rtf/rtf_table_writer.h"

#include "platform/rtf/rtf_limits.h"
#include "platform/rtf/rtf_table_reader.h"
#include "platform/units.h"

#include <QTextBlock>
#include <QTextTable>
#include <cmath>

namespace penmark::rtf {

namespace {

using platform::units::docToTwips;

constexpr int TwipsTextWidth = 9000;   // a table without widths spreads over this

int twips(double doc) { return int(std::lround(qBound(-double(MaxLengthTwips), docToTwips(doc), double(MaxLengthTwips)))); }

// The right edge of every column, from the table's left edge.
std::vector<qint64> columnEdges(const QTextTable& table)
{
    const QList<QTextLength> widths = table.format().columnWidthConstraints();
    const int columns = table.columns();
    std::vector<qint64> edges;
    qint64 right = 0;
    for (int c = 0; c < columns; ++c) {
        int width = TwipsTextWidth / columns;
        if (c < widths.size() && widths[c].type() == QTextLength::FixedLength)
            // Widths come from other programs' files: keep each within a wide page.
            width = qBound(1, twips(widths[c].rawValue()), MaxLengthTwips);
        else if (c < widths.size() && widths[c].type() == QTextLength::PercentageLength)
            width = qMax(1, int(std::lround(TwipsTextWidth * qBound(0.0, widths[c].rawValue(), 100.0) / 100)));
        right += width;
        edges.push_back(right);
    }
    return edges;
}

struct Side {
    const char* word;
    QTextFormat::Property width, style, brush;
};
constexpr Side sides[] = {
    {"\\clbrdrt", QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle, QTextFormat::TableCellTopBorderBrush},
    {"\\clbrdrl", QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle, QTextFormat::TableCellLeftBorderBrush},
    {"\\clbrdrb", QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle, QTextFormat::TableCellBottomBorderBrush},
    {"\\clbrdrr", QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle, QTextFormat::TableCellRightBorderBrush},
};

QByteArray borderWords(QTextFrameFormat::BorderStyle style, double width, const QColor& color, const ColorIndexer& colorIndex)
{
    QByteArray out;
    int lineWidth = twips(width);
    switch (style) {
    case QTextFrameFormat::BorderStyle_Double:
        out += "\\brdrdb";
        lineWidth /= 3;   // two lines and the space between them
        break;
    case QTextFrameFormat::BorderStyle_Dotted: out += "\\brdrdot"; break;
    case QTextFrameFormat::BorderStyle_Dashed:
    case QTextFrameFormat::BorderStyle_DotDash:
    case QTextFrameFormat::BorderStyle_DotDotDash: out += "\\brdrdash"; break;
    default: out += "\\brdrs"; break;
    }
    out += "\\brdrw" + QByteArray::number(qBound(1, lineWidth, 255));
    if (color.isValid() && color != QColor(Qt::black))
        out += "\\brdrcf" + QByteArray::number(colorIndex(color));
    return out;
}

// A cell's own borders; a table made here (pasted from a web page, say) draws the
// grid of its table border on every cell instead.
QByteArray cellBorders(const QTextTableFormat& tableFormat, const QTextTableCellFormat& format, const ColorIndexer& colorIndex)
{
    QByteArray out;
    const bool tableGrid = !tableFormat.borderCollapse() && tableFormat.border() > 0
                           && tableFormat.borderStyle() != QTextFrameFormat::BorderStyle_None;
    for (const Side& side : sides) {
        if (format.hasProperty(side.width)) {
            const auto style = format.hasProperty(side.style)
                                   ? QTextFrameFormat::BorderStyle(format.intProperty(side.style))
                                   : QTextFrameFormat::BorderStyle_Solid;
            const double width = format.doubleProperty(side.width);
            if (width > 0 && style != QTextFrameFormat::BorderStyle_None)
                out += side.word + borderWords(style, width, format.brushProperty(side.brush).color(), colorIndex);
        } else if (tableGrid) {
            out += side.word + borderWords(QTextFrameFormat::BorderStyle_Solid, tableFormat.border(),
                                           tableFormat.borderBrush().color(), colorIndex);
        }
    }
    return out;
}

double padding(const QTextTableFormat& table, const QTextTableCellFormat& cell, QTextFormat::Property side)
{
    return cell.hasProperty(side) ? cell.doubleProperty(side) : table.cellPadding();
}

QByteArray rowPadding(const QTextTableFormat& table, const QTextTableCellFormat& first)
{
    const int left = twips(padding(table, first, QTextFormat::TableCellLeftPadding));
    const int right = twips(padding(table, first, QTextFormat::TableCellRightPadding));
    const int top = twips(padding(table, first, QTextFormat::TableCellTopPadding));
    const int bottom = twips(padding(table, first, QTextFormat::TableCellBottomPadding));
    // \trgaph stands for the left and right padding; the others only where they differ.
    const int gap = qMax(0, left);
    QByteArray out = "\\trgaph" + QByteArray::number(gap);
    const std::pair<const char*, int> sides[] = {{"l", left}, {"r", right}, {"t", top}, {"b", bottom}};
    for (const auto& [side, value] : sides) {
        const bool standsForItself = *side == 'l' || *side == 'r' ? value != gap : value > 0;
        if (standsForItself && value >= 0)
            out += QByteArray("\\trpadd") + side + QByteArray::number(value) + "\\trpaddf" + side + '3';
    }
    return out;
}

// A cell's padding where it differs from the row's (its first cell's), in Word's
// words: \clpadl holds the top padding and \clpadt the left one.
QByteArray cellPadding(const QTextTableFormat& table, const QTextTableCellFormat& first, const QTextTableCellFormat& cell)
{
    static constexpr std::pair<const char*, QTextFormat::Property> sides[] = {
        {"l", QTextFormat::TableCellTopPadding}, {"t", QTextFormat::TableCellLeftPadding},
        {"b", QTextFormat::TableCellBottomPadding}, {"r", QTextFormat::TableCellRightPadding}};
    QByteArray out;
    for (const auto& [side, property] : sides) {
        const int value = twips(padding(table, cell, property));
        if (value != twips(padding(table, first, property)) && value >= 0)
            out += QByteArray("\\clpad") + side + QByteArray::number(value) + "\\clpadf" + side + '3';
    }
    return out;
}

// The row's own properties that Qt keeps for the writer on the row's cells.
QByteArray rowProperties(const std::vector<RowCell>& cells, int row)
{
    for (const RowCell& entry : cells) {
        if (entry.cell.row() != row)
            continue;
        const QTextCharFormat format = entry.cell.format();
        QByteArray out;
        if (format.boolProperty(RowKeepProperty))
            out += "\\trkeep";
        if (const int height = format.intProperty(RowHeightProperty); height != 0)
            out += "\\trrh" + QByteArray::number(height);
        return out;
    }
    return {};
}

} // namespace

std::vector<RowCell> cellsOfRow(const QTextTable& table, int row)
{
    std::vector<RowCell> cells;
    for (int c = 0; c < table.columns();) {
        const QTextTableCell cell = table.cellAt(row, c);
        if (!cell.isValid())
            break;
        cells.push_back({cell, cell.row() < row});
        c = cell.column() + qMax(1, cell.columnSpan());
    }
    return cells;
}

QByteArray rowDefinition(const QTextTable& table, int row, const ColorIndexer& colorIndex)
{
    const QTextTableFormat format = table.format();
    const std::vector<RowCell> cells = cellsOfRow(table, row);
    const std::vector<qint64> edges = columnEdges(table);
    const int left = format.alignment() & (Qt::AlignHCenter | Qt::AlignRight) ? 0 : twips(format.leftMargin());
    QByteArray out = "\\trowd";
    const QTextTableCellFormat first = cells.empty() ? QTextTableCellFormat() : cells.front().cell.format().toTableCellFormat();
    out += rowPadding(format, first);
    if (left != 0)
        out += "\\trleft" + QByteArray::number(left);
    if (format.alignment() & Qt::AlignHCenter)
        out += "\\trqc";
    else if (format.alignment() & Qt::AlignRight)
        out += "\\trqr";
    if (row < format.headerRowCount())
        out += "\\trhdr";
    out += rowProperties(cells, row);
    for (const RowCell& entry : cells) {
        const QTextTableCell& cell = entry.cell;
        const QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
        if (entry.coveredFromAbove)
            out += "\\clvmrg";
        else if (cell.rowSpan() > 1)
            out += "\\clvmgf";
        if (cellFormat.verticalAlignment() == QTextCharFormat::AlignMiddle)
            out += "\\clvertalc";
        else if (cellFormat.verticalAlignment() == QTextCharFormat::AlignBottom)
            out += "\\clvertalb";
        out += cellBorders(format, cellFormat, colorIndex);
        out += cellPadding(format, first, cellFormat);
        if (cellFormat.hasProperty(QTextFormat::BackgroundBrush) && cellFormat.background().style() != Qt::NoBrush)
            out += "\\clcbpat" + QByteArray::number(colorIndex(cellFormat.background().color()));
        const int lastColumn = qMin(cell.column() + qMax(1, cell.columnSpan()), int(edges.size())) - 1;
        out += "\\cellx" + QByteArray::number(left + edges[qMax(0, lastColumn)]);
    }
    return out + '\n';
}

bool isTableLead(const QTextFrame::iterator& item)
{
    const QTextBlock block = item.currentBlock();
    if (!block.isValid() || block.length() != 1 || !block.blockFormat().boolProperty(TableLeadBlockProperty))
        return false;
    // Only the first paragraph of its flow: an empty one the user made there by
    // Enter inherits the mark, and is the user's.
    const QTextFrame* parent = item.parentFrame();
    const auto* table = qobject_cast<const QTextTable*>(parent);
    const int flowStart = table ? table->cellAt(block.position()).firstPosition() : parent->firstPosition();
    if (block.position() != flowStart)
        return false;
    QTextFrame::iterator next = item;
    ++next;
    return !next.atEnd() && qobject_cast<QTextTable*>(next.currentFrame());
}

} // namespace penmark::rtf
