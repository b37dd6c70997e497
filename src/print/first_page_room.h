// How the column of pages begins. The first page's text may stand lower than the
// later pages' (below a taller title page header, say) while the paginator cuts one
// column of pages of one height. An empty line of that height opens the column, so
// that the first page holds as much less text as it has less room, and tables break
// there as anywhere else.
#pragma once

class QTextDocument;

namespace penmark::print {

// Opens the document with an empty line `twips` high, before its first paragraph.
// Returns whether a line was put in (a character at position 0).
bool openWithRoom(QTextDocument& document, double twips);

// A page break before the document's first paragraph (\pagebb, say) has no page to
// end: word processors print no blank page for it.
void dropBreakBeforeFirstParagraph(QTextDocument& document);

} // namespace penmark::print
