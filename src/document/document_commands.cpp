#include "document/document_commands.h"

#include "document/file_messages.h"
#include "document/recovery_store.h"
#include "document/text_file_encoding.h"
#include "layout/page_settings.h"
#include "platform/document_io.h"
#include "platform/document_parts.h"
#include "platform/plain_text.h"
#include "platform/printer.h"
#include "platform/prompter.h"
#include "platform/document_editor.h"
#include "platform/wait_cursor.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace penmark::document {
namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

using platform::FileType;
constexpr int RtfFilterIndex = 2;

} // namespace

platform::FileType fileTypeForName(const QString& fileName)
{
    return fileName.toUpper().contains(QStringLiteral(".TXT")) ? FileType::PlainText : FileType::Rtf;
}

QString overwriteQuestion(const QString& target)
{
    return QCoreApplication::translate("penmark::document", "Файл %1 съществува.\nПрезапис ?").arg(target);
}

QString inPlaceQuestion(const QString& target)
{
    return QCoreApplication::translate("penmark::document", "Папката на файла %1 е само за четене и новото съдържание не може да бъде записано до него. "
                          "Самият файл може да бъде променян.\nДа бъде ли записан на мястото на стария? Старото "
                          "съдържание се пази в паметта, докато записът завърши.")
        .arg(target);
}

QString lossQuestion(const QList<platform::UnkeptPart>& lost, const QString& target)
{
    return QCoreApplication::translate("penmark::document", "Файлът %1 съдържа неща, които Penmark не може да запише: %2.\n"
                          "Ако запишете документа в същия файл, те ще бъдат загубени.\n\n"
                          "Да запиша ли документа под друго име?")
        .arg(target, unkeptPartsList(lost));
}

QString fileOutcomeSentence(FileOutcome outcome, const QString& path)
{
    switch (outcome) {
    case FileOutcome::CannotRead:
        return QCoreApplication::translate("penmark::document", "Файлът %1 не може да бъде прочетен.").arg(path);
    case FileOutcome::CannotWrite:
        return QCoreApplication::translate("penmark::document", "Файлът %1 не може да бъде записан.").arg(path);
    case FileOutcome::ReadInPart:
        return QCoreApplication::translate("penmark::document", "Файлът %1 е прочетен само отчасти.").arg(path);
    case FileOutcome::Gone:
        return QCoreApplication::translate("penmark::document", "Файлът %1 вече не съществува.").arg(path);
    }
    return {};
}

void reportFileProblem(platform::Prompter& prompter, QWidget* parent, const QString& path, FileOutcome outcome,
                       const QString& reason, Icon icon)
{
    QString message = fileOutcomeSentence(outcome, path);
    if (!reason.isEmpty())
        message += QLatin1Char('\n') + reason;
    prompter.message(parent, message, Buttons::Ok, icon);
}

DocumentCommands::DocumentCommands(DocumentWindow& window, DocumentState& state, layout::PageSettings& settings,
                                   platform::Printer& printer, platform::Prompter& prompter)
    : window(window)
    , state(state)
    , settings(settings)
    , printer(printer)
    , prompter(prompter)
{
}

void DocumentCommands::newDocument()
{
    if (!settleChanges())
        return;
    if (prompter.message(window.widget(), QCoreApplication::translate("penmark::document", "Нов документ?"),
                         Buttons::YesNo, Icon::None)
        != Answer::Yes)
        return;
    text().setText(QString());
    startUnnamed();
    window.restartState();
    state.reset();
}

void DocumentCommands::startUnnamed()
{
    // A new document is written as any other until it is saved as text in an encoding of its own.
    platform::setTextLineEnd(text().document(), "\n");
    platform::setTextEncoding(text().document(), platform::TextEncoding::Utf8, false);
    state.setUnnamed();
    window.setCaption(newDocumentCaption());
    state.reset();
}

void DocumentCommands::openDocument()
{
    if (!settleChanges())
        return;
    const platform::FileRequest request{QString(), documentFilter(), RtfFilterIndex, OpenProposal};
    const std::optional<QString> chosen = prompter.openFileName(window.widget(), request);
    if (!chosen || chosen->isEmpty() || chosen->contains(QLatin1Char('*')))
        return;
    // A text file's encoding is shown before it opens, and the user may put a wrong guess right.
    OpenEncoding encoding;
    if (fileTypeForName(*chosen) == FileType::PlainText)
        encoding = askOpenEncoding(prompter, window.widget(), *chosen);
    if (encoding.goOn)
        openFile(*chosen, encoding.encoding);
}

bool DocumentCommands::readFile(const QString& path, FileType type, std::optional<platform::TextEncoding> encoding)
{
    platform::FileResult result;
    bool loaded = false;
    {
        const platform::WaitCursor hourglass;
        loaded = text().loadFile(path, type, &result, encoding);
    }
    if (!loaded) {
        reportFileProblem(prompter, window.widget(), path, FileOutcome::CannotRead, fileProblemMessage(result.problem));
        return false;
    }
    // A damaged file is shown as far as it could be read; the user is told.
    if (const QString notes = loadNotesMessage(result.notes); !notes.isEmpty())
        reportFileProblem(prompter, window.widget(), path, FileOutcome::ReadInPart, notes, Icon::Exclamation);
    settings.takeFromFile(text().pageOfLoadedFile());
    return true;
}

