// Loading and saving whole document files, RTF or plain text.
#pragma once

#include "platform/file_failure.h"
#include "platform/rtf/rtf_page_setup.h"
#include "platform/text_encoding.h"

#include <QString>
#include <optional>

class QFileDevice;
class QTextDocument;

namespace penmark::platform {

enum class FileType { Rtf = 0, PlainText = 1, Detect = 2 };   // Detect: RTF if it looks like RTF, else text

struct FileResult {
    bool ok = false;
    bool damaged = false;   // loaded, but part of the file could not be read
    FileProblem problem;    // why it failed
    LoadNotes notes;        // what the user is told about a file that loaded
};

// Files bigger than this are refused rather than read into memory.
constexpr qint64 MaxDocumentFileBytes = qint64(512) * 1024 * 1024;
// Plain text is laid out a character at a time; beyond this the window would not
// come back for minutes. Such a file is refused by the window, not half opened.
constexpr qint64 MaxPlainTextBytes = qint64(32) * 1024 * 1024;

// Replaces the document with the file; no undo step; not modified afterwards.
// On failure the document is untouched.
// *page gets the paper and margins an RTF file names (empty when it names none).
// With an encoding, the file is plain text in it, whatever its bytes suggest.
FileResult loadDocument(QTextDocument& document, const QString& path, FileType type,
                        std::optional<rtf::PageSetup>* page = nullptr,
                        std::optional<TextEncoding> encoding = std::nullopt);
// Writes through QSaveFile; on failure the old file is intact.
// An RTF file names the page given; a text file is written in the document's text encoding.
FileResult saveDocument(const QTextDocument& document, const QString& path, FileType type,
                        const std::optional<rtf::PageSetup>& page = std::nullopt);
// A file that can be changed in a folder that cannot: the atomic save, which
// makes a new file beside it, fails there; writing the file in place does not.
bool onlyWritableInPlace(const QString& path);
// Writes the document over the file itself, for onlyWritableInPlace files. The
// old content is kept in memory and written back if the new cannot be.
FileResult saveDocumentInPlace(const QTextDocument& document, const QString& path, FileType type,
                               const std::optional<rtf::PageSetup>& page = std::nullopt);
// The bytes of a file, with the same checks as loadDocument.
FileResult readDocumentBytes(const QString& path, QByteArray* bytes);
// Why a write of `needed` bytes to file failed: Unwritable, with Qt's reason or a full disk.
FileProblem writeFailure(const QFileDevice& file, qint64 needed = 1);
// Writes bytes atomically to path.
FileResult writeFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace penmark::platform
