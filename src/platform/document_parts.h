// What a document holds beside its body: headers and footers, footnotes and
// endnotes, and the document information. The parts live in one object attached
// to the body's QTextDocument, so that whoever has the document (the reader, the
// writer, the paginator, the dialogs) finds them.
#pragma once

#include "platform/document_sections.h"
#include "platform/file_failure.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextFormat>
#include <vector>

class QTextDocument;

namespace penmark::platform {

// On a note's reference mark in the body: the note's index in DocumentParts.
constexpr int NoteIndexProperty = QTextFormat::UserProperty + 3;
// On the text that followed a piece of RTF Penmark does not show (a bookmark, hidden
// text, a comment, a destination it does not know): the piece, written back before it.
constexpr int KeptRtfProperty = QTextFormat::UserProperty + 5;
// On the paragraphs of a text box, shown in the flow where the box is anchored: the
// box's RTF up to its text, so that the writer puts the paragraphs back into a box.
constexpr int ShapeRtfProperty = QTextFormat::UserProperty + 6;

// Where the numbers of notes count from their first number again.
enum class NoteRestart { Never, EachSection, EachPage };
QString formatNumber(int number, NumberStyle style);

struct Note {
    QTextDocument* text = nullptr;   // owned by the DocumentParts
    bool endnote = false;
    bool numbered = true;            // the mark is the note's number; otherwise the mark is the body's own text
};

struct DocumentInfo {
    QString title, subject, author, manager, company, lastAuthor, category, keywords, comment, documentComment;
    QDateTime created, revised, printed;
    bool isEmpty() const;
};

class DocumentParts : public QObject {
    Q_OBJECT
public:
    // The parts of this document, made empty the first time they are asked for.
    static DocumentParts& of(const QTextDocument& document);
    // The parts if the document has any, else null: lets the writer and the paginator
    // skip the parts' work for a plain document.
    static const DocumentParts* find(const QTextDocument& document);

    explicit DocumentParts(QObject* parent = nullptr);

    // Drops every part: the document now holds only its body.
    void clear();
    bool isEmpty() const;

    // There is always a first section.
    int sectionCount() const { return int(sectionList.size()); }
    Section& section(int index) { return sectionList[index]; }
    const Section& section(int index) const { return sectionList[index]; }
    // A new section with the given settings and no headers or footers of its own; its index.
    int addSection(const Section& settings);

    // A section's own header or footer; null when it has none (it may show an earlier section's).
    QTextDocument* headerFooter(Band band, PageKind kind, int section = 0) const;
    // The header or footer, made empty if it did not exist.
    QTextDocument& makeHeaderFooter(Band band, PageKind kind, int section = 0);
    void removeHeaderFooter(Band band, PageKind kind, int section = 0);
    bool hasHeadersOrFooters() const;

    bool facingPages = false;  // even and odd pages have their own headers and footers

    int addNote(bool endnote = false);
    const QList<Note>& notes() const { return noteList; }
    Note& note(int index) { return noteList[index]; }
    const Note* findNote(int index) const;
    NumberStyle footnoteStyle = NumberStyle::Arabic;
    NumberStyle endnoteStyle = NumberStyle::Arabic;
    int firstNoteNumber[2] = {1, 1};   // of footnotes and of endnotes
    NoteRestart noteRestart[2] = {NoteRestart::Never, NoteRestart::Never};

    DocumentInfo info;
    // What the file held that the document could not keep, in the order first met.
    QList<UnkeptPart> unkept;
    void noteUnkept(UnkeptPart what);

signals:
    void changed();

private:
    std::vector<Section> sectionList = {Section()};
    QList<Note> noteList;
};

struct NoteMark {
    int position = 0;   // of the mark's first character in the body
    int length = 0;
    int note = 0;       // index in DocumentParts
};
// The notes' marks in the order of the body.
QList<NoteMark> noteMarks(const QTextDocument& body);
// Rewrites the numbered marks of the body so that they count 1, 2, 3... in order (or
// from their first number), footnotes and endnotes apart, again from the first number
// in each section where they restart there; returns whether anything changed. Marks
// that restart on each page count on here: their pages are known only in print.
bool renumberNoteMarks(QTextDocument& body, const DocumentParts& parts);

} // namespace penmark::platform
