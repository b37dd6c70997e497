#include "document/insert_commands.h"

#include "document/document_commands.h"
#include "document/file_messages.h"
#include "platform/picture_store.h"
#include "platform/prompter.h"
#include "platform/document_editor.h"
#include "platform/rich_text_mime.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPixmap>
#include <QTextCursor>
#include <QTextDocument>

namespace penmark::document {
namespace {

using platform::WaitCursor;

} // namespace

QString insertFileTitle()
{
    return QCoreApplication::translate("penmark::document", "Файлове %1.%2 Чете файлове ")
        .arg(PENMARK_VERSION_MAJOR)
        .arg(PENMARK_VERSION_MINOR);
}

bool insertFile(platform::DocumentEditor& text, platform::DocumentEditor& staging, platform::Prompter& prompter,
                QWidget* parent)
{
    const platform::FileRequest request{insertFileTitle(), insertFileFilter(), 1, QString()};
    const std::optional<QString> chosen = prompter.openFileName(parent, request);
    if (!chosen || chosen->isEmpty())
        return false;
    platform::FileResult result;
    bool loaded = false;
    {
        const WaitCursor hourglass;
        // A text file offered by the filter is read as text, an RTF file as RTF.
        loaded = staging.loadFile(*chosen, platform::FileType::Detect, &result);
        if (loaded) {
            // A file is whole paragraphs: its last one ends where the file ends and
            // does not run on into the paragraph at the caret.
            if (staging.length() > 0) {
                staging.selectAll();
                text.insertParagraphs(staging.selRtf());
            } else {
                text.setSelText(QString());
            }
            staging.setText(QString());
            staging.document().clearUndoRedoStacks();
        }
    }
    if (!loaded)
        reportFileProblem(prompter, parent, *chosen, FileOutcome::CannotRead, fileProblemMessage(result.problem));
    else if (const QString notes = loadNotesMessage(result.notes); !notes.isEmpty())
        reportFileProblem(prompter, parent, *chosen, FileOutcome::ReadInPart, notes, platform::Icon::Exclamation);
    return loaded;
}

bool insertPicture(platform::DocumentEditor& text, QLabel* image1, platform::Prompter& prompter, QWidget* parent)
{
    const platform::FileRequest request{QString(), pictureFilter(), 1, PictureProposal};
    const std::optional<QString> chosen = prompter.openFileName(parent, request);
    if (!chosen || chosen->isEmpty() || chosen->contains(QLatin1Char('*')))
        return false;

    // The picture is read into a scratch document first, so that one that cannot be
    // read leaves the clipboard and the document as they were.
    QTextDocument scratch;
    platform::PictureFailure failure = platform::PictureFailure::None;
    std::optional<QTextImageFormat> picture;
    {
        const WaitCursor hourglass;
        picture = platform::storePictureFile(scratch, *chosen, &failure);
    }
    if (!picture) {
        reportFileProblem(prompter, parent, *chosen, FileOutcome::CannotRead, pictureFailureMessage(failure, *chosen));
        return false;
    }
    QTextCursor cursor(&scratch);
    cursor.insertImage(*picture);
    cursor.select(QTextCursor::Document);
    QMimeData* carrier = platform::mimeFromPiece(cursor);
    const QImage image = platform::pictureImage(scratch, *picture);
    carrier->setImageData(image);
    if (image1)
        image1->setPixmap(QPixmap::fromImage(image));
    QApplication::clipboard()->setMimeData(carrier);
    text.paste();
    return true;
}

} // namespace penmark::document
