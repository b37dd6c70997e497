// Clipboard formats for copy and paste: RTF first, then HTML, then a picture,
// then plain text.
#pragma once

class QMimeData;
class QTextCursor;

namespace penmark::platform {

// The selection as text/rtf, text/html and text/plain, and for Penmark itself which
// of its ends are whole paragraphs.
QMimeData* mimeFromSelection(const QTextCursor& selection);
// The same for content that stands in a paragraph but is none: pasted, it takes the
// format of the paragraph it lands in even when it is all the selection held.
QMimeData* mimeFromPiece(const QTextCursor& selection);
bool canInsertMime(const QMimeData* source);
// Replaces the cursor's selection with the clipboard content, as one edit block; the
// paragraphs it lands in keep their formats unless whole paragraphs come in.
void insertMime(QTextCursor& at, const QMimeData* source);

} // namespace penmark::platform
