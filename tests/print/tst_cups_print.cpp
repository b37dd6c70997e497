// Printing through a real CUPS queue. tests/print/test_cups_print.sh starts a private
// cupsd with a cups-pdf queue and runs this with PENMARK_CUPS_QUEUE (the queue) and
// PENMARK_CUPS_OUT (where cups-pdf leaves the jobs); without them it is skipped.
#include "pdf_probe.h"
#include "../search/dialog_driver.h"

#include "app/frm_edit.h"
#include "app/session.h"
#include "document/document_commands.h"

#include "layout/dlg_page_setup.h"
#include "layout/page_settings.h"
#include "platform/printer.h"
#include "platform/document_editor.h"
#include "platform/prompter.h"
#include "print/frm_print_doc.h"
#include "print/pagination_worker.h"
#include "print/paginator.h"
#include "print/print_engine.h"
#include "print/preview_renderer.h"

#include "isolated_settings.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace penmark;

class TestCupsPrint : public QObject {
    Q_OBJECT

    QDir out;
    platform::DocumentEditor text;
    platform::DialogPrompter dialogs;
    app::Session session{dialogs};   // one for the whole run, as the program has
    platform::Printer& printer = session.printer();
    layout::PageSettings& settings = session.pageSettings();

    // The jobs cups-pdf has finished, oldest first, once `count` of them are there.
    QStringList arrived(int count)
    {
        QElapsedTimer timer;
        timer.start();
        QStringList files;
        while (timer.elapsed() < 30000) {
            files = out.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed);
            if (files.size() >= count) {
                QTest::qWait(500);   // let the last one be written out
                break;
            }
            QTest::qWait(200);
        }
        for (QString& file : files)
            file = out.filePath(file);
        return files;
    }

    // The filters on the way to cups-pdf lose the text's encoding, so pages are told apart
    // by their pictures: the document's page whose rows of ink match the printed page best.
    int whichPage(const QString& job, int pageInJob)
    {
        print::PaginationWorker pages(text.document());
        print::PreviewRenderer preview(pages, printer, settings, 72);
        const int count = pages.pageCount(preview.renewGeometry());
        const QList<bool> printed = pdf_probe::inkedRows(pdf_probe::pageImage(job, pageInJob, 72));
        int best = 0;
        double bestScore = 2;
        for (int page = 1; page <= count; ++page) {
            preview.FormPreviewPage(page);
            const QList<bool> shown = pdf_probe::inkedRows(preview.fullPage());
            double score = 0;
            const int rows = std::min(shown.size(), printed.size());
            for (int y = 0; y < rows; ++y)
                score += shown.at(y) != printed.at(y) ? 1 : 0;
            score /= std::max(1, rows);
            if (score < bestScore) {
                bestScore = score;
                best = page;
            }
        }
        return bestScore < 0.1 ? best : 0;
    }

    void clearOut()
    {
        for (const QString& file : out.entryList(QDir::Files))
            out.remove(file);
    }

