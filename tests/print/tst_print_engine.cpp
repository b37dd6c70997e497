// The print path end to end: documents cut by the paginator, printed through the
// program's printer into one PDF file per job, and read back with poppler.
#include "pdf_probe.h"
#include "test_files.h"

#include "app/session.h"
#include "layout/page_settings.h"
#include "platform/printer.h"
#include "platform/document_editor.h"
#include "platform/scripted_prompter.h"
#include "print/frm_print_doc.h"
#include "print/pagination_worker.h"
#include "print/paginator.h"
#include "print/pdf_export.h"
#include "print/print_engine.h"
#include "print/preview_renderer.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace penmark;

namespace {

// One-line paragraphs "Абзац 001 …", enough for several pages; each number is on one page only.
QString longText(int paragraphs)
{
    QStringList lines;
    for (int i = 1; i <= paragraphs; ++i)
        lines << QStringLiteral("Абзац %1 – текст за печат.").arg(i, 3, 10, QLatin1Char('0'));
    return lines.join(QLatin1Char('\n'));
}

// The paragraph number that starts a page, from the paginator's table.
QString markerAt(const QTextDocument& document, int position)
{
    const QString text = document.findBlock(position).text();
    return text.mid(0, 9);
}

// While it lives, no file of this process may grow past a few kilobytes: writes beyond
// fail as on a full disk, also for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit previous{};
    void (*previousHandler)(int) = nullptr;
};

} // namespace

class TestPrintEngine : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    platform::DocumentEditor text;
    platform::ScriptedPrompter prompter;   // answers for the user
    app::Session session{prompter};        // one for the whole run, as the program has
    platform::Printer& printer = session.printer();
    layout::PageSettings& settings = session.pageSettings();

    QString job(int n) const { return dir.filePath(QStringLiteral("job-%1.pdf").arg(n)); }
    int jobsSince(int before) const { return printer.jobsStarted() - before; }

