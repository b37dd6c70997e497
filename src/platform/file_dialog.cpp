#include "platform/file_dialog.h"

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace penmark::platform {
namespace {

// Qt's own provider finds a file's type by reading its first bytes: on /proc/kmsg, or a
// pipe, that read never returns and the dialog hangs. Here the name alone decides.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir() || !info.isFile())
            return QFileIconProvider::icon(info.isDir() ? Folder : File);
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
        return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), QFileIconProvider::icon(File)));
    }

    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::type(info);
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).comment();
    }

    using QFileIconProvider::icon;
};

// Shared by every dialog, and alive as long as any of them may ask it.
NameOnlyIconProvider* nameOnlyIcons()
{
    static NameOnlyIconProvider provider;
    return &provider;
}

} // namespace

void prepareFileDialog(QFileDialog& dialog, const FileRequest& request, QFileDialog::AcceptMode mode)
{
    dialog.setWindowTitle(request.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The save command asks its own overwrite question; the dialog must not ask first.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // Only Qt's own dialog asks it; a desktop's dialog finds types its own way. Devices,
    // pipes and sockets Qt's dialog leaves out by itself (its listing asks for no system files).
    dialog.setIconProvider(nameOnlyIcons());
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
