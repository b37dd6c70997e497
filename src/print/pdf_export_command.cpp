#include "print/pdf_export_command.h"

#include "document/document_commands.h"
#include "platform/prompter.h"
#include "platform/wait_cursor.h"
#include "print/pdf_export.h"

#include <QDir>
#include <QFileInfo>

namespace penmark::print {

QString pdfProposal(const QString& documentFileName)
{
    const QFileInfo document(documentFileName.isEmpty() ? document::DefaultFileName : documentFileName);
    const QString name = document.completeBaseName() + QStringLiteral(".pdf");
    return documentFileName.contains(QLatin1Char('/')) ? document.dir().filePath(name) : name;
}

bool exportPdfCommand(const QTextDocument& document, PaginationWorker& pages, const layout::PageSettings& settings,
                      const QString& documentFileName, platform::Prompter& prompter, QWidget* parent)
{
    const platform::FileRequest request{exportPdfTitle(), pdfFilter(), 1, pdfProposal(documentFileName)};
    const std::optional<QString> chosen = prompter.saveFileName(parent, request);
    if (!chosen || chosen->isEmpty())
        return false;
    QString target = QFileInfo(*chosen).absoluteFilePath();
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".pdf");
    if (QFileInfo::exists(target)
        && prompter.message(parent, document::overwriteQuestion(target), platform::Buttons::OkCancelDefaultCancel,
                            platform::Icon::None)
            != platform::Answer::Ok)
        return false;
    QString problem;
    bool written = false;
    {
        const platform::WaitCursor hourglass;
        written = writePdf(document, pages, settings, target, &problem);
    }
    if (!written)
        prompter.message(parent, problem, platform::Buttons::Ok, platform::Icon::Critical);
    return written;
}

} // namespace penmark::print
