// Tables wider than the text column, as pages show them: they run on into the right
// margin, and one wider than the paper is narrowed until it ends at the paper's edge.
#pragma once

class QTextDocument;

namespace penmark::print {

struct PageGeometry;

// Narrows, in the document laid out for the pages, every outermost table whose fixed
// columns and indent run past the paper's right edge.
void fitWideTables(QTextDocument& laidOut, const PageGeometry& geometry);

} // namespace penmark::print
