// How long a paragraph may be where Qt lays it out. Qt shapes a paragraph's
// glyphs in one block whose size in bytes (about 32 a character: 21 a glyph, with
// room for half as many glyphs again) is kept in an int; past that the layout
// fails, and a QTextDocument's layout then crashes. Editing costs time in the
// length of the paragraph too: each key lays out its whole paragraph again.
#pragma once

#include <QString>
#include <climits>

class QTextCursor;
class QTextDocument;

namespace penmark::platform {

// The longest paragraph Qt can lay out at all.
constexpr qsizetype QtLayoutLimit = INT_MAX / 32;
// The longest paragraph the window edits whole: laying out one costs about a
// quarter of a microsecond a character, so a key stays well under 100 ms.
constexpr int MaxEditedParagraph = 200000;

// The number of characters of the longest paragraph.
qsizetype longestParagraph(const QTextDocument& document);
// Cuts each paragraph longer than maxLength at its last blank within the limit
// (the blank becomes the break; a word longer than the limit is cut at it), the
// pieces keeping the paragraph's look; returns how many paragraphs were cut.
// One undoable edit.
int splitLongParagraphs(QTextDocument& document, int maxLength = MaxEditedParagraph);

} // namespace penmark::platform
