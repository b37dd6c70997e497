// Paragraph measures that a page cannot hold, brought within it before the
// layout: an indent wider than the text area would put each letter beyond the
// paper's edge, a line or a space taller than a page would leave pages empty.
// Measures a page holds are left as they are.
#pragma once

#include <QSizeF>

class QTextDocument;

namespace penmark::platform {

// textArea in document units; an infinite height leaves heights alone. Changes
// the document's block formats in place.
void fitParagraphsToPage(QTextDocument& document, QSizeF textArea);

} // namespace penmark::platform
