// Recovery copies: the unsaved work of a running Penmark, written now and then into
// a private folder so that a crash, `kill -9` or a power cut loses at most a few
// minutes. The user's own file is never touched. Each copy is locked by the process
// that writes it, so a second Penmark never offers or takes a copy that is still in
// use; a copy whose process is gone is left behind for the next start to offer.
#pragma once

#include "platform/rtf/rtf_page_setup.h"
#include "platform/text_encoding.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

class QLockFile;
class QTextDocument;

namespace penmark::document {

// A copy whose writer has gone.
struct RecoveryCopy {
    QString path;           // the copy itself, RTF
    QString originalPath;   // the user's file; empty for a document that never had a name
    QDateTime writtenAt;
    // How the original is written when it is a text file: the copy itself is RTF.
    platform::TextEncoding textEncoding = platform::TextEncoding::Utf8;
    bool byteOrderMark = false;
    QByteArray lineEnd = "\n";
};

class RecoveryStore {
public:
    // The folder under Penmark's own data folder where copies go.
    static QString defaultFolder();

    explicit RecoveryStore(QString folder = defaultFolder());
    ~RecoveryStore();
    RecoveryStore(const RecoveryStore&) = delete;
    RecoveryStore& operator=(const RecoveryStore&) = delete;

    QString folder() const { return place; }
    // This store's copy; empty while it holds none.
    QString copyPath() const { return current; }

    // Writes the document's copy over this store's previous one; the first names a new
    // copy after the original and the time. Empty on success, else the reason for the user.
    QString keep(const QTextDocument& document, const QString& originalPath,
                 const std::optional<rtf::PageSetup>& page = std::nullopt);
    // The work is saved or the user let it go: the copy is deleted.
    void discard();
    // The program is ending with the work unsaved: the copy stays for the next start.
    void leaveForNextStart();

    // Copies whose writer has gone, newest first. A running Penmark's copies are not among them.
    QList<RecoveryCopy> leftBehind() const;
    // Takes over a copy left behind: it becomes this store's own, locked, and is written
    // over by the next keep. False when another Penmark took it first.
    bool adopt(const RecoveryCopy& copy);
    // Deletes a copy left behind, when the user declines it.
    static void remove(const RecoveryCopy& copy);

private:
    bool claim(const QString& copy);
    QString newCopyPath(const QString& originalPath);
    void release();

    QString place;
    QString current;
    std::unique_ptr<QLockFile> lock;
};

} // namespace penmark::document
