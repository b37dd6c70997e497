// Clipboard formats for copy and paste: RTF first, then HTML, then a picture,
// then plain text.
#pragma once

class QMimeData;
class QTextCursor;

namespace penmark::platform {

// The selection as text/rtf, text/html and text/plain.
QMimeData* mimeFromSelection(const QTextCursor& selection);
bool canInsertMime(const QMimeData* source);
// Replaces the cursor's selection with the clipboard content, as one edit block.
void insertMime(QTextCursor& at, const QMimeData* source);

} // namespace penmark::platform
