#include "platform/file_dialog.h"

#include <QMimeDatabase>

namespace penmark::platform {

QIcon NameOnlyIconProvider::icon(const QFileInfo& info) const
{
    if (info.isDir() || !info.isFile())
        return QFileIconProvider::icon(info.isDir() ? Folder : File);
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), QFileIconProvider::icon(File)));
}

QString NameOnlyIconProvider::type(const QFileInfo& info) const
{
    if (info.isDir())
        return QFileIconProvider::type(info);
    return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
}

void prepareFileDialog(QFileDialog& dialog, NameOnlyIconProvider& icons, const FileRequest& request,
                       QFileDialog::AcceptMode mode)
{
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The save command asks its own overwrite question; the dialog must not ask first.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Only Qt's own dialog asks it; a desktop's dialog finds types its own way. Devices,
    // pipes and sockets Qt's dialog leaves out by itself (its listing asks for no system files).
    dialog.setIconProvider(&icons);
    const QStringList filters = qtFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        const int index = qBound(1, request.filterIndex, int(filters.size())) - 1;
        dialog.selectNameFilter(filters.at(index));
    }
    // A proposed name made of wildcards only describes the filter; a real name is proposed.
    if (!request.fileName.isEmpty() && !request.fileName.contains(QLatin1Char('*')))
        dialog.selectFile(request.fileName);
}

} // namespace penmark::platform
