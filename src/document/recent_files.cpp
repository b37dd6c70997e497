#include "document/recent_files.h"

#include <QFileInfo>
#include <QSettings>

namespace penmark::document {
namespace {

const QString RecentFilesKey = QStringLiteral("recentFiles");

void store(const QStringList& files)
{
    QSettings().setValue(RecentFilesKey, files);
}

} // namespace

QStringList RecentFiles::files()
{
    return QSettings().value(RecentFilesKey).toStringList().mid(0, MostRecentFiles);
}

void RecentFiles::add(const QString& path)
{
    // The same file reached by another way is still one entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList all = files();
    all.removeAll(absolute);
    all.prepend(absolute);
    store(all.mid(0, MostRecentFiles));
}

void RecentFiles::remove(const QString& path)
{
    QStringList all = files();
    all.removeAll(path);
    store(all);
}

} // namespace penmark::document
