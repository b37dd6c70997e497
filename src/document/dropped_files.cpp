#include "document/dropped_files.h"

#include "document/document_commands.h"
#include "document/file_messages.h"
#include "platform/picture_store.h"
#include "platform/wait_cursor.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QTextCursor>
#include <QUrl>

namespace penmark::document {

QString droppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls())
        return QString();
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return QString();
}

DroppedKind droppedKind(const QMimeData* data)
{
    const QString suffix = QFileInfo(droppedFile(data)).suffix().toLower();
    if (suffix.isEmpty())
        return DroppedKind::None;
    if (suffix == QLatin1String("rtf") || suffix == QLatin1String("txt"))
        return DroppedKind::Document;
    if (QImageReader::supportedImageFormats().contains(suffix.toLatin1()))
        return DroppedKind::Picture;
    return DroppedKind::None;
}

bool openDroppedDocument(DocumentCommands& commands, const QString& path)
{
    return commands.settleChanges() && commands.openFile(path);
}

bool insertPictureAt(QTextCursor& at, const QString& path, platform::Prompter& prompter, QWidget* parent)
{
    platform::PictureFailure failure = platform::PictureFailure::None;
    std::optional<QTextImageFormat> picture;
    {
        const platform::WaitCursor hourglass;
        picture = platform::storePictureFile(*at.document(), path, &failure);
    }
    if (!picture) {
        reportFileProblem(prompter, parent, path, FileOutcome::CannotRead, pictureFailureMessage(failure, path));
        return false;
    }
    at.insertImage(*picture);
    return true;
}

} // namespace penmark::document
