// Rows as tall as their files ask (\trrh): Qt makes a row as tall as its text, so a
// row that must stand at least, or exactly, so high gets the rest as padding under
// its cells' text once the page is laid out. A row whose text needs more grows:
// Qt does not clip a cell.
#pragma once

class QTextDocument;

namespace penmark::print {

// In the document laid out for the pages, whose layout measures in twips.
void fitRowHeights(QTextDocument& laidOut);

} // namespace penmark::print
