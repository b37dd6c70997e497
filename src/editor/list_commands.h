// Making the selected paragraphs a bulleted or a numbered list, or plain
// paragraphs again: one undoable edit.
#pragma once

#include <QString>

class QTextCursor;

namespace penmark::editor {

enum class ListKind { None, Bulleted, Numbered };

// The kind of list the selection's paragraphs share; None when they are in none or in mixed ones.
ListKind selectedListKind(const QTextCursor& selection);
void applyListKind(QTextCursor selection, ListKind kind);

// Enter in an item that carries its own marker, as a file's items do: the new item
// gets the next marker in the look of the one above, and the numbers below follow;
// Enter in such an item left empty ends the list there. One undoable edit; false when
// the cursor stands in no such item and Enter is the control's own.
bool startNextOwnItem(QTextCursor& cursor);

// Backspace at the start of such an item's text: the item leaves the list, its
// marker with it, as in Word. False anywhere else.
bool leaveOwnItem(QTextCursor& cursor);

// The marker after a numbered item's marker ("3." gives "4.", "1.9)" gives "1.10)",
// "(c)" gives "(d)", "iv." gives "v."): its last number counted on in its own style.
// A bullet stays itself.
QString nextMarker(const QString& marker, int shownStyle);

} // namespace penmark::editor
