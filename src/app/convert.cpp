// The headless conversion mode.
#include "app/convert.h"

#include "document/file_messages.h"
#include "layout/page_settings.h"
#include "platform/document_io.h"
#include "print/pdf_export.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextDocumentWriter>

namespace penmark::app {

namespace {

using document::fileProblemMessage;
using document::loadNotesMessage;
using platform::FileResult;

// What a file names of its page: as the reader found it, and as the page settings take it.
struct FilePage {
    std::optional<rtf::PageSetup> named;
    layout::PageSettings settings;
};

// Each writer returns why it failed, for the user; empty when it wrote the file.
QString written(const FileResult& result) { return result.ok ? QString() : fileProblemMessage(result.problem); }

QString saveAsOdt(const QTextDocument& document, const QString& path, const FilePage&)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&document))
        return QCoreApplication::translate("penmark::app", "Документът не може да бъде преобразуван в ODT.");
    return written(platform::writeFileAtomically(path, bytes));
}

QString saveAsHtml(const QTextDocument& document, const QString& path, const FilePage&)
{
    return written(platform::writeFileAtomically(path, document.toHtml().toUtf8()));
}

// A conversion names the page as far as the file named it: what it left to the
// reader's defaults stays so in any program that reads the result.
QString saveAsRtf(const QTextDocument& document, const QString& path, const FilePage& page)
{
    return written(platform::saveDocument(document, path, platform::FileType::Rtf, page.named));
}

QString saveAsText(const QTextDocument& document, const QString& path, const FilePage&)
{
    return written(platform::saveDocument(document, path, platform::FileType::PlainText));
}

QString saveAsPdf(const QTextDocument& document, const QString& path, const FilePage& page)
{
    QString error;
    print::writePdf(document, page.settings, path, &error);
    return error;
}

struct OutputFormat {
    const char* name;
    QString (*save)(const QTextDocument&, const QString&, const FilePage&);
};

constexpr OutputFormat Formats[] = {
    {"txt", saveAsText},
    {"rtf", saveAsRtf},
    {"odt", saveAsOdt},
    {"html", saveAsHtml},
    {"pdf", saveAsPdf},
};

const OutputFormat* findFormat(const QString& name)
{
    for (const OutputFormat& format : Formats)
        if (name == QLatin1String(format.name))
            return &format;
    return nullptr;
}

bool convertOne(const OutputFormat& format, const QString& input, const QString& outdir)
{
    QTextDocument document;
    FilePage page;
    FileResult loaded = platform::loadDocument(document, input, platform::FileType::Detect, &page.named);
    if (!loaded.ok) {
        reportOnStandardError(fileProblemMessage(loaded.problem));
        return false;
    }
    if (loaded.damaged)
        reportOnStandardError(QStringLiteral("%1: %2").arg(input, loadNotesMessage(loaded.notes)));
    // Each file has a page of its own: upright on the start-up page, but for what it names.
    page.settings.orientation = platform::Orientation::Portrait;
    page.settings.takeFromFile(page.named);
    const QString output = QDir(outdir).filePath(QFileInfo(input).completeBaseName() + QLatin1Char('.')
                                                 + QLatin1String(format.name));
    if (QFileInfo(output).absoluteFilePath() == QFileInfo(input).absoluteFilePath()) {
        reportOnStandardError(QCoreApplication::translate("penmark::app", "%1: файлът не може да бъде записан върху себе си.").arg(input));
        return false;
    }
    const QString failure = format.save(document, output, page);
    if (!failure.isEmpty())
        reportOnStandardError(failure);
    return failure.isEmpty();
}

} // namespace

int runConversion(const QStringList& arguments)
{
    const CommandLine request = parseCommandLine(arguments);
    if (request.action == CommandLineAction::Refuse) {
        reportOnStandardError(request.error);
        return 2;
    }
    const OutputFormat* format = findFormat(request.format);
    if (!format) {
        reportOnStandardError(QCoreApplication::translate("penmark::app", "Непознат формат „%1“; възможни са txt, rtf, odt, html и pdf.").arg(request.format));
        return 2;
    }
    if (request.files.isEmpty()) {
        reportOnStandardError(QCoreApplication::translate("penmark::app", "Не са дадени файлове за преобразуване."));
        return 2;
    }
    if (!QDir().mkpath(request.outdir)) {
        reportOnStandardError(QCoreApplication::translate("penmark::app", "Папката „%1“ не може да бъде създадена.").arg(request.outdir));
        return 2;
    }
    bool allConverted = true;
    for (const QString& file : request.files)
        allConverted = convertOne(*format, file, request.outdir) && allConverted;
    return allConverted ? 0 : 1;
}

} // namespace penmark::app
