// Every table of a document, those in cells of others included.
#pragma once

#include <utility>
#include <vector>

class QTextDocument;
class QTextTable;

namespace penmark::platform {

struct DocumentTable {
    QTextTable* table;
    int depth;   // 0 for the document's own, 1 for one in a cell of those, and so on
};

// In the document's order, each table before the tables in its cells.
std::vector<DocumentTable> documentTables(const QTextDocument& document);

} // namespace penmark::platform
