// Tables wider than the text column, as pages show them: they run on into the right
// margin, and one wider than the paper is narrowed until it ends at the paper's edge;
// a table inside a cell is narrowed to the cell.
#pragma once

class QTextDocument;

namespace penmark::print {

struct PageGeometry;

// Narrows, in the document laid out for the pages, every outermost table whose fixed
// columns and indent run past the paper's right edge, and every table in a cell wider
// than its cell.
void fitWideTables(QTextDocument& laidOut, const PageGeometry& geometry);

} // namespace penmark::print
