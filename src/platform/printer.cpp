#include "platform/printer.h"

#include "platform/font_families.h"
#include "platform/units.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinterInfo>

namespace penmark::platform {
namespace {

// Millimetres keep the paper's true size (A4 is 11906 twips wide); points are rounded by Qt.
int millimetresToTwips(double mm)
{
    return int(units::roundHalfEven(mm * units::TwipsPerInch / units::MillimetresPerInch));
}

} // namespace

Printer::Printer()
    : device(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    if (!hasInstalledPrinter()) {
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setPageSize(QPageSize(QPageSize::A4));
    }
    device->setFullPage(false);
    ownPaper = device->pageLayout().pageSize();
}

// An open job is abandoned rather than left to a device that outlives nothing.
Printer::~Printer()
{
    killDoc();
}

void Printer::setPaperSize(int widthTwips, int heightTwips)
{
    if (widthTwips <= 0 || heightTwips <= 0) {
        device->setPageSize(ownPaper);
        return;
    }
    // Twips are exact in points (20 each); a known paper keeps its name for the printer.
    const QSizeF points(widthTwips / double(units::TwipsPerPoint), heightTwips / double(units::TwipsPerPoint));
    const QPageSize size(QPageSize::id(points, QPageSize::Point, QPageSize::FuzzyMatch));
    device->setPageSize(size.isValid() && size.id() != QPageSize::Custom
                            ? size
                            : QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch));
}

Orientation Printer::orientation() const
{
    return device->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                        : Orientation::Portrait;
}

void Printer::setOrientation(Orientation value)
{
    device->setPageOrientation(value == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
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

QStringList Printer::installedPrinters() const
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    const QString preferred = QPrinterInfo::defaultPrinterName();
    if (names.removeOne(preferred))
        names.prepend(preferred);
    return names;
}

QString Printer::printerName() const
{
    return device->printerName();
}

QList<QPageSize> Printer::paperSizes(const QString& printerName)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (!printerName.isEmpty() && !info.isNull() && !info.supportedPageSizes().isEmpty())
        return info.supportedPageSizes();
    // A PDF file takes any paper; these are the ones people print on.
    return {QPageSize(QPageSize::A4), QPageSize(QPageSize::A5), QPageSize(QPageSize::A3), QPageSize(QPageSize::B5),
            QPageSize(QPageSize::Letter), QPageSize(QPageSize::Legal)};
}

QPageSize Printer::paperSize() const
{
    return device->pageLayout().pageSize();
}

void Printer::setPaperSize(const QPageSize& size)
{
    device->setPageSize(size);
}

void Printer::setDocumentName(std::function<QString()> name)
{
    documentName = std::move(name);
}

bool Printer::selectPrinter(const QString& name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull())
        return false;
    killDoc();
    device->setOutputFormat(QPrinter::NativeFormat);
    device->setPrinterName(info.printerName());
    return device->printerName() == info.printerName();
}

QStringList Printer::fonts() const
{
    return fontFamilies();
}

int Printer::copies() const
{
    return copyCount;
}

void Printer::setCopies(int copies)
{
    // Kept here and handed to the device when a job starts: an open PDF cannot take it.
    copyCount = qMax(1, copies);
}

void Printer::setPdfOutput(const QString& path)
{
    pdfPath = path;
}

QString Printer::pdfOutput() const
{
    return pdfPath;
}

bool Printer::printsToPdf() const
{
    return !singleFile.isEmpty() || !pdfPath.isEmpty() || !hasInstalledPrinter();
}

bool Printer::beginPainting(const QString& pdfFile)
{
    if (!pdfFile.isEmpty()) {
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setOutputFileName(pdfFile);
    } else if (hasInstalledPrinter()) {
        device->setOutputFormat(QPrinter::NativeFormat);
    } else {
        fail(PrintFailure::NoPrinter);
        return false;
    }
    lastFile = pdfFile;
    device->setDocName(documentName ? documentName() : QString());
    // PDF files get their copies page by page from the print engine.
    device->setCopyCount(pdfFile.isEmpty() ? copyCount : 1);
    painter = std::make_unique<QPainter>();
    if (!painter->begin(device.get())) {
        painter.reset();
        if (pdfFile.isEmpty())
            fail(PrintFailure::PrinterCannotStart, device->printerName());
        else
            fail(PrintFailure::FileNotWritten, pdfFile);
        return false;
    }
    return true;
}

bool Printer::openSingleFile(const QString& path)
{
    killDoc();
    lastProblem = {};
    singleFile.clear();
    if (!beginPainting(path))
        return false;
    singleFile = path;
    singleFileFresh = true;
    return true;
}

bool Printer::closeSingleFile()
{
    if (singleFile.isEmpty())
        return false;
    singleFile.clear();
    if (!painter)
        return false;
    const bool ok = painter->end();
    painter.reset();
    if (!ok)
        fail(PrintFailure::FileNotWritten, lastFile);
    return ok;
}

bool Printer::startJob()
{
    lastProblem = {};
    ++jobCounter;
    if (!singleFile.isEmpty()) {
        // The next job follows the previous one in the same file.
        if (!painter)
            return false;
        const bool ok = singleFileFresh || device->newPage();
        singleFileFresh = false;
        return ok;
    }
    killDoc();
    const QString file = pdfPath.contains(QLatin1String("%1")) ? pdfPath.arg(jobCounter) : pdfPath;
    return beginPainting(file);
}

bool Printer::newPage()
{
    if (painter && device->newPage())
        return true;
    fail(PrintFailure::PageNotStarted);
    return false;
}

bool Printer::endDoc()
{
    if (!singleFile.isEmpty())
        return painter != nullptr;
    if (!painter)
        return false;
    const bool ok = painter->end();
    painter.reset();
    if (!ok)
        fail(lastFile.isEmpty() ? PrintFailure::JobNotFinished : PrintFailure::FileNotWritten, lastFile);
    return ok;
}

void Printer::killDoc()
{
    if (!painter || !singleFile.isEmpty())
        return;
    device->abort();
    painter->end();
    painter.reset();
}

} // namespace penmark::platform