private slots:
    void initTestCase()
    {
        penmark::test_settings::isolate();
        const QString queue = qEnvironmentVariable("PENMARK_CUPS_QUEUE");
        if (queue.isEmpty())
            QSKIP("run by test_cups_print.sh with a CUPS queue");
        out.setPath(qEnvironmentVariable("PENMARK_CUPS_OUT"));
        QVERIFY(out.exists());
        QVERIFY2(printer.selectPrinter(queue), qPrintable(queue));
        settings.orientation = platform::Orientation::Portrait;
        // Lines of uneven sizes, so that every page has rows of ink of its own.
        QTextCursor cursor(&text.document());
        for (int i = 1; i <= 200; ++i) {
            QTextCharFormat format;
            format.setFontPointSize(10 + (i * i % 7) * 3);
            cursor.insertText(QStringLiteral("Абзац %1 – текст за печат.").arg(i, 3, 10, QLatin1Char('0')), format);
            if (i < 200)
                cursor.insertBlock();
        }
    }

    void oneJobWithTheAskedPages()
    {
        clearOut();
        const print::PrintResult result = print::PrintPageRange(printer, settings, text.document(), 2, 3);
        QVERIFY2(result.ok, qPrintable(result.message));
        const QStringList jobs = arrived(1);
        QCOMPARE(jobs.size(), 1);
        QCOMPARE(pdf_probe::pageCount(jobs.first()), 2);
        QCOMPARE(whichPage(jobs.first(), 1), 2);
        QCOMPARE(whichPage(jobs.first(), 2), 3);
    }

    // Jobs went out untitled; the queue shows the name of the document printed.
    void theJobIsNamedAfterTheDocument()
    {
        clearOut();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Annual report.rtf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi Annual report\\par}");
        file.close();
        app::FrmEdit window(session);
        QVERIFY(window.documentCommands().openFile(path));
        auto run = testing::whenDialogOpens([](QDialog* dialog) { testing::click(dialog, "cmdPrint"); });
        window.action(app::Command::Print)->trigger();
        QVERIFY(run->opened && !run->leftOpen);
        const QStringList jobs = arrived(1);
        QCOMPARE(jobs.size(), 1);
        QVERIFY2(QFileInfo(jobs.first()).fileName().contains(QStringLiteral("Annual_report")), qPrintable(jobs.first()));
    }

    // "Принтер" in the page setup lists the installed queues, the default first, and the
    // one chosen there prints the next job.
    void thePrinterIsChosenInThePageSetup()
    {
        const QString queue = qEnvironmentVariable("PENMARK_CUPS_QUEUE");
        const QString other = qEnvironmentVariable("PENMARK_CUPS_OTHER");
        const auto choose = [this](const QString& name, QStringList* listed) {
            layout::DlgPageSetup setup(settings, printer, dialogs, nullptr, [] {});
            setup.setAttribute(Qt::WA_DeleteOnClose, false);
            setup.show();
            auto run = testing::whenDialogOpens([&](QDialog* dialog) {
                auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
                for (int i = 0; i < printers->count(); ++i)
                    *listed << printers->itemText(i);
                printers->setCurrentIndex(printers->findText(name));
                testing::click(dialog, "cmdOK");
            });
            testing::click(&setup, "cmdPrinter");
            QVERIFY(run->opened && !run->leftOpen);
        };
        QStringList listed;
        choose(other, &listed);
        QCOMPARE(listed.size(), 2);
        QCOMPARE(listed.first(), queue);   // the default queue
        QVERIFY(listed.contains(other));
        QCOMPARE(printer.printerName(), other);

        listed.clear();
        choose(queue, &listed);
        QCOMPARE(printer.printerName(), queue);
        clearOut();
        QVERIFY(print::PrintPageRange(printer, settings, text.document(), 1, 1).ok);
        QCOMPARE(arrived(1).size(), 1);
    }

    void setsModeSendsOneJobPerCopy()
    {
        clearOut();
        print::FrmPrintDoc dialog(text, printer, settings, dialogs);
        dialog.findChild<QRadioButton*>(QStringLiteral("str"))->click();
        dialog.findChild<QLineEdit*>(QStringLiteral("strfrom"))->setText(QStringLiteral("1"));
        dialog.findChild<QLineEdit*>(QStringLiteral("strto"))->setText(QStringLiteral("2"));
        dialog.findChild<QLineEdit*>(QStringLiteral("NumCopy"))->setText(QStringLiteral("2"));
        dialog.findChild<QRadioButton*>(QStringLiteral("Option2"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
        const QStringList jobs = arrived(2);
        QCOMPARE(jobs.size(), 2);
        for (const QString& job : jobs) {
            QCOMPARE(pdf_probe::pageCount(job), 2);
            QCOMPARE(whichPage(job, 1), 1);
            QCOMPARE(whichPage(job, 2), 2);
        }
    }
};

QTEST_MAIN(TestCupsPrint)
#include "tst_cups_print.moc"
