// Takes the drops of files on the main window and its text: documents open,
// pictures go into the text where they fall. Everything else dropped on the text
// (rich text from another program) is left to the control, which inserts it as a
// paste would.
#pragma once

#include <QObject>

class QDropEvent;

namespace penmark::platform { class Prompter; class RichTextBox; }
namespace penmark::document { class DocumentCommands; }

namespace penmark::app {

class DropTarget : public QObject {
    Q_OBJECT
public:
    DropTarget(QWidget& window, platform::RichTextBox& text, document::DocumentCommands& commands,
               platform::Prompter& prompter);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takes(QObject* watched, const QDropEvent& event) const;
    void drop(QObject* watched, const QDropEvent& event);

    QWidget& window;
    platform::RichTextBox& text;
    document::DocumentCommands& commands;
    platform::Prompter& prompter;
};

} // namespace penmark::app
