// The printer the program prints on, owned by the session. Sizes are twips and follow
// the orientation; where no printer is installed it stands for A4 paper and prints to PDF.
#pragma once

#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

class QPainter;

namespace penmark::platform {

// Why a job or a page could not be printed; target names the printer or the file.
enum class PrintFailure { None, NoPrinter, PrinterCannotStart, FileNotWritten, PageNotStarted, JobNotFinished };
struct PrintProblem {
    PrintFailure failure = PrintFailure::None;
    QString target;
};

// Which way the paper is turned. Unset is the page settings' state before the window's
// first layout; a printer is always one of the other two.
enum class Orientation : std::int16_t { Unset = 0, Portrait = 1, Landscape = 2 };

class Printer {
public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    Orientation orientation() const;
    void setOrientation(Orientation orientation);   // anything but Landscape means portrait

    // The paper, upright, in twips, as a document names it; 0 × 0 goes back to the printer's own.
    void setPaperSize(int widthTwips, int heightTwips);
    int width() const;                      // paper, twips, in the current orientation
    int height() const;
    // Distance from the paper's edge to the printable area, twips.
    int printableOffsetX() const;
    int printableOffsetY() const;

    bool hasInstalledPrinter() const;
    // The queues installed on this machine (CUPS through QPrinterInfo), the default one first.
    QStringList installedPrinters() const;
    QString printerName() const;
    // Chooses an installed queue by name; false when there is none such.
    bool selectPrinter(const QString& name);
    // The paper a queue takes; for no queue (a PDF file), the common sizes.
    static QList<QPageSize> paperSizes(const QString& printerName);
    QPageSize paperSize() const;
    void setPaperSize(const QPageSize& size);
    // Where a job gets its title from (the print queue shows it): the document's name.
    void setDocumentName(std::function<QString()> name);
    QStringList fonts() const;

    // Copies of each page of the next job (the printer makes them, or for PDF the engine).
    int copies() const;
    void setCopies(int copies);

    // Jobs. Without an installed printer, or after setPdfOutput, pages go to a PDF file.
    // A path holding "%1" names one file per job, %1 being the job's number from 1.
    void setPdfOutput(const QString& path);   // empty: back to the system printer
    QString pdfOutput() const;
    // Jobs started until closeSingleFile() all land in this one PDF, one after another.
    bool openSingleFile(const QString& path);
    bool closeSingleFile();
    bool printsToPdf() const;                 // copies must then be laid out page by page
    int jobsStarted() const { return jobCounter; }
    QString lastOutputFile() const { return lastFile; }
    bool startJob();                          // false with problem() when the job cannot start
    bool newPage();
    bool endDoc();
    void killDoc();                           // harmless when no job is open
    bool jobOpen() const { return painter != nullptr; }
    QPainter* jobPainter() const { return painter.get(); }
    PrintProblem problem() const { return lastProblem; }

    QPrinter& qprinter() { return *device; }

private:
    std::unique_ptr<QPrinter> device;
    QPageSize ownPaper;   // the printer's paper before any document named one
    bool beginPainting(const QString& pdfFile);

    std::unique_ptr<QPainter> painter;
    QString pdfPath;
    QString singleFile;
    bool singleFileFresh = false;   // nothing printed into the single file yet
    int jobCounter = 0;
    int copyCount = 1;
    QString lastFile;
    PrintProblem lastProblem;
    void fail(PrintFailure failure, const QString& target = {}) { lastProblem = {failure, target}; }
    std::function<QString()> documentName;
};

} // namespace penmark::platform
