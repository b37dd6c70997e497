// The one open document's file name and its unsaved-changes state. The state is
// the QTextDocument's own modified flag, which every edit sets, the user's or a
// command's, and which undoing back to the last save clears again.
#pragma once

#include <QString>

class QTextDocument;

namespace penmark::document {

// The name a new document is saved under, in the working directory.
inline const QString DefaultFileName = QStringLiteral("Noname.rtf");

class DocumentState {
public:
    explicit DocumentState(QTextDocument& document);

    QString fileName() const { return name; }
    // A name the user chose or opened; the empty name leaves the document unnamed.
    void setFileName(const QString& fileName);
    // After New and the sample: "Noname.rtf" is only proposed, never written unasked.
    void setUnnamed();
    // No name chosen yet: a save asks for one.
    bool isUnnamed() const { return unnamed; }

    bool isModified() const;
    // After a save: the document is clean; what was done stays undoable.
    void markSaved();
    // After start-up, New and a load: clean, with nothing to undo.
    void reset();

private:
    QTextDocument& document;
    QString name;
    bool unnamed = true;
};

} // namespace penmark::document
