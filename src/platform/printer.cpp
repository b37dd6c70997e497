#include "platform/printer.h"

#include "platform/units.h"

#include <QFontDatabase>
#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>

namespace penmark::platform {
namespace {

// Millimetres keep the paper's true size (A4 is 11906 twips wide); points are rounded by Qt.
int millimetresToTwips(double mm)
{
    return int(units::roundHalfEven(mm * units::TwipsPerInch / 25.4));
}

} // namespace

Printer& Printer::instance()
{
    static Printer printer;
    return printer;
}

Printer::Printer()
    : device(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    if (!hasInstalledPrinter()) {
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setPageSize(QPageSize(QPageSize::A4));
    }
    device->setFullPage(false);
}

int Printer::orientation() const
{
    return device->pageLayout().orientation() == QPageLayout::Landscape ? Landscape : Portrait;
}

void Printer::setOrientation(int value)
{
    device->setPageOrientation(value == Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

int Printer::width() const
{
    return millimetresToTwips(device->pageLayout().fullRect(QPageLayout::Millimeter).width());
}

int Printer::height() const
{
    return millimetresToTwips(device->pageLayout().fullRect(QPageLayout::Millimeter).height());
}

int Printer::printableOffsetX() const
{
    return millimetresToTwips(device->pageLayout().paintRect(QPageLayout::Millimeter).left());
}

int Printer::printableOffsetY() const
{
    return millimetresToTwips(device->pageLayout().paintRect(QPageLayout::Millimeter).top());
}

bool Printer::hasInstalledPrinter() const
{
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

QString Printer::printerName() const
{
    return device->printerName();
}

QStringList Printer::fonts() const
{
    return QFontDatabase::families();
}

int Printer::copies() const
{
    return device->copyCount();
}

void Printer::setCopies(int copies)
{
    device->setCopyCount(qMax(1, copies));
}

void Printer::setPdfOutput(const QString& path)
{
    pdfPath = path;
}

QString Printer::pdfOutput() const
{
    return pdfPath;
}

bool Printer::startJob()
{
    killDoc();
    error.clear();
    if (!pdfPath.isEmpty()) {
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(pdfPath);
    } else if (hasInstalledPrinter()) {
        device->setOutputFormat(QPrinter::NativeFormat);
    } else {
        error = QStringLiteral("Няма инсталиран принтер.");
        return false;
    }
    painter = std::make_unique<QPainter>();
    if (!painter->begin(device.get())) {
        painter.reset();
        error = pdfPath.isEmpty() ? QStringLiteral("Принтерът „%1“ не може да започне печат.").arg(device->printerName())
                                  : QStringLiteral("Файлът „%1“ не може да бъде записан.").arg(pdfPath);
        return false;
    }
    return true;
}

bool Printer::newPage()
{
    return painter && device->newPage();
}

bool Printer::endDoc()
{
    if (!painter)
        return false;
    const bool ok = painter->end();
    painter.reset();
    return ok;
}

void Printer::killDoc()
{
    if (!painter)
        return;
    device->abort();
    painter->end();
    painter.reset();
}

} // namespace penmark::platform
