// Closes the next modal window that opens (a dialog is rejected) and notes which one
// it was, its caption and where it stood, so that a command's window can be checked
// and a test cannot hang on it. Given a reader, it shows the reader every modal window
// that opens, and closes each, for as long as it lives.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QRect>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace penmark::testing {

class ModalCloser : public QObject {
public:
    explicit ModalCloser(std::function<void(QWidget*)> reader = {})
    {
        connect(&poll, &QTimer::timeout, this, [this, reader] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            objectName = modal->objectName();
            title = modal->windowTitle();
            frame = modal->frameGeometry();
            if (reader)
                reader(modal);
            else
                poll.stop();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        poll.start(10);
    }
    bool seen() const { return frame.isValid(); }
    QString objectName;
    QString title;
    QRect frame;

private:
    QTimer poll;
};

} // namespace penmark::testing
