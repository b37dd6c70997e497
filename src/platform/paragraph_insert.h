// Inserting content among paragraphs. A piece taken from inside a paragraph carries
// no paragraph format: it takes that of the paragraph it lands in. A whole paragraph
// brings its own format along.
#pragma once

#include <functional>

class QTextCursor;

namespace penmark::platform {

// Which ends of the content are whole paragraphs: whether its first paragraph
// began where a paragraph began, and whether its last one ends where a paragraph
// ended. The paragraphs between two of its breaks are whole in any case.
struct ParagraphEnds {
    bool wholeFirst = false;
    bool wholeLast = false;
};

// Content that says nothing of its ends (RTF or HTML from other programs): what
// stands before its first break is taken as a paragraph, what follows its last as a piece.
inline constexpr ParagraphEnds UnknownEnds{true, false};

using Insertion = std::function<void(QTextCursor&)>;

// Runs insert in place of the cursor's selection, as one edit block. The paragraph
// at each seam then keeps the format of the paragraph the content landed in, unless
// a whole paragraph of the content fills it.
void insertKeepingParagraphs(QTextCursor& at, ParagraphEnds ends, const Insertion& insert);

// The content as whole paragraphs of their own: the paragraph at the cursor is split
// where the content would join it, and the parts on both sides keep its format.
void insertAsParagraphs(QTextCursor& at, const Insertion& insert);

} // namespace penmark::platform
