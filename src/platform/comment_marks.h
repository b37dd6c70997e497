// Comments on screen. Penmark keeps a document's comments as the RTF pieces they came
// in (on the text that follows each piece); here they are found again: the text each
// comment is about gets a light background in the editor, drawn and never stored, and
// the comment's author and words show while the mouse rests on that text.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QTextDocument;
class QTextEdit;

namespace penmark::platform {

struct Comment {
    int from = 0, to = 0;   // the commented text's positions in the document
    QString author;
    QString text;
};

// The document's comments, in the order of their marks.
QList<Comment> commentsOf(const QTextDocument& body);
// "Author: words" of the comment about the character at a position; empty for none.
QString commentTextAt(const QTextDocument& body, int position);

// Keeps the marks of an editor's comments: refresh() after the document is loaded;
// the marks then move with the text as it is edited.
class CommentMarks : public QObject {
    Q_OBJECT
public:
    explicit CommentMarks(QTextEdit& edit);
    void refresh();

private:
    QTextEdit& edit;
};

} // namespace penmark::platform
