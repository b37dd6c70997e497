// The Edit menu's clipboard and selection commands, and the keys the text handles
// itself (Tab and Shift+Tab, Esc, F3). Each works on the document's selection and the system clipboard.
#pragma once

#include <functional>

class QKeyEvent;

namespace penmark::platform { class DocumentEditor; }

namespace penmark::editor {

// Six blanks stand for a tab: the document never carries tab stops.
inline constexpr char TabBlanks[] = "      ";

void undo(platform::DocumentEditor& text);
// The selection goes to the clipboard in the formats of copy and leaves the document in
// one undoable step; with nothing selected nothing happens.
void cut(platform::DocumentEditor& text);
void copy(platform::DocumentEditor& text);
void paste(platform::DocumentEditor& text);
// The selection, or with nothing selected the character after the caret, as Delete does.
void clear(platform::DocumentEditor& text);
void selectAll(platform::DocumentEditor& text);
// Tab, also with Shift: the selection gives way to six blanks.
void insertTab(platform::DocumentEditor& text);

// What Esc and F3 start; the window supplies them.
struct KeyCommands {
    std::function<void()> leave;      // Esc: ask to leave (once)
    std::function<void()> findNext;   // F3
};

// For the text control's keyDownHandler: true when the key was handled and must go no further.
bool handleTextKey(platform::DocumentEditor& text, QKeyEvent* event, const KeyCommands& commands);

} // namespace penmark::editor
