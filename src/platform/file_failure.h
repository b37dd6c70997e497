// What went wrong with a file, and what a file that loaded could not give whole:
// plain values with the names and numbers a message needs. The layer that talks to
// the user words them (document/file_messages.h).
#pragma once

#include "platform/text_encoding.h"

#include <QFlags>
#include <QString>

namespace penmark::platform {

enum class FileFailure {
    None,
    NameNotUtf8,        // the name reached us with bytes that are not UTF-8: no file answers to it
    Missing,
    NotAFile,           // a folder or the like where a file was to be read
    TooLarge,           // over MaxDocumentFileBytes
    Unreadable,         // systemReason says why
    NotOrdinaryFile,    // a device, a pipe or a folder where a file was to be written
    Unwritable,         // systemReason says why, unless diskFull
    TooLargeToEdit,     // plain text over what the window edits (MaxPlainTextBytes)
    ParagraphTooLong,   // a paragraph of `length` characters, past what Qt lays out
};

// What became of the old content when a file written in place failed midway.
enum class OldContent { Untouched, Restored, Lost };

struct FileProblem {
    FileFailure failure = FileFailure::None;
    QString path;
    QString systemReason;          // Qt's own account of a read or write that failed
    bool diskFull = false;         // an Unwritable for want of space; the old file is intact
    OldContent oldContent = OldContent::Untouched;
    qsizetype length = 0;          // of the paragraph, for ParagraphTooLong
};

// Why a picture could not be taken into a document.
enum class PictureFailure {
    None,
    Unsupported,        // a format no reader here decodes
    Unreadable,         // damaged, or larger than the decoder's limit
    Unopenable,         // the picture's file cannot be opened
};

// Damage an RTF reader found; a file may have several kinds.
enum class RtfDamage : unsigned {
    Truncated = 1,
    Unbalanced = 2,
    TooDeep = 4,
    BadHex = 8,
    BinaryPastEnd = 16,
    BadPicture = 32,
    TextAfterEnd = 64,
};
using RtfDamages = QFlags<RtfDamage>;

// What a document file held that the document could not keep, so that a save over it would lose.
enum class UnkeptPart {
    TextBoxesAndShapes,
    EmbeddedObjects,
    HeadersPastSectionLimit,
    HeadersInNotes,
    NotesPastLimit,
    NotesInHeadersAndNotes,
    BookmarksCommentsAndHiddenText,
};

// What the user is told about a file that loaded: its damage and what was done to show it.
struct LoadNotes {
    RtfDamages rtfDamage;
    PictureFailure brokenPicture = PictureFailure::None;     // the last picture that could not be read
    bool pictureBudgetExceeded = false;                      // some pictures are placeholders
    TextDamage textDamage = TextDamage::None;
    TextEncoding encoding = TextEncoding::Utf8;              // the one the text was read in
    qsizetype badBytes = 0;                                  // for BadUtf8Bytes
    int splitParagraphs = 0;                                 // cut so that the window can edit them

    // Part of the file could not be read; cut paragraphs lose nothing.
    bool damaged() const { return rtfDamage.toInt() != 0 || pictureBudgetExceeded || textDamage != TextDamage::None; }
};

} // namespace penmark::platform

Q_DECLARE_OPERATORS_FOR_FLAGS(penmark::platform::RtfDamages)
