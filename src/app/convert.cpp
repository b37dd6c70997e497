// The headless conversion mode.
#include "app/convert.h"

#include "platform/document_io.h"
#include "print/pdf_export.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>
#include <QTextDocumentWriter>
#include <cstdio>

namespace penmark::app {

namespace {

using platform::FileResult;

FileResult saveAsOdt(const QTextDocument& document, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextDocumentWriter writer(&buffer, "odf");
    if (!writer.write(&document))
        return {false, false, QStringLiteral("Документът не може да бъде преобразуван в ODT.")};
    return platform::writeFileAtomically(path, bytes);
}

FileResult saveAsHtml(const QTextDocument& document, const QString& path)
{
    return platform::writeFileAtomically(path, document.toHtml().toUtf8());
}

FileResult saveAsRtf(const QTextDocument& document, const QString& path)
{
    return platform::saveDocument(document, path, platform::FileType::Rtf);
}

FileResult saveAsText(const QTextDocument& document, const QString& path)
{
    return platform::saveDocument(document, path, platform::FileType::PlainText);
}

FileResult saveAsPdf(const QTextDocument& document, const QString& path)
{
    QString error;
    if (!print::writePdf(document, path, &error))
        return {false, false, error};
    return {true, false, QString()};
}

struct OutputFormat {
    const char* name;
    FileResult (*save)(const QTextDocument&, const QString&);
};

constexpr OutputFormat Formats[] = {
    {"txt", saveAsText},
    {"rtf", saveAsRtf},
    {"odt", saveAsOdt},
    {"html", saveAsHtml},
    {"pdf", saveAsPdf},
};

struct Request {
    QString format;
    QString outdir;
    QStringList files;
    QString error;
};

Request parse(const QStringList& arguments)
{
    Request request;
    request.outdir = QDir::currentPath();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--convert-to") || argument == QLatin1String("--outdir")) {
            if (i + 1 >= arguments.size()) {
                request.error = QStringLiteral("Липсва стойност след %1.").arg(argument);
                return request;
            }
            (argument == QLatin1String("--outdir") ? request.outdir : request.format) = arguments[++i];
        } else if (argument.startsWith(QLatin1String("--convert-to="))) {
            request.format = argument.section(QLatin1Char('='), 1);
        } else if (argument.startsWith(QLatin1String("--outdir="))) {
            request.outdir = argument.section(QLatin1Char('='), 1);
        } else {
            request.files.append(argument);
        }
    }
    // A filter after a colon ("txt:Text") is accepted and ignored.
    request.format = request.format.section(QLatin1Char(':'), 0, 0).toLower();
    return request;
}

const OutputFormat* findFormat(const QString& name)
{
    for (const OutputFormat& format : Formats)
        if (name == QLatin1String(format.name))
            return &format;
    return nullptr;
}

void report(const QString& message) { std::fprintf(stderr, "penmark: %s\n", message.toLocal8Bit().constData()); }

bool convertOne(const OutputFormat& format, const QString& input, const QString& outdir)
{
    QTextDocument document;
    FileResult loaded = platform::loadDocument(document, input, platform::FileType::Detect);
    if (!loaded.ok) {
        report(loaded.message);
        return false;
    }
    if (loaded.damaged)
        report(QStringLiteral("%1: %2").arg(input, loaded.message));
    const QString output = QDir(outdir).filePath(QFileInfo(input).completeBaseName() + QLatin1Char('.')
                                                 + QLatin1String(format.name));
    if (QFileInfo(output).absoluteFilePath() == QFileInfo(input).absoluteFilePath()) {
        report(QStringLiteral("%1: файлът не може да бъде записан върху себе си.").arg(input));
        return false;
    }
    const FileResult saved = format.save(document, output);
    if (!saved.ok)
        report(saved.message);
    return saved.ok;
}

} // namespace

bool isConversionRequest(const QStringList& arguments)
{
    for (const QString& argument : arguments)
        if (argument == QLatin1String("--convert-to") || argument.startsWith(QLatin1String("--convert-to=")))
            return true;
    return false;
}

int runConversion(const QStringList& arguments)
{
    const Request request = parse(arguments);
    if (!request.error.isEmpty()) {
        report(request.error);
        return 2;
    }
    const OutputFormat* format = findFormat(request.format);
    if (!format) {
        report(QStringLiteral("Непознат формат „%1“; възможни са txt, rtf, odt, html и pdf.").arg(request.format));
        return 2;
    }
    if (request.files.isEmpty()) {
        report(QStringLiteral("Не са дадени файлове за преобразуване."));
        return 2;
    }
    if (!QDir().mkpath(request.outdir)) {
        report(QStringLiteral("Папката „%1“ не може да бъде създадена.").arg(request.outdir));
        return 2;
    }
    bool allConverted = true;
    for (const QString& file : request.files)
        allConverted = convertOne(*format, file, request.outdir) && allConverted;
    return allConverted ? 0 : 1;
}

} // namespace penmark::app
