#include "platform/document_clone.h"

#include "platform/document_parts.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <iterator>

namespace penmark::platform {
namespace {

QTextDocument* partCopy(const QTextDocument* part, DocumentParts& owner);

void copyParts(const DocumentParts& from, DocumentParts& to)
{
    for (int index = 0; index < from.sectionCount(); ++index) {
        const Section& original = from.section(index);
        if (index == 0)
            to.section(0) = original.settingsOnly();
        else
            to.addSection(original);
        for (int band = 0; band < 2; ++band)
            for (int kind = 0; kind < 4; ++kind)
                to.section(index).bands[band][kind] = partCopy(original.bands[band][kind], to);
    }
    for (const Note& original : from.notes()) {
        Note& note = to.note(to.addNote(original.endnote));
        delete note.text;
        note.text = partCopy(original.text, to);
        note.numbered = original.numbered;
    }
    to.facingPages = from.facingPages;
    to.footnoteStyle = from.footnoteStyle;
    to.endnoteStyle = from.endnoteStyle;
    std::copy(std::begin(from.firstNoteNumber), std::end(from.firstNoteNumber), std::begin(to.firstNoteNumber));
    std::copy(std::begin(from.noteRestart), std::end(from.noteRestart), std::begin(to.noteRestart));
    to.info = from.info;
    to.unkept = from.unkept;
}

QTextDocument* partCopy(const QTextDocument* part, DocumentParts& owner)
{
    if (!part)
        return nullptr;
    QTextDocument* copy = cloneDocument(*part).release();
    copy->setParent(&owner);
    return copy;
}

} // namespace

std::unique_ptr<QTextDocument> cloneDocument(const QTextDocument& source)
{
    std::unique_ptr<QTextDocument> copy(source.clone());
    const QTextBlock original = source.begin();
    const QTextBlock first = copy->begin();
    if (original.isValid() && first.isValid() && original.length() == 1 && first.length() == 1) {
        QTextCursor cursor(first);
        cursor.setBlockFormat(original.blockFormat());
        cursor.setBlockCharFormat(original.charFormat());
    }
    return copy;
}

std::unique_ptr<QTextDocument> cloneDocumentWithParts(const QTextDocument& source)
{
    std::unique_ptr<QTextDocument> copy = cloneDocument(source);
    if (const DocumentParts* parts = DocumentParts::find(source))
        copyParts(*parts, DocumentParts::of(*copy));
    return copy;
}

} // namespace penmark::platform
