#include "platform/data_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace penmark::platform {

QStringList dataFolders()
{
    const QDir executable(QCoreApplication::applicationDirPath());
    // Relative to the executable rather than the configured prefix, so that a tree
    // installed with DESTDIR or moved elsewhere still finds its files.
    return {executable.absolutePath(), QDir::cleanPath(executable.absoluteFilePath(QStringLiteral("../share/penmark")))};
}

QString findDataFile(const QString& name)
{
    QStringList folders = dataFolders();
    folders.append(QDir::currentPath());
    for (const QString& folder : folders) {
        const QFileInfo candidate(QDir(folder), name);
        if (candidate.isFile())
            return candidate.absoluteFilePath();
    }
    return {};
}

} // namespace penmark::platform
