// Writes what RTF says of a table row: its definition (\trowd ... \cellx) with
// each cell's own edges, merges, borders, shading and padding, and which cells the
// row holds, each written once however many columns or rows it spans.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QTextFrame>
#include <QTextTableCell>
#include <functional>
#include <vector>

class QTextTable;

namespace penmark::rtf {

struct RowCell {
    QTextTableCell cell;
    bool coveredFromAbove = false;   // part of a cell that starts in an earlier row: written empty
};

std::vector<RowCell> cellsOfRow(const QTextTable& table, int row);

using ColorIndexer = std::function<int(const QColor&)>;
QByteArray rowDefinition(const QTextTable& table, int row, const ColorIndexer& colorIndex);

// Whether the item is the empty paragraph Qt keeps before a table that opens the
// document or a cell, which the file never had: it is not written.
bool isTableLead(const QTextFrame::iterator& item);

} // namespace penmark::rtf
