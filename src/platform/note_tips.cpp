#include "platform/note_tips.h"

#include "platform/comment_marks.h"
#include "platform/document_parts.h"

#include <QHelpEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolTip>

namespace penmark::platform {

QString noteTextAt(const QTextDocument& body, int position)
{
    const DocumentParts* parts = DocumentParts::find(body);
    if (!parts || parts->notes().isEmpty())
        return {};
    QTextCursor cursor(const_cast<QTextDocument*>(&body));
    cursor.setPosition(qBound(0, position + 1, qMax(0, body.characterCount() - 1)));
    const QTextCharFormat format = cursor.charFormat();
    if (!format.hasProperty(NoteIndexProperty))
        return {};
    const Note* note = parts->findNote(format.intProperty(NoteIndexProperty));
    return note ? note->text->toPlainText().trimmed() : QString();
}

NoteTips::NoteTips(QTextEdit& edit) : QObject(&edit), edit(edit)
{
    edit.viewport()->installEventFilter(this);
}

bool NoteTips::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const QTextCursor at = edit.cursorForPosition(help->pos());
    // The cursor falls between characters: the one under the mouse is on either side.
    QString text = noteTextAt(*edit.document(), at.position());
    if (text.isEmpty() && at.position() > 0)
        text = noteTextAt(*edit.document(), at.position() - 1);
    if (text.isEmpty())
        text = commentTextAt(*edit.document(), at.position());
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, edit.viewport());
    return true;
}

} // namespace penmark::platform
