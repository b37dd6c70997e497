// Printing figures: a large document to PDF, paging the preview from first to last
// page at each scale, and printing every page as a job of its own.
// Usage: bench_print [document.rtf] [runs]   (default: the project's 200-paragraph sample)
//        bench_print --pdf-only document.rtf out.pdf   (one conversion, for timing the whole process)
#include "bench_sample.h"
#include "document/file_messages.h"
#include "pdf_timing.h"

#include "app/session.h"
#include "layout/page_settings.h"
#include "platform/document_io.h"
#include "platform/printer.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "print/frm_doc_preview.h"
#include "print/pagination_worker.h"
#include "print/paginator.h"
#include "print/pdf_export.h"
#include "print/print_engine.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <vector>

using namespace penmark;

namespace {

using bench::median;
using bench::ms;

void toPdf(const QString& path, int runs, const QString& out)
{
    std::vector<double> load;
    bench::PdfTimes times;
    for (int run = 0; run < runs; ++run) {
        QTextDocument document;
        QElapsedTimer timer;
        timer.start();
        const platform::FileResult loaded = platform::loadDocument(document, path, platform::FileType::Detect);
        load.push_back(ms(timer));
        if (!loaded.ok) {
            QTextStream(stdout) << "cannot load " << path << ": " << penmark::document::fileResultMessage(loaded) << "\n";
            return;
        }
        bench::timePdf(document, out, times);
    }
    QTextStream(stdout) << QStringLiteral("to PDF (%1 pages, in process): load %2 ms, cut pages %3 ms, paint+write %4 ms, "
                                          "total %5 ms (medians of %6 runs)\n")
                               .arg(times.pages)
                               .arg(median(load), 0, 'f', 0)
                               .arg(median(times.cut), 0, 'f', 0)
                               .arg(median(times.write), 0, 'f', 0)
                               .arg(median(load) + median(times.cut) + median(times.write), 0, 'f', 0)
                               .arg(runs);
}

void previewPaging(platform::RichTextBox& text)
{
    print::PaginationWorker pages(*text.document());
    platform::ScriptedPrompter prompter;   // no question is expected; none may block
    app::Session session(prompter);
    session.pageSettings().orientation = platform::Orientation::Portrait;
    print::FrmDocPreview preview(*text.document(), pages, session.printer(), session.pageSettings(), prompter);
    preview.show();
    while (preview.counting())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    auto* scale = preview.findChild<QComboBox*>(QStringLiteral("cboScale"));
    for (int zoom = 1; zoom <= 4; ++zoom) {
        scale->setCurrentIndex(zoom - 1);
        preview.cboScaleClick();
        preview.showPage(1);
        std::vector<double> steps;
        QElapsedTimer timer;
        while (preview.currentPage() < preview.totalPages()) {
            timer.start();
            preview.cmdNextPageClick();
            QApplication::processEvents();
            steps.push_back(ms(timer));
        }
        const double worst = steps.empty() ? 0 : *std::max_element(steps.begin(), steps.end());
        QTextStream(stdout) << QStringLiteral("preview at %1%: %2 steps, median %3 ms per step, max %4 ms\n")
                                   .arg(print::PreviewRenderer::Scales[zoom - 1])
                                   .arg(steps.size())
                                   .arg(median(steps), 0, 'f', 1)
                                   .arg(worst, 0, 'f', 1);
    }
}

void printEveryPage(platform::RichTextBox& text)
{
    QTemporaryDir dir;
    platform::ScriptedPrompter prompter;   // no question is expected; none may block
    app::Session session(prompter);
    platform::Printer& printer = session.printer();
    layout::PageSettings& settings = session.pageSettings();
    settings.orientation = platform::Orientation::Portrait;
    printer.setPdfOutput(dir.filePath(QStringLiteral("job-%1.pdf")));
    printer.setCopies(1);
    print::Paginator paginator(*text.document());
    paginator.setGeometry(print::currentGeometry(printer, settings));
    const int total = paginator.pageCount();
    for (int count : {total / 8, total / 4, total / 2, total}) {
        if (count < 1)
            continue;
        QElapsedTimer timer;
        timer.start();
        for (int page = 1; page <= count; ++page)
            print::PrintPageRange(printer, paginator, page, page);
        const double elapsed = ms(timer);
        QTextStream(stdout) << QStringLiteral("print one job per page: %1 pages in %2 ms, %3 ms per page\n")
                                   .arg(count)
                                   .arg(elapsed, 0, 'f', 0)
                                   .arg(elapsed / count, 0, 'f', 2);
    }
    printer.setPdfOutput(QString());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && QByteArrayView(argv[1]) == "--pdf-only") {
        QTextDocument document;
        if (!platform::loadDocument(document, QString::fromLocal8Bit(argv[2]), platform::FileType::Detect).ok)
            return 1;
        return print::writePdf(document, QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    }
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : bench::defaultSample();
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    if (!QFile::exists(path)) {
        QTextStream(stdout) << "sample " << path << " is absent: nothing measured\n";
        return 0;
    }
    QTemporaryDir dir;
    toPdf(path, runs, dir.filePath(QStringLiteral("out.pdf")));

    platform::RichTextBox text;
    if (!platform::loadDocument(*text.document(), path, platform::FileType::Detect).ok)
        return 1;
    previewPaging(text);
    printEveryPage(text);
    return 0;
}
