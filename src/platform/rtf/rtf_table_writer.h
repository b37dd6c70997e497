// Writes what RTF says of a table row: its definition (\trowd ... \cellx) with
// each cell's own edges, merges, borders, shading and padding, and which cells the
// row holds, each written once however many columns or rows it spans.
#pragma once

#include <QByteArray>
#include <QColor>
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

} // namespace penmark::rtf
