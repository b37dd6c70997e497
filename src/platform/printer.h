// The one printer of the program. Sizes are twips and follow the orientation;
// where no printer is installed it stands for A4 paper and prints to PDF.
#pragma once

#include <QPrinter>
#include <QStringList>
#include <memory>

class QPainter;

namespace penmark::platform {

class Printer {
public:
    enum Orientation { Portrait = 1, Landscape = 2 };

    static Printer& instance();

    int orientation() const;
    void setOrientation(int orientation);   // anything but 2 means portrait

    int width() const;                      // paper, twips, in the current orientation
    int height() const;
    // Distance from the paper's edge to the printable area, twips.
    int printableOffsetX() const;
    int printableOffsetY() const;

    bool hasInstalledPrinter() const;
    QString printerName() const;
    QStringList fonts() const;

    int copies() const;
    void setCopies(int copies);

    // Jobs. Without an installed printer, or after setPdfOutput, pages go to a PDF file.
    void setPdfOutput(const QString& path);   // empty: back to the system printer
    QString pdfOutput() const;
    bool startJob();                          // false with errorText() when the job cannot start
    bool newPage();
    bool endDoc();
    void killDoc();                           // harmless when no job is open
    bool jobOpen() const { return painter != nullptr; }
    QPainter* jobPainter() const { return painter.get(); }
    QString errorText() const { return error; }

    QPrinter& qprinter() { return *device; }

private:
    Printer();
    std::unique_ptr<QPrinter> device;
    std::unique_ptr<QPainter> painter;
    QString pdfPath;
    QString error;
};

} // namespace penmark::platform
