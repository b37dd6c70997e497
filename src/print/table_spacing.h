// The space around tables on the page, as word processors keep it. Qt lays a table
// flush under the paragraph before it and the paragraph after it flush under the
// table, dropping their spacing, and it hides an empty paragraph standing right
// before or after a table: Word's blank lines between tables would vanish.
#pragma once

class QPaintDevice;
class QTextDocument;

namespace penmark::print {

// Moves, in the document laid out for the pages, the spacing and the empty lines
// that Qt would drop into the margins of the tables beside them. `device` is the
// one the layout measures fonts on.
void keepSpaceAroundTables(QTextDocument& laidOut, const QPaintDevice& device);

} // namespace penmark::print
