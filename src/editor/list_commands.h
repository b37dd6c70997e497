// Making the selected paragraphs a bulleted or a numbered list, or plain
// paragraphs again: one undoable edit.
#pragma once

class QTextCursor;

namespace penmark::editor {

enum class ListKind { None, Bulleted, Numbered };

// The kind of list the selection's paragraphs share; None when they are in none or in mixed ones.
ListKind selectedListKind(const QTextCursor& selection);
void applyListKind(QTextCursor selection, ListKind kind);

} // namespace penmark::editor
