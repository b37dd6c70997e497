// The preview window: it counts the same pages as the printer and the PDF, shows
// them as they print, follows the document, and its controls and scroll bars.
#include "pdf_probe.h"
#include "document/file_messages.h"

#include "layout/page_settings.h"
#include "platform/document_io.h"
#include "platform/printer.h"
#include "platform/document_editor.h"
#include "platform/scripted_prompter.h"
#include "print/frm_doc_preview.h"
#include "print/paginator.h"
#include "print/pdf_export.h"
#include "print/print_engine.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>

using namespace penmark;

namespace {

QString numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("Ред %1 от прегледа на документа.").arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

// Rows with ink in one picture that have none within two rows in the other, as a share of all inked rows.
double unmatchedRows(const QList<bool>& a, const QList<bool>& b)
{
    int inked = 0, unmatched = 0;
    for (int y = 0; y < a.size(); ++y) {
        if (!a.at(y))
            continue;
        ++inked;
        bool near = false;
        for (int d = -2; d <= 2 && !near; ++d)
            near = y + d >= 0 && y + d < b.size() && b.at(y + d);
        unmatched += near ? 0 : 1;
    }
    return inked ? double(unmatched) / inked : 0.0;
}

int firstInkedColumn(const QImage& image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int x = 0; x < grey.width(); ++x)
        for (int y = 0; y < grey.height(); ++y)
            if (qGray(grey.pixel(x, y)) < 128)
                return x;
    return -1;
}

} // namespace

class TestFrmDocPreview : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    platform::Printer& printer = platform::Printer::instance();

    template <typename T>
    static T* child(QWidget& window, const char* name)
    {
        T* found = window.findChild<T*>(QLatin1String(name));
        if (!found)
            qFatal("no %s", name);
        return found;
    }

