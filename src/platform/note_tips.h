// Shows a note's text while the mouse rests on its mark in the text box: the
// notes themselves are printed at the foot of the page, not shown in the editor.
// A comment's author and words show the same way over the text it is about.
#pragma once

#include <QObject>

class QTextEdit;
class QTextDocument;

namespace penmark::platform {

// The plain text of the note whose mark holds the character at a position; empty for none.
QString noteTextAt(const QTextDocument& body, int position);

class NoteTips : public QObject {
    Q_OBJECT
public:
    explicit NoteTips(QTextEdit& edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTextEdit& edit;
};

} // namespace penmark::platform
