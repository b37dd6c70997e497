// Tables wider than the text column on the page: they run into the right margin, and
// one wider than the paper ends at the paper's edge. Seen in the exported PDF.
#include "pdf_probe.h"

#include "layout/page_settings.h"
#include "platform/units.h"
#include "print/page_geometry.h"
#include "print/pdf_export.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace penmark;

class TestWideTables : public QObject {
    Q_OBJECT

private slots:
    // Regression: the page was clipped at the text column, so the right-hand cells of
    // a wide table were cut off or not printed at all.
    void aWideTableIsPrintedWhole_data()
    {
        QTest::addColumn<int>("pastColumn");   // twips the table is wider than the text column
        QTest::newRow("into the right margin") << 400;
        QTest::newRow("wider than the paper") << 12000;
    }
    void aWideTableIsPrintedWhole()
    {
        QFETCH(int, pastColumn);
        if (!pdf_probe::available())
            QSKIP("poppler-utils are not installed");
        const print::PageGeometry page = print::documentPaperGeometry(layout::PageSettings());
        QTextDocument document;
        QTextTableFormat format;
        format.setBorder(0);
        const double columnWidth = platform::units::twipsToDoc((page.textWidth() + pastColumn) / 2.0);
        format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, columnWidth),
                                          QTextLength(QTextLength::FixedLength, columnWidth)});
        QTextTable* table = QTextCursor(&document).insertTable(1, 2, format);
        QTextCharFormat big;
        big.setFontPointSize(20);
        QTextCursor last = table->cellAt(0, 1).lastCursorPosition();
        last.insertText(QString(200, QLatin1Char('W')), big);

        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
        QString error;
        QVERIFY2(print::writePdf(document, pdf, &error), qPrintable(error));
        const double dpi = 72;
        const QImage image = pdf_probe::pageImage(pdf, 1, dpi);
        const QRect ink = pdf_probe::inkBounds(image);
        const double columnRight = platform::units::twipsToPixels(page.marginLeft + page.textWidth(), dpi);
        const double paperRight = platform::units::twipsToPixels(page.paperWidth, dpi);
        QVERIFY2(ink.right() > columnRight + 5, qPrintable(QString::number(ink.right())));
        QVERIFY2(ink.right() <= paperRight, qPrintable(QString::number(ink.right())));
        if (pastColumn > page.marginRight) {
            // Narrowed to the paper: the text reaches nearly to its edge.
            QVERIFY2(ink.right() > paperRight - 30, qPrintable(QString::number(ink.right())));
        }
    }
};

QTEST_MAIN(TestWideTables)
#include "tst_wide_tables.moc"
