#include "print/print_session.h"

#include "platform/wait_cursor.h"

#include "document/file_messages.h"
#include "print/print_messages.h"
#include "platform/printer.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

namespace penmark::print {
namespace {

std::optional<QString> askPdfName(platform::Prompter& prompter, QWidget* parent)
{
    platform::FileRequest request;
    request.title = QCoreApplication::translate("penmark::print", "Няма инсталиран принтер – запис в PDF файл");
    request.filter = QCoreApplication::translate("penmark::print", "PDF файлове (*.pdf)|*.pdf");
    request.fileName = QStringLiteral("Noname.pdf");
    std::optional<QString> name = prompter.saveFileName(parent, request);
    if (name && QFileInfo(*name).suffix().isEmpty())
        name->append(QStringLiteral(".pdf"));
    return name;
}

void tellFailure(platform::Prompter& prompter, QWidget* parent, const QString& message)
{
    const QString text = message.isEmpty() ? QCoreApplication::translate("penmark::print", "Печатът не успя.") : message;
    prompter.message(parent, text, platform::Buttons::Ok, platform::Icon::Exclamation);
}

QString cannotWrite(const QString& path, const QString& reason = QString())
{
    const QString text = document::fileNotWrittenMessage(path);
    return reason.isEmpty() ? text : text + QLatin1Char('\n') + reason;
}

// Qt's PDF engine does not report a write that failed; a whole PDF ends with its
// end-of-file marker, a cut one does not.
bool isWholePdf(QFile& pages)
{
    constexpr qint64 TailLength = 32;
    if (!pages.open(QIODevice::ReadOnly) || pages.size() < TailLength)
        return false;
    pages.seek(pages.size() - TailLength);
    const bool whole = pages.read(TailLength).contains("%%EOF");
    pages.seek(0);
    return whole;
}

bool copyInto(QFile& from, QSaveFile& to)
{
    constexpr qint64 ChunkSize = 1 << 20;
    while (!from.atEnd()) {
        const QByteArray chunk = from.read(ChunkSize);
        if (chunk.isEmpty() || to.write(chunk) != chunk.size())
            return false;
    }
    return true;
}

// The printed pages take the old file's place in one step. Empty when they did;
// else why not.
std::optional<QString> putInPlace(QFile& pages, QSaveFile& target)
{
    if (!isWholePdf(pages))
        return QCoreApplication::translate("penmark::print", "Страниците не се записаха докрай.");
    if (!copyInto(pages, target) || !target.commit())
        return target.errorString();
    return std::nullopt;
}

} // namespace

// The jobs run under the hourglass; messages come after it is gone.
static PrintResult timed(const std::function<PrintResult()>& jobs)
{
    const platform::WaitCursor hourglass;
    return jobs();
}

bool runPrintSession(QWidget* parent, platform::Printer& printer, platform::Prompter& prompter,
                     const std::function<PrintResult()>& jobs)
{
    const bool toChosenFile = !printer.hasInstalledPrinter() && printer.pdfOutput().isEmpty();
    if (!toChosenFile) {
        const PrintResult result = timed(jobs);
        if (!result.ok)
            tellFailure(prompter, parent, result.message);
        return result.ok;
    }
    const std::optional<QString> path = askPdfName(prompter, parent);
    if (!path || path->isEmpty())
        return false;
    // The chosen file is replaced only once the new one is whole: a failure leaves the
    // old file as it was. The printer writes to a named file, so the pages go to a
    // scratch file first and are copied into place through QSaveFile.
    QSaveFile target(*path);
    QTemporaryFile pages(*path + QStringLiteral(".XXXXXX"));   // on the disk the file goes to
    if (!target.open(QIODevice::WriteOnly)) {
        tellFailure(prompter, parent, cannotWrite(*path, target.errorString()));
        return false;
    }
    if (!pages.open()) {
        tellFailure(prompter, parent, cannotWrite(*path, pages.errorString()));
        return false;
    }
    pages.close();
    if (!printer.openSingleFile(pages.fileName())) {
        tellFailure(prompter, parent, printProblemMessage(printer.problem()));
        return false;
    }
    const PrintResult result = timed(jobs);
    const bool closed = printer.closeSingleFile();
    if (!result.ok || !closed) {
        tellFailure(prompter, parent, result.ok ? cannotWrite(*path) : result.message);
        return false;
    }
    if (!result.jobStarted) {
        target.cancelWriting();   // nothing to print: no file either
        return true;
    }
    if (const std::optional<QString> problem = putInPlace(pages, target)) {
        tellFailure(prompter, parent, cannotWrite(*path, *problem));
        return false;
    }
    prompter.inform(parent, QCoreApplication::translate("penmark::print", "Няма инсталиран принтер. Документът е записан във файла „%1“.")
                                 .arg(QDir::toNativeSeparators(QFileInfo(*path).absoluteFilePath())),
                     platform::Icon::Information);
    return true;
}

} // namespace penmark::print
