// Loading and saving whole document files.
#include "platform/document_io.h"

#include "platform/document_parts.h"
#include "platform/plain_text.h"
#include "platform/text_encoding.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QTextDocument>

#include <unistd.h>

namespace penmark::platform {

namespace {

FileResult failure(FileFailure kind, const QString& path, const QString& systemReason = {})
{
    FileResult result;
    result.problem.failure = kind;
    result.problem.path = path;
    result.problem.systemReason = systemReason;
    return result;
}

FileResult failure(FileProblem problem)
{
    FileResult result;
    result.problem = std::move(problem);
    return result;
}

FileResult success() { return {true, false, {}, {}}; }

} // namespace

FileResult readDocumentBytes(const QString& path, QByteArray* bytes)
{
    const QFileInfo info(path);
    // A name that is not UTF-8 reaches Penmark with its bad bytes replaced: the file is there, the name is not.
    if (!info.exists() && path.contains(QChar::ReplacementCharacter))
        return failure(FileFailure::NameNotUtf8, path);
    if (!info.exists())
        return failure(FileFailure::Missing, path);
    if (!info.isFile())
        return failure(FileFailure::NotAFile, path);
    if (info.size() > MaxDocumentFileBytes)
        return failure(FileFailure::TooLarge, path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(FileFailure::Unreadable, path, file.errorString());
    *bytes = file.read(MaxDocumentFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return failure(FileFailure::Unreadable, path, file.errorString());
    if (bytes->size() > MaxDocumentFileBytes)
        return failure(FileFailure::TooLarge, path);
    return success();
}

FileResult loadDocument(QTextDocument& document, const QString& path, FileType type,
                        std::optional<rtf::PageSetup>* page, std::optional<TextEncoding> encoding)
{
    if (page)
        page->reset();
    QByteArray bytes;
    FileResult result = readDocumentBytes(path, &bytes);
    if (!result.ok)
        return result;
    const bool rtf = !encoding && (type == FileType::Rtf || (type == FileType::Detect && rtf::looksLikeRtf(bytes)));
    if (rtf) {
        const rtf::ReadResult read = rtf::readRtfDocument(document, bytes);
        result.damaged = read.damaged;
        result.notes = read.notes;
        if (page)
            *page = read.page;
        setTextLineEnd(document, "\n");
        setTextEncoding(document, TextEncoding::Utf8, false);
        return result;
    }
    const DecodedText decoded = encoding ? decodeText(bytes, *encoding) : decodeText(bytes);
    result.notes.textDamage = decoded.damage;
    result.notes.encoding = decoded.encoding;
    result.notes.badBytes = decoded.badBytes;
    result.damaged = result.notes.damaged();
    setTextLineEnd(document, decoded.lineEnd);
    setTextEncoding(document, decoded.encoding, decoded.byteOrderMark);
    document.setUndoRedoEnabled(false);
    document.setPlainText(decoded.text);
    DocumentParts::of(document).clear();
    document.setUndoRedoEnabled(true);
    document.setModified(false);
    return result;
}

FileProblem writeFailure(const QFileDevice& file, qint64 needed)
{
    FileProblem problem;
    problem.failure = FileFailure::Unwritable;
    problem.path = file.fileName();
    problem.systemReason = file.errorString();
    // A failed save removes its partial file, so the space it found missing is free again to look at.
    const QStorageInfo disk(QFileInfo(file.fileName()).absolutePath());
    problem.diskFull = file.error() == QFileDevice::ResourceError || (disk.isValid() && disk.bytesAvailable() < needed);
    return problem;
}

FileResult writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // A save renames a new file over the old one; over a device, a pipe or a
    // folder that would replace the thing itself, so only files are written.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return failure(FileFailure::NotOrdinaryFile, path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(FileFailure::Unwritable, path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        FileProblem problem = writeFailure(file, bytes.size());
        problem.path = path;
        return failure(std::move(problem));
    }
    return success();
}

namespace {

QByteArray documentBytes(const QTextDocument& document, FileType type, const std::optional<rtf::PageSetup>& page)
{
    return type == FileType::PlainText ? encodePlainText(plainTextOfDocument(document), textLineEnd(document),
                                                         textEncoding(document), textByteOrderMark(document))
                                       : rtf::writeRtf(document, page);
}

// Replaces what the open file holds with bytes, on the disk before it returns.
bool overwrite(QFile& file, const QByteArray& bytes)
{
    return file.seek(0) && file.write(bytes) == bytes.size() && file.resize(bytes.size()) && file.flush()
        && ::fsync(file.handle()) == 0;
}

} // namespace

FileResult saveDocument(const QTextDocument& document, const QString& path, FileType type,
                        const std::optional<rtf::PageSetup>& page)
{
    return writeFileAtomically(path, documentBytes(document, type, page));
}

bool onlyWritableInPlace(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isWritable() && !QFileInfo(info.absolutePath()).isWritable();
}

FileResult saveDocumentInPlace(const QTextDocument& document, const QString& path, FileType type,
                               const std::optional<rtf::PageSetup>& page)
{
    const QByteArray bytes = documentBytes(document, type, page);
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadWrite))
        return failure(FileFailure::Unwritable, path, file.errorString());
    const QByteArray old = file.readAll();
    if (overwrite(file, bytes))
        return success();
    FileProblem problem = writeFailure(file, bytes.size());
    problem.path = path;
    problem.oldContent = overwrite(file, old) ? OldContent::Restored : OldContent::Lost;
    return failure(std::move(problem));
}

} // namespace penmark::platform
