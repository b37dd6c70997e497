// A copy of a document to lay out or change aside, with every paragraph's formats.
#pragma once

#include <memory>

class QTextDocument;

namespace penmark::platform {

// QTextDocument::clone() gives an empty first paragraph the default block and
// character formats: a file that opens with a blank line of small type and space
// before it would start its text higher. This copy keeps them.
std::unique_ptr<QTextDocument> cloneDocument(const QTextDocument& source);

// The copy with copies of the body's headers, footers and notes attached, as the
// paginator finds them: what printing needs of a document, apart from the original.
std::unique_ptr<QTextDocument> cloneDocumentWithParts(const QTextDocument& source);

} // namespace penmark::platform
