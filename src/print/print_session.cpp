#include "print/print_session.h"

#include "platform/wait_cursor.h"

#include "platform/printer.h"
#include "platform/prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace penmark::print {
namespace {

std::optional<QString> askPdfName(QWidget* parent)
{
    platform::FileRequest request;
    request.title = QStringLiteral("Няма инсталиран принтер – запис в PDF файл");
    request.filter = QStringLiteral("PDF файлове (*.pdf)|*.pdf");
    request.fileName = QStringLiteral("Noname.pdf");
    std::optional<QString> name = platform::prompter().saveFileName(parent, request);
    if (name && QFileInfo(*name).suffix().isEmpty())
        name->append(QStringLiteral(".pdf"));
    return name;
}

void tellFailure(QWidget* parent, const QString& message)
{
    const QString text = message.isEmpty() ? QStringLiteral("Печатът не успя.") : message;
    platform::prompter().message(parent, text, platform::Buttons::Ok, platform::Icon::Exclamation);
}

} // namespace

// The jobs run under the hourglass; messages come after it is gone.
static PrintResult timed(const std::function<PrintResult()>& jobs)
{
    const platform::WaitCursor hourglass;
    return jobs();
}

bool runPrintSession(QWidget* parent, const std::function<PrintResult()>& jobs)
{
    platform::Printer& printer = platform::Printer::instance();
    const bool toChosenFile = !printer.hasInstalledPrinter() && printer.pdfOutput().isEmpty();
    if (!toChosenFile) {
        const PrintResult result = timed(jobs);
        if (!result.ok)
            tellFailure(parent, result.message);
        return result.ok;
    }
    const std::optional<QString> path = askPdfName(parent);
    if (!path || path->isEmpty())
        return false;
    // Pages go to a file beside the chosen one first, so a failure leaves the old file as it was.
    QTemporaryFile part(*path + QStringLiteral(".XXXXXX"));
    if (!part.open()) {
        tellFailure(parent, QStringLiteral("Файлът „%1“ не може да бъде записан.").arg(*path));
        return false;
    }
    part.close();
    if (!printer.openSingleFile(part.fileName())) {
        tellFailure(parent, printer.errorText());
        return false;
    }
    const PrintResult result = timed(jobs);
    const bool closed = printer.closeSingleFile();
    if (!result.ok || !closed) {
        tellFailure(parent, result.ok ? printer.errorText() : result.message);
        return false;
    }
    if (!result.jobStarted)
        return true;   // nothing to print: no file either
    QFile::remove(*path);
    part.setAutoRemove(false);
    if (!part.rename(*path)) {
        part.remove();
        tellFailure(parent, QStringLiteral("Файлът „%1“ не може да бъде записан.").arg(*path));
        return false;
    }
    platform::inform(parent, QStringLiteral("Няма инсталиран принтер. Документът е записан във файла „%1“.")
                                 .arg(QDir::toNativeSeparators(QFileInfo(*path).absoluteFilePath())),
                     platform::Icon::Information);
    return true;
}

} // namespace penmark::print