bool DocumentCommands::openFile(const QString& path, std::optional<platform::TextEncoding> encoding)
{
    if (!readFile(path, FileType::Detect, encoding))
        return false;
    state.setFileName(path);
    window.setCaption(path);
    state.reset();
    if (fileUsed)
        fileUsed(path);
    return true;
}

bool DocumentCommands::restoreCopy(const RecoveryCopy& copy)
{
    if (!readFile(copy.path, FileType::Rtf))
        return false;
    if (copy.originalPath.isEmpty())
        startUnnamed();
    else {
        state.setFileName(copy.originalPath);
        window.setCaption(copy.originalPath);
        state.reset();
    }
    platform::setTextEncoding(text().document(), copy.textEncoding, copy.byteOrderMark);
    platform::setTextLineEnd(text().document(), copy.lineEnd);
    // The work in it was never saved where it belongs.
    text().document().setModified(true);
    return true;
}

SaveOutcome DocumentCommands::saveDocument(SaveMode mode)
{
    QWidget* parent = window.widget();
    if (mode == SaveMode::AskFirst) {
        const Answer answer = prompter.message(parent, saveQuestion(), Buttons::SaveDiscardCancel, Icon::None);
        if (answer == Answer::Discard)
            return SaveOutcome::Discarded;
        if (answer != Answer::Save)
            return SaveOutcome::Cancelled;
    }
    const bool nameChosenNow = mode == SaveMode::SaveAs || state.isUnnamed();
    const std::optional<QString> chosen = saveTarget(mode);
    if (!chosen)
        return SaveOutcome::Abandoned;
    const QString target = *chosen;
    std::optional<platform::TextEncoding> encoding;
    if (fileTypeForName(target) == FileType::PlainText) {
        encoding = encodingForSave(text().document(), prompter, parent, target, nameChosenNow);
        if (!encoding)
            return SaveOutcome::Abandoned;
    }
    // Over the file the document came from, what Penmark could not keep of it would be gone for good.
    platform::DocumentParts& parts = platform::DocumentParts::of(text().document());
    if (mode != SaveMode::SaveAs && !parts.unkept.isEmpty() && target == state.fileName()
        && fileTypeForName(target) == FileType::Rtf && QFileInfo::exists(target)) {
        const Answer answer = prompter.message(parent, lossQuestion(parts.unkept, target),
                                               Buttons::ElsewhereAsItIsCancel, Icon::Exclamation);
        if (answer == Answer::Cancel)
            return SaveOutcome::Abandoned;
        if (answer == Answer::Yes)
            return saveDocument(SaveMode::SaveAs);
    }
    if (QFileInfo::exists(target)
        && prompter.message(parent, overwriteQuestion(target), Buttons::OkCancelDefaultCancel, Icon::None)
            != Answer::Ok)
        return SaveOutcome::Abandoned;

    platform::FileResult result;
    const auto page = settings.forFile(printer);
    // The encoding goes with the document from now on, unless the file cannot be written.
    std::optional<TextFileEncoding> keptEncoding;
    if (encoding)
        keptEncoding = useTextEncoding(text().document(), *encoding);
    bool written = false;
    {
        const platform::WaitCursor hourglass;
        written = text().saveFile(target, fileTypeForName(target), &result, page);
    }
    if (!written && platform::onlyWritableInPlace(target)
        && prompter.message(parent, inPlaceQuestion(target), Buttons::OkCancelDefaultCancel, Icon::Question)
               == Answer::Ok) {
        const platform::WaitCursor hourglass;
        result = platform::saveDocumentInPlace(text().document(), target, fileTypeForName(target), page);
        written = result.ok;
    }
    if (!written) {
        if (keptEncoding)
            restoreTextEncoding(text().document(), *keptEncoding);
        reportFileProblem(prompter, parent, target, FileOutcome::CannotWrite, fileProblemMessage(result.problem));
        return SaveOutcome::Failed;
    }
    state.setFileName(target);
    state.markSaved();
    parts.unkept.clear();   // the file now holds what the document holds
    window.setCaption(target);
    if (fileUsed)
        fileUsed(target);
    return SaveOutcome::Saved;
}

std::optional<QString> DocumentCommands::saveTarget(SaveMode mode)
{
    if (mode != SaveMode::SaveAs && !state.isUnnamed())
        return state.fileName();
    // "Noname.rtf" is proposed, never taken unasked: the user sees where the file goes.
    const QString proposal = state.fileName().isEmpty() ? DefaultFileName : state.fileName();
    const platform::FileRequest request{QString(), documentFilter(), RtfFilterIndex, proposal};
    const std::optional<QString> chosen = prompter.saveFileName(window.widget(), request);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    // The caption shows the whole path of where the document went.
    return QFileInfo(*chosen).absoluteFilePath();
}

bool DocumentCommands::settleChanges()
{
    if (!state.isModified())
        return true;
    const SaveOutcome outcome = saveDocument(SaveMode::AskFirst);
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::Discarded;
}

} // namespace penmark::document