private slots:
    void initTestCase()
    {
        if (!pdf_probe::available())
            QSKIP("poppler-utils (pdfinfo, pdftotext, pdftoppm) are needed");
        QVERIFY(dir.isValid());
        text.setText(longText(300));
    }

    void init()
    {
        settings = layout::PageSettings();
        settings.orientation = platform::Orientation::Portrait;
        printer.setCopies(1);
        // A fresh folder per test: job numbers then name the files of this test alone.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        printer.setPdfOutput(dir.filePath(QStringLiteral("job-%1.pdf")));
    }

    void cleanupTestCase() { printer.setPdfOutput(QString()); }

    void ranges_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");    // 0: the last page, negative: that many past it
        QTest::addColumn<int>("expectedFirst");
        QTest::addColumn<int>("expectedPages");   // 0: no job at all
        QTest::newRow("whole document") << 1 << 0 << 1 << -1;
        QTest::newRow("pages 2 to 4") << 2 << 4 << 2 << 3;
        QTest::newRow("page 3 alone") << 3 << 3 << 3 << 1;
        QTest::newRow("last page onwards") << 0 << -5 << 0 << 1;
        QTest::newRow("beyond the end") << -1 << -3 << 0 << 0;
    }
    void ranges()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, expectedFirst);
        QFETCH(int, expectedPages);
        print::Paginator pages(text.document());
        pages.setGeometry(print::currentGeometry(printer, settings));
        const int count = pages.pageCount();
        QVERIFY2(count >= 5, qPrintable(QString::number(count)));
        const auto resolve = [count](int n) { return n <= 0 ? count - n : n; };
        from = resolve(from);
        to = resolve(to);
        expectedFirst = resolve(expectedFirst);
        if (expectedPages < 0)
            expectedPages = count;

        const int before = printer.jobsStarted();
        const print::PrintResult result = print::PrintPageRange(printer, settings, text.document(), from, to);
        QVERIFY(result.ok);
        if (expectedPages == 0) {
            QCOMPARE(jobsSince(before), 0);
            QVERIFY(!QFile::exists(printer.lastOutputFile()) || !printer.lastOutputFile().startsWith(dir.path()));
            return;
        }
        QCOMPARE(jobsSince(before), 1);
        const QString file = printer.lastOutputFile();
        QCOMPARE(pdf_probe::pageCount(file), expectedPages);
        // Each printed page starts with the paragraph the paginator put first on it.
        for (int i = 0; i < expectedPages; ++i) {
            const int page = expectedFirst + i;
            const QString marker = markerAt(text.document(), pages.firstCharacterOfPage(page));
            const QString printed = pdf_probe::pageText(file, i + 1);
            QVERIFY2(printed.contains(marker), qPrintable(QStringLiteral("page %1: %2").arg(page).arg(marker)));
            if (page < count) {
                const QString next = markerAt(text.document(), pages.firstCharacterOfPage(page + 1));
                QVERIFY2(!printed.contains(next + QLatin1Char(' ')), qPrintable(next));
            }
        }
        if (expectedFirst + expectedPages - 1 == count)
            QVERIFY(pdf_probe::pageText(file, expectedPages).contains(QStringLiteral("Абзац 300")));
    }

    void emptyDocumentStartsNoJob()
    {
        platform::DocumentEditor empty;
        const int before = printer.jobsStarted();
        const print::PrintResult result = print::PrintPageRange(printer, settings, empty.document(), 1, 1);
        QVERIFY(result.ok);
        QVERIFY(!result.jobStarted);
        QCOMPARE(jobsSince(before), 0);
    }

    // One page per call for the whole document lays it out once, not once per page.
    void pageBreaksAreComputedOncePerVersion()
    {
        print::Paginator pages(text.document());
        pages.setGeometry(print::currentGeometry(printer, settings));
        const int count = pages.pageCount();
        const int layouts = pages.layoutCount();
        for (int page = 1; page <= count; ++page)
            QVERIFY(print::PrintPageRange(printer, pages, page, page).ok);
        QCOMPARE(pages.layoutCount(), layouts);

        QTextCursor(&text.document()).insertText(QStringLiteral("Ново начало. "));
        QVERIFY(print::PrintPageRange(printer, pages, 1, 1).ok);
        QCOMPARE(pages.layoutCount(), layouts + 1);
        text.document().undo();
    }

    void landscapeTurnsThePaperAndRecutsThePages()
    {
        print::Paginator pages(text.document());
        pages.setGeometry(print::currentGeometry(printer, settings));
        const int portraitPages = pages.pageCount();
        settings.orientation = platform::Orientation::Landscape;
        QVERIFY(print::PrintPageRange(printer, settings, text.document(), 1, 1000).ok);
        const QString file = printer.lastOutputFile();
        QVERIFY(pdf_probe::isLandscape(file));
        const int landscapePages = pdf_probe::pageCount(file);
        pages.setGeometry(print::currentGeometry(printer, settings));
        QCOMPARE(landscapePages, pages.pageCount());
        QVERIFY2(landscapePages > portraitPages, qPrintable(QStringLiteral("%1 %2").arg(landscapePages).arg(portraitPages)));
        printer.setOrientation(platform::Orientation::Portrait);
    }

    // The wider margins narrow the text: more pages, and the same count as the PDF export.
    void marginsShapeThePages()
    {
        print::Paginator pages(text.document());
        settings.setMarginsCm(4.0f, 4.0f, 4.0f, 4.0f);
        pages.setGeometry(print::currentGeometry(printer, settings));
        QCOMPARE(pages.geometry().textWidth(), printer.width() - 2 * 2268);
        const int count = pages.pageCount();
        QVERIFY(print::PrintPageRange(printer, settings, text.document(), 1, count).ok);
        QCOMPARE(pdf_probe::pageCount(printer.lastOutputFile()), count);
        const QString exported = dir.filePath(QStringLiteral("export.pdf"));
        QString error;
        QVERIFY2(print::writePdf(text.document(), settings, exported, &error), qPrintable(error));
        QCOMPARE(pdf_probe::pageCount(exported), count);
    }

    // A printer that cannot print near the paper's edge still gets the text 1.5 cm from it.
    void marginsAreMeasuredFromThePapersEdge()
    {
        QPrinter& device = printer.qprinter();
        const QMarginsF before = device.pageLayout().margins(QPageLayout::Millimeter);
        device.setPageMargins(QMarginsF(10, 7, 10, 7), QPageLayout::Millimeter);
        QCOMPARE(printer.printableOffsetX(), 567);
        QVERIFY(print::PrintPageRange(printer, settings, text.document(), 1, 1).ok);
        device.setPageMargins(before, QPageLayout::Millimeter);

        print::PaginationWorker pages(text.document());
        print::PreviewRenderer preview(pages, printer, settings, 96);
        preview.renewGeometry();
        preview.FormPreviewPage(1);
        const QImage printed = pdf_probe::pageImage(printer.lastOutputFile(), 1, 96);
        const QRect printedInk = pdf_probe::inkBounds(printed);
        const QRect shownInk = pdf_probe::inkBounds(preview.fullPage());
        QVERIFY2(qAbs(printedInk.left() - 57) <= 2, qPrintable(QString::number(printedInk.left())));
        QVERIFY2(qAbs(printedInk.top() - shownInk.top()) <= 2,
                 qPrintable(QStringLiteral("%1 %2").arg(printedInk.top()).arg(shownInk.top())));
        QVERIFY(qAbs(printedInk.bottom() - shownInk.bottom()) <= 2);
    }

    // Margins wider than the paper (another paper chosen after them) print nothing, and say so.
    void marginsWithoutRoomForTextAreRefused()
    {
        settings.setMarginsCm(15.0f, 15.0f, 1.5f, 1.5f);
        const int before = printer.jobsStarted();
        const print::PrintResult result = print::PrintPageRange(printer, settings, text.document(), 1, 1);
        QVERIFY(!result.ok);
        QVERIFY(!result.message.isEmpty());
        QCOMPARE(jobsSince(before), 0);
        QString error;
        QVERIFY(!print::writePdf(text.document(), settings, dir.filePath(QStringLiteral("none.pdf")), &error));
        QCOMPARE(error, result.message);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("none.pdf"))));
        print::Paginator noRoom(text.document());
        noRoom.setGeometry(print::documentPaperGeometry(settings));
        QCOMPARE(noRoom.pageCount(), 1);
    }

    void copies_data()
    {
        QTest::addColumn<bool>("sequential");
        QTest::addColumn<QString>("copies");
        QTest::addColumn<QList<QList<int>>>("jobs");   // pages of each job, in order
        QTest::newRow("sequential, 3 copies of pages 2-4")
            << true << QStringLiteral("3") << QList<QList<int>>{{2, 2, 2}, {3, 3, 3}, {4, 4, 4}};
        QTest::newRow("in sets, 3 copies of pages 2-4")
            << false << QStringLiteral("3") << QList<QList<int>>{{2, 3, 4}, {2, 3, 4}, {2, 3, 4}};
        QTest::newRow("2.5 copies are 2") << false << QStringLiteral("2.5") << QList<QList<int>>{{2, 3, 4}, {2, 3, 4}};
    }
    // PDF output cannot repeat pages by itself, so every copy is a page of the file.
    void copies()
    {
        QFETCH(bool, sequential);
        QFETCH(QString, copies);
        QFETCH(QList<QList<int>>, jobs);
        print::Paginator pages(text.document());
        print::FrmPrintDoc dialog(text, printer, settings, prompter);
        dialog.findChild<QRadioButton*>(QStringLiteral("str"))->click();
        dialog.findChild<QLineEdit*>(QStringLiteral("strfrom"))->setText(QStringLiteral("2"));
        dialog.findChild<QLineEdit*>(QStringLiteral("strto"))->setText(QStringLiteral("4"));
        dialog.findChild<QLineEdit*>(QStringLiteral("NumCopy"))->setText(copies);
        dialog.findChild<QRadioButton*>(sequential ? "Option1" : "Option2")->click();
        const int before = printer.jobsStarted();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        QCOMPARE(jobsSince(before), jobs.size());
        for (int j = 0; j < jobs.size(); ++j) {
            const QString file = job(before + j + 1);
            QCOMPARE(pdf_probe::pageCount(file), jobs.at(j).size());
            for (int i = 0; i < jobs.at(j).size(); ++i) {
                const QString marker = markerAt(text.document(), pages.firstCharacterOfPage(jobs.at(j).at(i)));
                QVERIFY2(pdf_probe::pageText(file, i + 1).contains(marker), qPrintable(marker));
            }
        }
    }

    void noCopiesIsRefused_data()
    {
        QTest::addColumn<QString>("copies");
        QTest::newRow("zero") << QStringLiteral("0");
        QTest::newRow("negative") << QStringLiteral("-2");
        QTest::newRow("no number") << QStringLiteral("abc");
        QTest::newRow("rounds to none") << QStringLiteral("0.4");
    }
    void noCopiesIsRefused()
    {
        QFETCH(QString, copies);
        prompter = platform::ScriptedPrompter();
        print::FrmPrintDoc dialog(text, printer, settings, prompter);
        dialog.findChild<QLineEdit*>(QStringLiteral("NumCopy"))->setText(copies);
        const int before = printer.jobsStarted();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        QCOMPARE(jobsSince(before), 0);
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Не са посочени копия за печат.")});
        QCOMPARE(prompter.shown.first().icon, platform::Icon::Critical);
    }

    void wholeDocumentPrintsEveryPage()
    {
        print::FrmPrintDoc dialog(text, printer, settings, prompter);
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("total"))->isChecked());
        QTRY_VERIFY(dialog.docPageCount() > 0);
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("strto"))->text(),
                 QString::number(dialog.docPageCount()));
        dialog.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        const QString file = printer.lastOutputFile();
        QCOMPARE(pdf_probe::pageCount(file), dialog.docPageCount());
        QVERIFY(pdf_probe::pageText(file, dialog.docPageCount()).contains(QStringLiteral("Абзац 300")));
    }

    // The dialog opens before the pages are counted: the range's end reads "…" and is
    // filled in when the count comes, unless the user typed one; with the count the
    // preview has in hand it is filled at once, and "Печат" prints those pages.
    void theRangeIsFilledWhenTheCountComes()
    {
        const auto toBox = [](print::FrmPrintDoc& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("strto")); };
        {
            print::FrmPrintDoc dialog(text, printer, settings, prompter);
            QCOMPARE(dialog.docPageCount(), 0);
            QCOMPARE(toBox(dialog)->text(), QString());
            QCOMPARE(toBox(dialog)->placeholderText(), QStringLiteral("…"));
            QTRY_VERIFY(dialog.docPageCount() > 1);
            QCOMPARE(toBox(dialog)->text(), QString::number(dialog.docPageCount()));
            QCOMPARE(toBox(dialog)->placeholderText(), QString());
        }
        {
            print::FrmPrintDoc dialog(text, printer, settings, prompter);
            dialog.findChild<QRadioButton*>(QStringLiteral("str"))->click();
            toBox(dialog)->setText(QStringLiteral("2"));
            QTRY_VERIFY(dialog.docPageCount() > 1);
            QCOMPARE(toBox(dialog)->text(), QStringLiteral("2"));
        }
        print::PaginationWorker pages(text.document());
        const int counted = pages.pageCount(print::currentGeometry(printer, settings));
        print::FrmPrintDoc dialog(text, printer, settings, prompter, nullptr, &pages);
        QCOMPARE(dialog.docPageCount(), counted);
        QCOMPARE(toBox(dialog)->text(), QString::number(counted));
        const int before = printer.jobsStarted();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        QCOMPARE(jobsSince(before), counted);
        QCOMPARE(pdf_probe::pageCount(job(before + counted)), 1);
        QVERIFY(pdf_probe::pageText(job(before + counted), 1).contains(QStringLiteral("Абзац 300")));
    }

    // The range is put right once a box is left, never while the user types: "12" typed
    // into "до:" after "от: 5" once became "52".
    void pageBoxesArePutRightWhenLeft_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("fromLeft");   // the boxes once the user has left them
        QTest::addColumn<QString>("toLeft");
        QTest::newRow("12 after 5 stays 12") << "5" << "12" << "5" << "12";
        QTest::newRow("no page 0") << "0" << "4" << "1" << "4";
        QTest::newRow("last before first") << "3" << "2" << "3" << "3";
    }
    void pageBoxesArePutRightWhenLeft()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, fromLeft);
        QFETCH(QString, toLeft);
        print::FrmPrintDoc dialog(text, printer, settings, prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.findChild<QRadioButton*>(QStringLiteral("str"))->click();
        auto* fromBox = dialog.findChild<QLineEdit*>(QStringLiteral("strfrom"));
        auto* toBox = dialog.findChild<QLineEdit*>(QStringLiteral("strto"));
        const auto retype = [](QLineEdit* box, const QString& typed) {
            box->setFocus();
            QTRY_VERIFY(box->hasFocus());
            box->selectAll();
            for (const QChar digit : typed) {
                QTest::keyClick(box, digit.toLatin1());
                QVERIFY2(typed.startsWith(box->text()), qPrintable(box->text()));   // as typed so far
            }
            QTest::keyClick(box, Qt::Key_Tab);   // on to the next box
            QTRY_VERIFY(!box->hasFocus());
        };
        retype(fromBox, from);
        retype(toBox, to);
        QCOMPARE(fromBox->text(), fromLeft);
        QCOMPARE(toBox->text(), toLeft);
        QCOMPARE(dialog.fromPage(), fromLeft.toInt());
        QCOMPARE(dialog.toPage(), toLeft.toInt());
    }

    // "Печат" pressed while the caret is still in "до:" prints the range put right.
    void printStraightFromTheBoxPutsTheRangeRight()
    {
        print::FrmPrintDoc dialog(text, printer, settings, prompter);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.findChild<QRadioButton*>(QStringLiteral("str"))->click();
        auto* fromBox = dialog.findChild<QLineEdit*>(QStringLiteral("strfrom"));
        auto* toBox = dialog.findChild<QLineEdit*>(QStringLiteral("strto"));
        fromBox->setFocus();
        fromBox->selectAll();
        QTest::keyClick(fromBox, '3');
        toBox->setFocus();
        QTRY_VERIFY(toBox->hasFocus());
        toBox->selectAll();
        QTest::keyClick(toBox, '2');
        QCOMPARE(toBox->text(), QStringLiteral("2"));
        const int before = printer.jobsStarted();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        QCOMPARE(dialog.toPage(), 3);
        QCOMPARE(jobsSince(before), 1);
        QCOMPARE(pdf_probe::pageCount(job(before + 1)), 1);
        const QString marker = markerAt(text.document(), print::Paginator(text.document()).firstCharacterOfPage(3));
        QVERIFY(pdf_probe::pageText(job(before + 1), 1).contains(marker));
    }

    void selectionPrintsOnlyTheSelection()
    {
        // A picture in the selection prints too.
        QTextCursor picture(text.document().findBlockByNumber(10));
        QImage image(120, 80, QImage::Format_RGB32);
        image.fill(Qt::black);
        text.document().addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("black.png")), image);
        QTextImageFormat format;
        format.setName(QStringLiteral("black.png"));
        picture.insertImage(format);
        QTextCursor cursor(text.document().findBlockByNumber(9));
        cursor.setPosition(text.document().findBlockByNumber(11).position() + 9, QTextCursor::KeepAnchor);
        text.setCursor(cursor);
        print::FrmPrintDoc dialog(text, printer, settings, prompter);
        QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("mark"))->isChecked());
        const int before = printer.jobsStarted();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        QCOMPARE(jobsSince(before), 1);
        const QString printed = pdf_probe::pageText(printer.lastOutputFile(), 1);
        QCOMPARE(pdf_probe::pageCount(printer.lastOutputFile()), 1);
        QVERIFY(printed.contains(QStringLiteral("Абзац 010")));
        QVERIFY(printed.contains(QStringLiteral("Абзац 012")));
        QVERIFY(!printed.contains(QStringLiteral("Абзац 009")));
        QVERIFY(!printed.contains(QStringLiteral("Абзац 013")));
        const QRect ink = pdf_probe::inkBounds(pdf_probe::pageImage(printer.lastOutputFile(), 1, 96));
        QVERIFY2(ink.height() >= 80, qPrintable(QString::number(ink.height())));
        text.setCursor(QTextCursor(&text.document()));
        text.document().undo();
    }

    // With no printer the user names a PDF file; every job of the command lands in it.
    void noPrinterWritesTheChosenPdf()
    {
        if (printer.hasInstalledPrinter())
            QSKIP("a printer is installed here");
        printer.setPdfOutput(QString());
        prompter = platform::ScriptedPrompter();
        const QString chosen = dir.filePath(QStringLiteral("Мой документ.pdf"));
        prompter.fileNames.enqueue(chosen);
        print::FrmPrintDoc dialog(text, printer, settings, prompter);
        dialog.findChild<QLineEdit*>(QStringLiteral("NumCopy"))->setText(QStringLiteral("2"));
        dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        QCOMPARE(prompter.fileRequests.size(), 1);
        QCOMPARE(pdf_probe::pageCount(chosen), 2 * dialog.docPageCount());
        QCOMPARE(prompter.shown.size(), 1);
        QVERIFY(prompter.shown.first().text.contains(QStringLiteral("Мой документ.pdf")));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Мой документ.pdf")});

        // Cancelling the file dialog prints nothing and says nothing.
        prompter.shown.clear();
        print::FrmPrintDoc again(text, printer, settings, prompter);
        again.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        QVERIFY(prompter.shown.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 1);
    }

    // Regression: the old file was removed before the new one was in place, so a print
    // into it that failed lost it.
    void printingOverAFileReplacesItWholeOrNotAtAll_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("nothing goes wrong") << "";
        QTest::newRow("the pages outgrow what may be written") << "size limit";
        QTest::newRow("the folder is read-only") << "read-only folder";
        QTest::newRow("the margins leave no room") << "margins";
    }
    void printingOverAFileReplacesItWholeOrNotAtAll()
    {
        QFETCH(QString, fault);
        if (printer.hasInstalledPrinter())
            QSKIP("a printer is installed here");
        if (fault == QLatin1String("read-only folder") && geteuid() == 0)
            QSKIP("running as root: a read-only folder does not stop root from writing");
        printer.setPdfOutput(QString());
        const QString chosen = dir.filePath(QStringLiteral("Отчет.pdf"));
        const QByteArray old = "%PDF-1.4 the report printed last week";
        QVERIFY(test_files::writeFile(chosen, old));
        if (fault == QLatin1String("margins"))
            settings.setMarginsCm(15.0f, 15.0f, 1.5f, 1.5f);
        prompter = platform::ScriptedPrompter();
        prompter.fileNames.enqueue(chosen);
        print::FrmPrintDoc dialog(text, printer, settings, prompter);
        {
            std::optional<FileSizeLimit> limit;
            if (fault == QLatin1String("size limit"))
                limit.emplace(4 * 1024);   // the pages take about 15 KB
            if (fault == QLatin1String("read-only folder"))
                QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
            dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
            QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Отчет.pdf")});
        if (fault.isEmpty()) {
            QVERIFY(prompter.shown.first().text.contains(QStringLiteral("Отчет.pdf")));
            QCOMPARE(pdf_probe::pageCount(chosen), dialog.docPageCount());
            return;
        }
        QCOMPARE(test_files::readFile(chosen), old);
        QCOMPARE(prompter.shown.first().icon, platform::Icon::Exclamation);
    }

    void unwritablePdfIsReported()
    {
        printer.setPdfOutput(QStringLiteral("/nonexistent-folder/job-%1.pdf"));
        prompter = platform::ScriptedPrompter();
        print::FrmPrintDoc dialog(text, printer, settings, prompter);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        QCOMPARE(prompter.shown.size(), 1);
        QVERIFY(prompter.shown.first().text.contains(QStringLiteral("не може да бъде записан")));
        QString error;
        QVERIFY(!print::writePdf(text.document(), settings, QStringLiteral("/nonexistent-folder/x.pdf"), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestPrintEngine)
#include "tst_print_engine.moc"