private slots:
    void initTestCase()
    {
        if (!pdf_probe::available())
            QSKIP("poppler-utils (pdfinfo, pdftotext, pdftoppm) are needed");
        layout::pageSettings().orientation = 1;
        printer.setPdfOutput(dir.filePath(QStringLiteral("job-%1.pdf")));
    }
    void cleanupTestCase() { printer.setPdfOutput(QString()); }

    void pageCountMatchesThePdf_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("LibreOffice features") << QStringLiteral("rtf/libreoffice-features.rtf");
        QTest::newRow("AbiWord features") << QStringLiteral("rtf/abiword-features.rtf");
        QTest::newRow("rich edit style") << QStringLiteral("rtf/cp1251-richedit-style.rtf");
        QTest::newRow("UTF-8 text") << QStringLiteral("text/text-utf8.txt");
        QTest::newRow("long document") << QString();
    }
    void pageCountMatchesThePdf()
    {
        QFETCH(QString, file);
        platform::DocumentEditor text;
        if (file.isEmpty()) {
            text.setText(numberedLines(900));
        } else {
            const platform::FileResult loaded = platform::loadDocument(
                text.document(), QStringLiteral(PENMARK_TEST_DATA "/") + file, platform::FileType::Detect);
            QVERIFY2(loaded.ok, qPrintable(penmark::document::fileResultMessage(loaded)));
        }
        print::FrmDocPreview preview(text.document());
        preview.show();
        const int shownTotal = preview.totalPages();
        QCOMPARE(child<QLineEdit>(preview, "txtTotalPages")->text(),
                 QStringLiteral("Всичко: %1 стр.").arg(shownTotal));
        QCOMPARE(child<QComboBox>(preview, "cboPageNo")->count(), shownTotal);

        QVERIFY(print::PrintPageRange(text.document(), 1, shownTotal).ok);
        QCOMPARE(pdf_probe::pageCount(printer.lastOutputFile()), shownTotal);
        if (printer.width() == 11906 && printer.height() == 16838) {
            const QString exported = dir.filePath(QStringLiteral("export.pdf"));
            QVERIFY(print::writePdf(text.document(), exported));
            QCOMPARE(pdf_probe::pageCount(exported), shownTotal);
        }
        if (file.isEmpty())
            QVERIFY(shownTotal > 10);
    }

    // The 100 % picture is the printed page: same rows of ink, same left edge of the text.
    void fullSizePictureMatchesThePrintedPage()
    {
        platform::DocumentEditor text;
        text.setText(numberedLines(200));
        QTextCursor cursor(text.document().findBlockByNumber(5));
        cursor.select(QTextCursor::BlockUnderCursor);
        QTextCharFormat big;
        big.setFontPointSize(28);
        cursor.mergeCharFormat(big);
        print::FrmDocPreview preview(text.document());
        preview.show();
        for (int page : {1, 2}) {
            preview.showPage(page);
            const QImage shown = preview.renderer().picture(1);
            QVERIFY(print::PrintPageRange(text.document(), page, page).ok);
            const QImage printed = pdf_probe::pageImage(printer.lastOutputFile(), 1, preview.renderer().dpi());
            QVERIFY(!printed.isNull());
            QVERIFY2(qAbs(printed.width() - shown.width()) <= 1 && qAbs(printed.height() - shown.height()) <= 1,
                     qPrintable(QStringLiteral("%1x%2 %3x%4").arg(printed.width()).arg(printed.height())
                                    .arg(shown.width()).arg(shown.height())));
            if (qEnvironmentVariableIsSet("PENMARK_KEEP_IMAGES"))
                shown.save(QStringLiteral("/tmp/preview-%1.png").arg(page));
            const QList<bool> shownRows = pdf_probe::inkedRows(shown);
            const QList<bool> printedRows = pdf_probe::inkedRows(printed);
            QVERIFY(shownRows.count(true) > 100);
            QVERIFY2(unmatchedRows(shownRows, printedRows) < 0.03, qPrintable(QString::number(unmatchedRows(shownRows, printedRows))));
            QVERIFY(unmatchedRows(printedRows, shownRows) < 0.03);
            // The text starts at the left margin, 1.5 cm from the paper's edge, in both.
            const int margin = qRound(850 * preview.renderer().dpi() / 1440);
            QVERIFY(qAbs(firstInkedColumn(shown) - margin) <= 3);
            QVERIFY(qAbs(firstInkedColumn(printed) - margin) <= 3);
        }
    }

    void picturesKeepThePapersProportions()
    {
        platform::DocumentEditor text;
        text.setText(numberedLines(10));
        for (int orientation : {1, 2}) {
            layout::pageSettings().orientation = std::int16_t(orientation);
            print::FrmDocPreview preview(text.document());
            preview.show();
            const double paper = double(printer.width()) / printer.height();
            for (int i = 1; i <= 4; ++i) {
                const QSize size = preview.renderer().picture(i).size();
                QVERIFY(qAbs(double(size.width()) / size.height() - paper) < 0.005);
                QVERIFY(qAbs(size.width() - preview.renderer().picture(1).width() * print::PreviewRenderer::Scales[i - 1] / 100) <= 1);
            }
        }
        layout::pageSettings().orientation = 1;
    }

    void followsTheDocument()
    {
        platform::DocumentEditor text;
        text.setText(QStringLiteral("Една страница."));
        print::FrmDocPreview preview(text.document());
        preview.show();
        QCOMPARE(preview.totalPages(), 1);

        // A change while it is shown recounts once the events settle.
        text.setText(numberedLines(300));
        QTRY_VERIFY(preview.totalPages() > 1);
        const int many = preview.totalPages();
        QCOMPARE(child<QComboBox>(preview, "cboPageNo")->count(), many);
        preview.showPage(many);

        // A change while hidden shows when it is shown again, on a page that still exists.
        preview.hide();
        text.setText(QStringLiteral("Пак една страница."));
        preview.show();
        QCOMPARE(preview.totalPages(), 1);
        QCOMPARE(preview.currentPage(), 1);
        QCOMPARE(child<QLineEdit>(preview, "txtTotalPages")->text(), QStringLiteral("Всичко: 1 стр."));
    }

    void scrollBarsReachEveryPartAndNoFarther_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("orientation");
        for (int orientation : {1, 2})
            for (int zoom = 1; zoom <= 4; ++zoom)
                QTest::addRow("%d%% %s", print::PreviewRenderer::Scales[zoom - 1],
                              orientation == 1 ? "portrait" : "landscape")
                    << zoom << orientation;
    }
    void scrollBarsReachEveryPartAndNoFarther()
    {
        QFETCH(int, zoom);
        QFETCH(int, orientation);
        layout::pageSettings().orientation = std::int16_t(orientation);
        platform::DocumentEditor text;
        text.setText(numberedLines(60));
        print::FrmDocPreview preview(text.document());
        preview.resize(700, 500);
        preview.show();
        auto* scale = child<QComboBox>(preview, "cboScale");
        scale->setCurrentIndex(zoom - 1);
        preview.cboScaleClick();
        QCOMPARE(preview.zoomMode(), zoom);
        QLabel* pic = preview.picture(zoom);
        QVERIFY(pic->isVisible());
        const QRect room = preview.picZ()->contentsRect();
        for (bool horizontal : {true, false}) {
            QScrollBar* bar = horizontal ? preview.hScroll() : preview.vScroll();
            const auto start = [&] { return horizontal ? pic->x() - room.left() : pic->y() - room.top(); };
            const int size = horizontal ? pic->width() : pic->height();
            const int roomSize = horizontal ? room.width() : room.height();
            if (size + 8 <= roomSize) {
                QCOMPARE(bar->maximum(), 0);
                QVERIFY(start() >= 0 && start() + size <= roomSize);
                continue;
            }
            bar->setValue(bar->minimum());
            QCOMPARE(start(), 4);                          // the page's first edge in view
            bar->setValue(bar->maximum());
            QCOMPARE(start() + size, roomSize - 4);        // its last edge in view, no farther
        }
        layout::pageSettings().orientation = 1;
    }

    void stepAndZoomButtons()
    {
        platform::DocumentEditor text;
        text.setText(QStringLiteral("Кратко."));
        print::FrmDocPreview preview(text.document());
        preview.show();
        auto* prev = child<QToolButton>(preview, "cmdPrevPage");
        auto* next = child<QToolButton>(preview, "cmdNextPage");
        auto* zoomIn = child<QToolButton>(preview, "cmdZoomIn");
        auto* zoomOut = child<QToolButton>(preview, "cmdZoomOut");
        QVERIFY(!prev->isEnabled() && !next->isEnabled());
        QCOMPARE(preview.zoomMode(), 4);
        QVERIFY(zoomIn->isEnabled() && !zoomOut->isEnabled());
        QCOMPARE(child<QComboBox>(preview, "cboScale")->currentText(), QStringLiteral("25"));

        text.setText(numberedLines(300));
        preview.refresh();
        QVERIFY(!prev->isEnabled() && next->isEnabled());
        next->click();
        QCOMPARE(preview.currentPage(), 2);
        QVERIFY(prev->isEnabled() && next->isEnabled());
        preview.showPage(preview.totalPages());
        QVERIFY(prev->isEnabled() && !next->isEnabled());
        preview.cmdNextPageClick();
        QCOMPARE(preview.currentPage(), preview.totalPages());

        for (int expected : {3, 2, 1, 1}) {
            preview.cmdZoomInClick();
            QCOMPARE(preview.zoomMode(), expected);
        }
        QVERIFY(!zoomIn->isEnabled() && zoomOut->isEnabled());
        QCOMPARE(child<QComboBox>(preview, "cboScale")->currentText(), QStringLiteral("100"));
        preview.cmdZoomOutClick();
        QVERIFY(zoomIn->isEnabled() && zoomOut->isEnabled());
        QCOMPARE(preview.vScroll()->value(), 0);
    }

    // It once came back at the scale and page it was closed on.
    void reopensAtAQuarterOnPageOne()
    {
        platform::DocumentEditor text;
        text.setText(numberedLines(300));
        print::FrmDocPreview preview(text.document());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        QTest::mouseClick(child<QToolButton>(preview, "cmdNextPage"), Qt::LeftButton);
        QTest::mouseClick(child<QToolButton>(preview, "cmdNextPage"), Qt::LeftButton);
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(child<QToolButton>(preview, "cmdZoomIn"), Qt::LeftButton);
        QCOMPARE(preview.zoomMode(), 1);
        QCOMPARE(preview.currentPage(), 3);
        preview.vScroll()->setValue(preview.vScroll()->maximum());
        QTest::mouseClick(child<QToolButton>(preview, "cmdClose"), Qt::LeftButton);
        QVERIFY(!preview.isVisible());

        preview.show();
        QCOMPARE(preview.zoomMode(), 4);
        QCOMPARE(preview.currentPage(), 1);
        QCOMPARE(child<QComboBox>(preview, "cboScale")->currentText(), QStringLiteral("25"));
        QCOMPARE(child<QComboBox>(preview, "cboPageNo")->currentText(), QStringLiteral("1"));
        QVERIFY(preview.picture(4)->isVisible() && !preview.picture(1)->isVisible());
        QVERIFY(child<QToolButton>(preview, "cmdZoomIn")->isEnabled());
        QVERIFY(!child<QToolButton>(preview, "cmdZoomOut")->isEnabled());
        QVERIFY(!child<QToolButton>(preview, "cmdPrevPage")->isEnabled());
        QCOMPARE(preview.vScroll()->value(), 0);
    }

    void emptyDocumentIsOneBlankPageAndPrintsNothing()
    {
        platform::DocumentEditor text;
        print::FrmDocPreview preview(text.document());
        preview.show();
        QCOMPARE(preview.totalPages(), 1);
        QCOMPARE(pdf_probe::inkBounds(preview.renderer().picture(1)), QRect());
        const int before = printer.jobsStarted();
        child<QToolButton>(preview, "cmdPrint")->click();
        QCOMPARE(printer.jobsStarted(), before);
    }

    void printsThePageShown()
    {
        platform::DocumentEditor text;
        text.setText(numberedLines(300));
        print::FrmDocPreview preview(text.document());
        preview.show();
        preview.showPage(3);
        const int before = printer.jobsStarted();
        child<QToolButton>(preview, "cmdPrint")->click();
        QCOMPARE(printer.jobsStarted() - before, 1);
        const QString file = printer.lastOutputFile();
        QCOMPARE(pdf_probe::pageCount(file), 1);
        print::Paginator& pages = print::Paginator::of(text.document());
        const QString first = text.document().findBlock(pages.firstCharacterOfPage(3)).text().left(7);
        QVERIFY(pdf_probe::pageText(file, 1).contains(first));
        QVERIFY(preview.isVisible());
    }

    // A thousand pages: the preview counts them, a close that arrives meanwhile is
    // honoured once the count is done, and the next showing counts the pages afresh.
    void aThousandPagePreviewClosedWhileCountingComesBack()
    {
        platform::DocumentEditor text;
        text.setText(numberedLines(50000));
        print::FrmDocPreview preview(text.document());
        QTimer::singleShot(0, &preview, [&preview] { preview.close(); });
        preview.show();
        QTRY_VERIFY_WITH_TIMEOUT(!preview.isVisible(), 60000);
        QVERIFY(preview.totalPages() >= 1000);
        const int pages = preview.totalPages();
        QTextCursor(&text.document()).insertText(numberedLines(2000) + QLatin1Char('\n'));
        preview.show();
        QTRY_VERIFY_WITH_TIMEOUT(preview.totalPages() > pages, 60000);
        preview.close();
    }
};

QTEST_MAIN(TestFrmDocPreview)
#include "tst_frm_doc_preview.moc"
