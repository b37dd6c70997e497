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

FileResult failure(const QString& message) { return {false, false, message}; }

QString quoted(const QString& path) { return QStringLiteral("„%1“").arg(QFileInfo(path).fileName()); }

} // namespace

FileResult readDocumentBytes(const QString& path, QByteArray* bytes)
{
    const QFileInfo info(path);
    // A name that is not UTF-8 reaches Penmark with its bad bytes replaced: the file is there, the name is not.
    if (!info.exists() && path.contains(QChar::ReplacementCharacter))
        return failure(QStringLiteral("Името на файла %1 съдържа байтове, които не са UTF-8, и файлът не може да бъде "
                                      "намерен по него. Преименувайте файла.").arg(quoted(path)));
    if (!info.exists())
        return failure(QStringLiteral("Файлът %1 не съществува.").arg(quoted(path)));
    if (!info.isFile())
        return failure(QStringLiteral("%1 не е файл.").arg(quoted(path)));
    if (info.size() > MaxDocumentFileBytes)
        return failure(QStringLiteral("Файлът %1 е твърде голям (над 512 MB).").arg(quoted(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("Файлът %1 не може да бъде прочетен: %2").arg(quoted(path), file.errorString()));
    *bytes = file.read(MaxDocumentFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return failure(QStringLiteral("Файлът %1 не може да бъде прочетен: %2").arg(quoted(path), file.errorString()));
    if (bytes->size() > MaxDocumentFileBytes)
        return failure(QStringLiteral("Файлът %1 е твърде голям (над 512 MB).").arg(quoted(path)));
    return {true, false, {}};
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
        result.message = read.problem;
        if (page)
            *page = read.page;
        setTextLineEnd(document, "\n");
        setTextEncoding(document, TextEncoding::Utf8, false);
        return result;
    }
    const DecodedText decoded = encoding ? decodeText(bytes, *encoding) : decodeText(bytes);
    result.damaged = !decoded.problem.isEmpty();
    result.message = decoded.problem;
    setTextLineEnd(document, decoded.lineEnd);
    setTextEncoding(document, decoded.encoding, decoded.byteOrderMark);
    document.setUndoRedoEnabled(false);
    document.setPlainText(decoded.text);
    DocumentParts::of(document).clear();
    document.setUndoRedoEnabled(true);
    document.setModified(false);
    return result;
}

QString writeFailureReason(const QFileDevice& file, qint64 needed)
{
    // A failed save removes its partial file, so the space it found missing is free again to look at.
    const QStorageInfo disk(QFileInfo(file.fileName()).absolutePath());
    if (file.error() == QFileDevice::ResourceError || (disk.isValid() && disk.bytesAvailable() < needed))
        return QStringLiteral("дискът е пълен. Старият файл е непроменен; освободете място и запишете отново.");
    return file.errorString();
}

FileResult writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    // A save renames a new file over the old one; over a device, a pipe or a
    // folder that would replace the thing itself, so only files are written.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return failure(QStringLiteral("%1 не е обикновен файл и не може да бъде презаписан.").arg(quoted(path)));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(QStringLiteral("Файлът %1 не може да бъде записан: %2").arg(quoted(path), file.errorString()));
    if (file.write(bytes) != bytes.size() || !file.commit())
        return failure(QStringLiteral("Файлът %1 не може да бъде записан: %2").arg(quoted(path), writeFailureReason(file, bytes.size())));
    return {true, false, {}};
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
        return failure(QStringLiteral("Файлът %1 не може да бъде записан: %2").arg(quoted(path), file.errorString()));
    const QByteArray old = file.readAll();
    if (overwrite(file, bytes))
        return {true, false, {}};
    const QString reason = writeFailureReason(file, bytes.size());
    const bool restored = overwrite(file, old);
    return failure(QStringLiteral("Файлът %1 не може да бъде записан: %2 %3")
                       .arg(quoted(path), reason,
                            restored ? QStringLiteral("Старото му съдържание е върнато.")
                                     : QStringLiteral("Старото му съдържание не можа да бъде върнато; "
                                                      "документът е още отворен — запишете го другаде.")));
}

} // namespace penmark::platform
