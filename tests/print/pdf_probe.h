// Reads PDF files back through poppler's command-line tools, for the print tests.
#pragma once

#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pdf_probe {

inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline bool available()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty();
}

inline QString info(const QString& path, const QString& field)
{
    const QString all = run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field), QRegularExpression::MultilineOption);
    return line.match(all).captured(1).trimmed();
}

inline int pageCount(const QString& path)
{
    const QString pages = info(path, QStringLiteral("Pages"));
    return pages.isEmpty() ? -1 : pages.toInt();
}

// "841.89 x 595.276 pts (A4)" gives true for landscape.
inline bool isLandscape(const QString& path)
{
    const QStringList parts = info(path, QStringLiteral("Page size")).split(QLatin1Char(' '));
    return parts.size() >= 3 && parts.at(0).toDouble() > parts.at(2).toDouble();
}

inline QString pageText(const QString& path, int page)
{
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page),
                QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

// One page rendered in grey at the given resolution.
inline QImage pageImage(const QString& path, int page, double dpi)
{
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-r"), QString::number(dpi),
                                     QStringLiteral("-gray"), QStringLiteral("-singlefile"), path, stem});
    return QImage(stem + QStringLiteral(".pgm"));
}

// Which rows of a page picture carry ink (any pixel darker than mid grey).
inline QList<bool> inkedRows(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QList<bool> rows(grey.height(), false);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            if (line[x] < 128) {
                rows[y] = true;
                break;
            }
        }
    }
    return rows;
}

// The smallest rectangle holding every pixel darker than mid grey.
inline QRect inkBounds(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QRect bounds;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (line[x] < 128)
                bounds |= QRect(x, y, 1, 1);
    }
    return bounds;
}

// pdftotext's words of a page with their boxes, as XHTML.
inline QString wordBoxes(const QString& path, int page)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), QStringLiteral("-bbox"), QStringLiteral("-enc"),
                                             QStringLiteral("UTF-8"), path, QStringLiteral("-")});
}

// A word of a page and its box, in points from the page's top left corner.
struct WordBox {
    QString text;
    double left = 0, top = 0, right = 0;
};

// The words of wordBoxes' XHTML in pdftotext's order.
inline QList<WordBox> wordsIn(const QString& html)
{
    const QRegularExpression box(
        QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QList<WordBox> found;
    for (auto it = box.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        found.append({match.captured(4), match.captured(1).toDouble(), match.captured(2).toDouble(),
                      match.captured(3).toDouble()});
    }
    return found;
}

inline QList<WordBox> words(const QString& path, int page) { return wordsIn(wordBoxes(path, page)); }

// Where a word stands on a page, as a share of the page's height from its top edge
// (0 top, 1 bottom); -1 when the page does not hold it.
inline double wordTop(const QString& path, int page, const QString& word)
{
    const QString html = wordBoxes(path, page);
    const QRegularExpression pageBox(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const double height = pageBox.match(html).captured(2).toDouble();
    for (const WordBox& box : wordsIn(html))
        if (box.text.contains(word) && height > 0)
            return box.top / height;
    return -1;
}

// The top left corner of a word's box on a page, in points from the paper's top left
// corner; (-1, -1) when the page does not hold the word.
inline QPointF wordPlace(const QString& path, int page, const QString& word)
{
    for (const WordBox& box : words(path, page))
        if (box.text == word)
            return QPointF(box.left, box.top);
    return QPointF(-1, -1);
}

// The paper of a page in points, as pdfinfo gives it.
inline QSizeF pageSize(const QString& path, int page)
{
    const QString all = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                                        QString::number(page), path});
    const QRegularExpression size(QStringLiteral("Page +%1 size: +([0-9.]+) x ([0-9.]+)").arg(page));
    const auto match = size.match(all);
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

} // namespace pdf_probe
