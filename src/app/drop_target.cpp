#include "app/drop_target.h"

#include "document/dropped_files.h"
#include "platform/rich_text_box.h"

#include <QDropEvent>
#include <QTimer>

namespace penmark::app {

using document::DroppedKind;

DropTarget::DropTarget(QWidget& window, platform::RichTextBox& text, document::DocumentCommands& commands,
                       platform::Prompter& prompter)
    : QObject(&window)
    , window(window)
    , text(text)
    , commands(commands)
    , prompter(prompter)
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
    text.viewport()->installEventFilter(this);
}

// A document is taken anywhere on the window; a picture only on the text.
bool DropTarget::takes(QObject* watched, const QDropEvent& event) const
{
    switch (document::droppedKind(event.mimeData())) {
    case DroppedKind::Document: return true;
    case DroppedKind::Picture: return watched == text.viewport();
    case DroppedKind::None: return false;
    }
    return false;
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* dropping = static_cast<QDropEvent*>(event);
    if (!takes(watched, *dropping))
        return QObject::eventFilter(watched, event);
    dropping->acceptProposedAction();
    if (type == QEvent::DragMove && watched == text.viewport())
        text.setTextCursor(text.cursorForPosition(dropping->position().toPoint()));   // where it will go
    if (type == QEvent::Drop)
        drop(watched, *dropping);
    return true;
}

void DropTarget::drop(QObject* watched, const QDropEvent& event)
{
    const QString path = document::droppedFile(event.mimeData());
    if (document::droppedKind(event.mimeData()) == DroppedKind::Document) {
        // The program the file came from waits until the drop is over; the save
        // question comes after that.
        QTimer::singleShot(0, this, [this, path] { document::openDroppedDocument(commands, path); });
        return;
    }
    QTextCursor at = text.cursorForPosition(event.position().toPoint());
    if (watched == text.viewport() && document::insertPictureAt(at, path, prompter, &window))
        text.setTextCursor(at);
}

} // namespace penmark::app
