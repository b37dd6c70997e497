#include "print/print_engine.h"

#include "platform/printer.h"
#include "platform/units.h"
#include "print/paginator.h"
#include "print/print_messages.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTextDocument>

namespace penmark::print {
namespace {

// From twips at the paper's corner to the device, whose origin is the printable area.
void setTwipsTransform(QPainter& painter, const platform::Printer& printer, QPrinter& device)
{
    painter.resetTransform();
    painter.scale(device.logicalDpiX() / double(platform::units::TwipsPerInch),
                  device.logicalDpiY() / double(platform::units::TwipsPerInch));
    painter.translate(-printer.printableOffsetX(), -printer.printableOffsetY());
}

bool nextSheet(platform::Printer& printer, bool first)
{
    return first ? printer.startJob() : printer.newPage();
}

} // namespace

void addJob(PrintResult& run, const PrintResult& job)
{
    run.jobStarted = run.jobStarted || job.jobStarted;
    run.pagesPrinted += job.pagesPrinted;
    if (!job.ok && run.ok) {
        run.ok = false;
        run.message = job.message;
    }
}

PrintResult PrintPageRange(platform::Printer& printer, const layout::PageSettings& page, const QTextDocument& document,
                           int fromPage, int toPage)
{
    Paginator pages(document);
    pages.setGeometry(currentGeometry(printer, page));
    return PrintPageRange(printer, pages, fromPage, toPage);
}

PrintResult PrintPageRange(platform::Printer& printer, Paginator& pages, int fromPage, int toPage)
{
    PrintResult result;
    if (!pages.geometry().hasTextArea()) {
        result.ok = false;
        result.message = QCoreApplication::translate("penmark::print", "Полетата на страницата не оставят място за текст на тази хартия.");
        return result;
    }
    if (pages.documentIsEmpty() || fromPage < 1 || fromPage > pages.pageCount() || toPage < fromPage)
        return result;
    const int last = std::min(toPage, pages.pageCount());
    const int repeats = printer.printsToPdf() ? printer.copies() : 1;
    for (int sheet = fromPage; sheet <= last; ++sheet) {
        for (int copy = 0; copy < repeats; ++copy) {
            if (!nextSheet(printer, !result.jobStarted)) {
                result.ok = false;
                result.message = printProblemMessage(printer.problem());
                printer.killDoc();
                return result;
            }
            result.jobStarted = true;
            QPainter& painter = *printer.jobPainter();
            setTwipsTransform(painter, printer, printer.qprinter());
            pages.paintPage(painter, sheet);
            ++result.pagesPrinted;
        }
    }
    if (!printer.endDoc()) {
        result.ok = false;
        result.message = printProblemMessage(printer.problem());
    }
    return result;
}

} // namespace penmark::print
