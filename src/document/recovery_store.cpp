#include "document/recovery_store.h"

#include "document/file_messages.h"
#include "platform/document_io.h"
#include "platform/plain_text.h"
#include "platform/rtf/rtf_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QStandardPaths>

#include <algorithm>

namespace penmark::document {
namespace {

// Tries at a free name for copies of documents of one name made in one second.
constexpr int MaxNameTries = 100;

const QString OriginalKey = QStringLiteral("original");
const QString WrittenKey = QStringLiteral("written");
const QString EncodingKey = QStringLiteral("textEncoding");
const QString ByteOrderMarkKey = QStringLiteral("byteOrderMark");
const QString LineEndKey = QStringLiteral("lineEnd");

// Beside each copy: who holds it, and what it is a copy of.
QString lockPathOf(const QString& copy) { return copy + QStringLiteral(".lock"); }
QString infoPathOf(const QString& copy) { return copy + QStringLiteral(".info"); }

// A lock is held while its process lives, however long: never taken as stale for its age.
std::unique_ptr<QLockFile> lockFor(const QString& copy)
{
    auto lock = std::make_unique<QLockFile>(lockPathOf(copy));
    lock->setStaleLockTime(0);
    return lock;
}

// The folder holds other people's unsaved work only if nobody else can read it.
QString prepareFolder(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("penmark::document", "Папката %1 не може да бъде създадена.").arg(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return QString();
}

QByteArray infoBytes(const QTextDocument& document, const QString& originalPath)
{
    QJsonObject info;
    info.insert(OriginalKey, originalPath);
    info.insert(WrittenKey, QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    info.insert(EncodingKey, platform::textEncodingName(platform::textEncoding(document)));
    info.insert(ByteOrderMarkKey, platform::textByteOrderMark(document));
    info.insert(LineEndKey, QString::fromLatin1(platform::textLineEnd(document)));
    return QJsonDocument(info).toJson(QJsonDocument::Compact);
}

RecoveryCopy readCopy(const QString& path)
{
    RecoveryCopy copy{path, QString(), QFileInfo(path).lastModified()};
    QFile file(infoPathOf(path));
    if (!file.open(QIODevice::ReadOnly))
        return copy;
    const QJsonObject info = QJsonDocument::fromJson(file.read(64 * 1024)).object();
    copy.originalPath = info.value(OriginalKey).toString();
    const QDateTime written = QDateTime::fromString(info.value(WrittenKey).toString(), Qt::ISODateWithMs);
    if (written.isValid())
        copy.writtenAt = written;
    // Only what Penmark itself writes is taken: an unknown name or line end leaves the default.
    const QString encoding = info.value(EncodingKey).toString();
    for (const platform::TextEncoding known : platform::textEncodings())
        if (platform::textEncodingName(known) == encoding)
            copy.textEncoding = known;
    copy.byteOrderMark = info.value(ByteOrderMarkKey).toBool();
    const QByteArray lineEnd = info.value(LineEndKey).toString().toLatin1();
    if (lineEnd == "\r\n" || lineEnd == "\r")
        copy.lineEnd = lineEnd;
    return copy;
}

} // namespace

QString RecoveryStore::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
}

RecoveryStore::RecoveryStore(QString folder)
    : place(std::move(folder))
{
}

// A store that goes with its copy still held leaves the work for the next start.
RecoveryStore::~RecoveryStore() = default;

QString RecoveryStore::keep(const QTextDocument& document, const QString& originalPath,
                            const std::optional<rtf::PageSetup>& page)
{
    if (const QString problem = prepareFolder(place); !problem.isEmpty())
        return problem;
    if (current.isEmpty()) {
        current = newCopyPath(originalPath);
        if (current.isEmpty())
            return QCoreApplication::translate("penmark::document", "В папката %1 няма свободно име за копието.").arg(place);
    }
    platform::FileResult written = platform::writeFileAtomically(current, rtf::writeRtf(document, page));
    if (written.ok)
        written = platform::writeFileAtomically(infoPathOf(current), infoBytes(document, originalPath));
    return written.ok ? QString() : fileProblemMessage(written.problem);
}

QString RecoveryStore::newCopyPath(const QString& originalPath)
{
    QString base = QFileInfo(originalPath).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("Noname");
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QDir folder(place);
    for (int n = 1; n <= MaxNameTries; ++n) {
        const QString suffix = n == 1 ? QString() : QStringLiteral("-%1").arg(n);
        const QString path = folder.filePath(QStringLiteral("%1-възстановен-%2%3.rtf").arg(base, stamp, suffix));
        if (!QFileInfo::exists(path) && claim(path))
            return path;
    }
    return QString();
}

bool RecoveryStore::claim(const QString& copy)
{
    std::unique_ptr<QLockFile> claimed = lockFor(copy);
    if (!claimed->tryLock(0))
        return false;
    release();
    lock = std::move(claimed);
    current = copy;
    return true;
}

void RecoveryStore::release()
{
    lock.reset();   // unlocks, which removes the lock file
    current.clear();
}

void RecoveryStore::discard()
{
    if (current.isEmpty())
        return;
    QFile::remove(current);
    QFile::remove(infoPathOf(current));
    release();
}

void RecoveryStore::leaveForNextStart()
{
    release();
}

QList<RecoveryCopy> RecoveryStore::leftBehind() const
{
    QList<RecoveryCopy> copies;
    const QDir folder(place);
    for (const QFileInfo& file : folder.entryInfoList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name)) {
        if (file.absoluteFilePath() == current)
            continue;
        // The lock can be taken only when its process is gone.
        const std::unique_ptr<QLockFile> probe = lockFor(file.absoluteFilePath());
        if (!probe->tryLock(0))
            continue;
        probe->unlock();
        copies.append(readCopy(file.absoluteFilePath()));
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.writtenAt > b.writtenAt; });
    return copies;
}

bool RecoveryStore::adopt(const RecoveryCopy& copy)
{
    return QFileInfo::exists(copy.path) && claim(copy.path);
}

void RecoveryStore::remove(const RecoveryCopy& copy)
{
    const std::unique_ptr<QLockFile> taken = lockFor(copy.path);
    if (!taken->tryLock(0))
        return;   // another Penmark has taken it up meanwhile
    QFile::remove(copy.path);
    QFile::remove(infoPathOf(copy.path));
}

} // namespace penmark::document
