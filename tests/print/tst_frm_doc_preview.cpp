// The preview window: it counts the same pages as the printer and the PDF, shows
// them as they print, follows the document, and its controls and scroll bars.
#include "pdf_probe.h"
#include "thread_names.h"
#include "document/file_messages.h"

#include "app/session.h"
#include "layout/page_settings.h"
#include "platform/document_io.h"
#include "platform/printer.h"
#include "platform/document_editor.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "print/frm_doc_preview.h"
#include "print/pagination_worker.h"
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

// Waits until the preview lists the pages of the document as it is now.
bool counted(const print::FrmDocPreview& preview)
{
    return QTest::qWaitFor([&] { return !preview.counting(); }, 60000);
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
    platform::ScriptedPrompter prompter;   // answers for the user
    app::Session session{prompter};        // one for the whole run, as the program has
    platform::Printer& printer = session.printer();
    layout::PageSettings& settings = session.pageSettings();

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
        settings.orientation = platform::Orientation::Portrait;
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
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        preview.show();
        QVERIFY(counted(preview));
        const int shownTotal = preview.totalPages();
        QCOMPARE(child<QLineEdit>(preview, "txtTotalPages")->text(),
                 QStringLiteral("Всичко: %1 стр.").arg(shownTotal));
        QCOMPARE(child<QComboBox>(preview, "cboPageNo")->count(), shownTotal);

        QVERIFY(print::PrintPageRange(printer, settings, text.document(), 1, shownTotal).ok);
        QCOMPARE(pdf_probe::pageCount(printer.lastOutputFile()), shownTotal);
        if (printer.width() == 11906 && printer.height() == 16838) {
            const QString exported = dir.filePath(QStringLiteral("export.pdf"));
            QVERIFY(print::writePdf(text.document(), settings, exported));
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
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        preview.show();
        QVERIFY(counted(preview));
        for (int page : {1, 2}) {
            preview.showPage(page);
            const QImage shown = preview.renderer().picture(1);
            QVERIFY(print::PrintPageRange(printer, settings, text.document(), page, page).ok);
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
        for (platform::Orientation orientation : {platform::Orientation::Portrait, platform::Orientation::Landscape}) {
            settings.orientation = orientation;
            print::PaginationWorker pages(text.document());
            print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
            preview.show();
            QVERIFY(counted(preview));
            const double paper = double(printer.width()) / printer.height();
            for (int i = 1; i <= 4; ++i) {
                const QSize size = preview.renderer().picture(i).size();
                QVERIFY(qAbs(double(size.width()) / size.height() - paper) < 0.005);
                QVERIFY(qAbs(size.width() - preview.renderer().picture(1).width() * print::PreviewRenderer::Scales[i - 1] / 100) <= 1);
            }
        }
        settings.orientation = platform::Orientation::Portrait;
    }

    void followsTheDocument()
    {
        platform::DocumentEditor text;
        text.setText(QStringLiteral("Една страница."));
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        preview.show();
        QVERIFY(counted(preview));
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
        QVERIFY(counted(preview));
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
        settings.orientation = platform::Orientation(orientation);
        platform::DocumentEditor text;
        text.setText(numberedLines(60));
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        preview.resize(700, 500);
        preview.show();
        QVERIFY(counted(preview));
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
        settings.orientation = platform::Orientation::Portrait;
    }

    void stepAndZoomButtons()
    {
        platform::DocumentEditor text;
        text.setText(QStringLiteral("Кратко."));
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        preview.show();
        QVERIFY(counted(preview));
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
        QVERIFY(counted(preview));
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
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        preview.show();
        QVERIFY(counted(preview));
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
        QVERIFY(counted(preview));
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
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        preview.show();
        QVERIFY(counted(preview));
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
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        preview.show();
        QVERIFY(counted(preview));
        preview.showPage(3);
        const int before = printer.jobsStarted();
        child<QToolButton>(preview, "cmdPrint")->click();
        QCOMPARE(printer.jobsStarted() - before, 1);
        const QString file = printer.lastOutputFile();
        QCOMPARE(pdf_probe::pageCount(file), 1);
        print::Paginator paginator(text.document());
        const QString first = text.document().findBlock(paginator.firstCharacterOfPage(3)).text().left(7);
        QVERIFY(pdf_probe::pageText(file, 1).contains(first));
        QVERIFY(preview.isVisible());
    }

    // A thousand pages: a close that arrives while they are counted is honoured at
    // once, the count still comes in, and the next showing counts the pages afresh.
    void aThousandPagePreviewClosedWhileCountingComesBack()
    {
        platform::DocumentEditor text;
        text.setText(numberedLines(50000));
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        QTimer::singleShot(0, &preview, [&preview] { preview.close(); });
        preview.show();
        QTRY_VERIFY(!preview.isVisible());
        QVERIFY(counted(preview));
        QVERIFY(preview.totalPages() >= 1000);
        const int before = preview.totalPages();
        QTextCursor(&text.document()).insertText(numberedLines(2000) + QLatin1Char('\n'));
        preview.show();
        QVERIFY(counted(preview));
        QVERIFY(preview.totalPages() > before);
        preview.close();
    }

    // Typing goes on while the pages are counted: the count reads "…" until the
    // pages of the document as it is now are in, and the pages of a version that
    // has since changed are never shown.
    void anEditDuringACountShowsTheNewerCount()
    {
        platform::DocumentEditor text;
        text.setText(numberedLines(30000));
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        auto* total = child<QLineEdit>(preview, "txtTotalPages");
        QStringList shown;
        connect(total, &QLineEdit::textChanged, this, [&shown](const QString& now) { shown << now; });
        preview.show();
        QVERIFY(preview.counting());
        QCOMPARE(total->text(), QStringLiteral("Всичко: … стр."));
        text.setText(numberedLines(150));
        QVERIFY(preview.counting());
        QCOMPARE(total->text(), QStringLiteral("Всичко: … стр."));
        QVERIFY(counted(preview));

        QVERIFY(print::PrintPageRange(printer, settings, text.document(), 1, preview.totalPages() + 10).ok);
        const int printed = pdf_probe::pageCount(printer.lastOutputFile());
        QCOMPARE(preview.totalPages(), printed);
        QVERIFY(printed > 1 && printed < 10);
        for (const QString& count : shown)
            QVERIFY2(count == total->text() || count.contains(QStringLiteral("…")), qPrintable(count));
        QCOMPARE(child<QComboBox>(preview, "cboPageNo")->count(), printed);
    }

    // After an edit with the preview open, the preview's count is the count of the
    // pages its own print button and the print engine put on paper.
    void theCountAfterAnEditIsThePagesPrinted_data()
    {
        QTest::addColumn<int>("linesBefore");
        QTest::addColumn<int>("linesAfter");
        QTest::newRow("grows") << 40 << 400;
        QTest::newRow("shrinks") << 400 << 90;
    }
    void theCountAfterAnEditIsThePagesPrinted()
    {
        QFETCH(int, linesBefore);
        QFETCH(int, linesAfter);
        platform::DocumentEditor text;
        text.setText(numberedLines(linesBefore));
        print::PaginationWorker pages(text.document());
        print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
        preview.show();
        QVERIFY(counted(preview));
        const int before = preview.totalPages();
        QTextCursor end(&text.document());
        end.movePosition(QTextCursor::End);
        if (linesAfter > linesBefore) {
            end.insertText(QLatin1Char('\n') + numberedLines(linesAfter - linesBefore));
        } else {
            end.setPosition(text.document().findBlockByNumber(linesAfter).position() - 1, QTextCursor::KeepAnchor);
            end.removeSelectedText();
        }
        QVERIFY(counted(preview));
        QVERIFY(preview.totalPages() != before);

        QVERIFY(print::PrintPageRange(printer, settings, text.document(), 1, preview.totalPages()).ok);
        QCOMPARE(pdf_probe::pageCount(printer.lastOutputFile()), preview.totalPages());
        // The last page printed from the preview holds the document's last line.
        preview.showPage(preview.totalPages());
        child<QToolButton>(preview, "cmdPrint")->click();
        QCOMPARE(pdf_probe::pageCount(printer.lastOutputFile()), 1);
        const QString lastLine = text.document().lastBlock().text();
        QVERIFY2(pdf_probe::pageText(printer.lastOutputFile(), 1).contains(lastLine.left(7)), qPrintable(lastLine));
    }

    // The pages are counted on a thread of their own: closing the preview, or the
    // preview with the window it belongs to going away, while a count runs ends the
    // thread and leaves nothing behind (the system lists a thread a moment after it ended).
    void goingAwayDuringACountEndsItsThread()
    {
        QTRY_COMPARE(test_threads::named(QStringLiteral("pagination")), 0);
        {
            platform::DocumentEditor text;
            text.setText(numberedLines(30000));
            print::PaginationWorker pages(text.document());
            print::FrmDocPreview preview(text.document(), pages, printer, settings, prompter);
            preview.show();
            QVERIFY(preview.counting());
            QCOMPARE(test_threads::named(QStringLiteral("pagination")), 1);
            preview.close();
        }
        QTRY_COMPARE(test_threads::named(QStringLiteral("pagination")), 0);
        {
            QWidget window;
            auto* text = new platform::RichTextBox(&window);
            text->setText(numberedLines(30000));
            auto* pages = new print::PaginationWorker(*text->document(), &window);
            auto* preview = new print::FrmDocPreview(*text->document(), *pages, printer, settings, prompter, &window);
            window.show();
            preview->show();
            QVERIFY(preview->counting());
        }
        QTRY_COMPARE(test_threads::named(QStringLiteral("pagination")), 0);
    }
};

QTEST_MAIN(TestFrmDocPreview)
#include "tst_frm_doc_preview.moc"
