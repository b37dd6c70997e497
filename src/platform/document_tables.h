// Every table of a document, those in cells of others included.
#pragma once

#include <utility>
#include <vector>

class QTextBlock;
class QTextDocument;
class QTextTable;

namespace penmark::platform {

struct DocumentTable {
    QTextTable* table;
    int depth;   // 0 for the document's own, 1 for one in a cell of those, and so on
};

// In the document's order, each table before the tables in its cells.
std::vector<DocumentTable> documentTables(const QTextDocument& document);

// Whether two blocks stand in the same text flow: the same frame and, in a table,
// the same cell (neighbours in different cells are side by side, not one under the other).
bool sameFlow(const QTextBlock& upper, const QTextBlock& lower);

} // namespace penmark::platform
