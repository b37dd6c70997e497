// Closes the next modal window that opens (a dialog is rejected) and notes which one
// it was, its caption and where it stood, so that a command's window can be checked
// and a test cannot hang on it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace penmark::testing {

class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        connect(&poll, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            objectName = modal->objectName();
            title = modal->windowTitle();
            frame = modal->frameGeometry();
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
