// The sentences that tell the user what became of a file: each kind of failure and
// damage the platform layer reports is worded here once, for every command that shows it.
#pragma once

#include "platform/document_io.h"
#include "platform/file_failure.h"

#include <QList>
#include <QString>

namespace penmark::document {

// Why a file could not be read or written.
QString fileProblemMessage(const platform::FileProblem& problem);
// Why a write failed, as the clause after the file's name: a full disk or the system's reason.
QString writeReason(const platform::FileProblem& problem);
// What the user is told about a file that loaded: its damage and the paragraphs cut; empty when none.
QString loadNotesMessage(const platform::LoadNotes& notes);
// The failure of a result that failed, else the notes of one that loaded.
QString fileResultMessage(const platform::FileResult& result);
// "Файлът „path“ не може да бъде записан.", the path as given.
QString fileNotWrittenMessage(const QString& path);
// Why a picture (from the file at path, where it came from one) could not be taken in.
QString pictureFailureMessage(platform::PictureFailure failure, const QString& path = {});
// What the user is told after `count` paragraphs too long to edit were cut.
QString splitParagraphsMessage(int count);
// Why a document with a paragraph of `length` characters cannot be shown or printed.
QString paragraphTooLongMessage(qsizetype length);
// The parts a save over the file would lose, for the question put before it.
QString unkeptPartsList(const QList<platform::UnkeptPart>& parts);

} // namespace penmark::document
