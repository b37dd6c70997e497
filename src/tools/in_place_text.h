// Rewriting characters of a document where they stand. Within each fragment only
// the stretch from the first to the last differing character is put back, with
// the fragment's own format, so formats, pictures and paragraph breaks stay; the
// whole change is one undo step.
#pragma once

#include <QString>

class QTextDocument;

namespace penmark::tools {

// The document's characters from start to end as positions count them
// (U+2029 for a paragraph break, U+FFFC for a picture).
QString rawText(const QTextDocument& document, int start, int end);

// Puts target (as long as end - start) in place of the characters from start on;
// returns the number of characters that changed.
int replaceChangedCharacters(QTextDocument& document, int start, const QString& target);

} // namespace penmark::tools
