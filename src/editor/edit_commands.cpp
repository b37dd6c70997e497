#include "editor/edit_commands.h"

#include "editor/list_commands.h"
#include "platform/document_editor.h"

#include <QKeyEvent>
#include <QTextCursor>

namespace penmark::editor {

void undo(platform::DocumentEditor& text)
{
    text.undo();
}

void cut(platform::DocumentEditor& text)
{
    text.cut();
}

void copy(platform::DocumentEditor& text)
{
    text.copy();
}

void paste(platform::DocumentEditor& text)
{
    text.paste();
}

void clear(platform::DocumentEditor& text)
{
    QTextCursor cursor = text.cursor();
    if (cursor.hasSelection())
        cursor.removeSelectedText();
    else
        cursor.deleteChar();
    text.setCursor(cursor);
}

void selectAll(platform::DocumentEditor& text)
{
    text.selectAll();
}

void insertTab(platform::DocumentEditor& text)
{
    text.setSelText(QString::fromLatin1(TabBlanks));
}

bool handleTextKey(platform::DocumentEditor& text, QKeyEvent* event, const KeyCommands& commands)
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
        QTextCursor cursor = text.cursor();
        if (event->modifiers() != Qt::NoModifier || !leaveOwnItem(cursor))
            return false;
        text.setCursor(cursor);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Shift+Enter breaks the line inside the item.
        if (event->modifiers() & Qt::ShiftModifier)
            return false;
        QTextCursor cursor = text.cursor();
        if (!startNextOwnItem(cursor))
            return false;
        text.setCursor(cursor);
        return true;
    }
    default:
        return false;
    }
}

} // namespace penmark::editor
