#include "editor/edit_commands.h"

#include "editor/list_commands.h"
#include "platform/rich_text_box.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace penmark::editor {

void undo(platform::RichTextBox& text)
{
    text.undo();
}

void cut(platform::RichTextBox& text)
{
    if (text.textCursor().hasSelection())
        text.cut();
}

void copy(platform::RichTextBox& text)
{
    text.copy();
}

void paste(platform::RichTextBox& text)
{
    text.paste();
}

void clear(platform::RichTextBox& text)
{
    QTextCursor cursor = text.textCursor();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    else
        cursor.deleteChar();
    text.setTextCursor(cursor);
}

void selectAll(platform::RichTextBox& text)
{
    text.setSelStart(0);
    text.setSelLength(text.length());
}

void insertTab(platform::RichTextBox& text)
{
    text.setSelText(QString::fromLatin1(TabBlanks));
}

bool handleTextKey(platform::RichTextBox& text, QKeyEvent* event, const KeyCommands& commands)
{
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:   // Shift+Tab: the same key, 9, with Shift held
        insertTab(text);
        return true;
    case Qt::Key_Escape:
        if (commands.leave)
            commands.leave();
        return true;
    case Qt::Key_F3:
        if (commands.findNext)
            commands.findNext();
        return true;
    case Qt::Key_Backspace: {
        QTextCursor cursor = text.textCursor();
        if (event->modifiers() != Qt::NoModifier || !leaveOwnItem(cursor))
            return false;
        text.setTextCursor(cursor);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Shift+Enter breaks the line inside the item.
        if (event->modifiers() & Qt::ShiftModifier)
            return false;
        QTextCursor cursor = text.textCursor();
        if (!startNextOwnItem(cursor))
            return false;
        text.setTextCursor(cursor);
        return true;
    }
    default:
        return false;
    }
}

} // namespace penmark::editor
