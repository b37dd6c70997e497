// The main window's additions for today's writers, through its real menus and the
// real files: the spelling switch, "Експорт в PDF…" read back with poppler, the
// recent documents in the "Документ" menu, and files dropped on the window.
#include "app/frm_edit.h"
#include "app/recent_files_menu.h"
#include "document/document_commands.h"
#include "document/document_state.h"
#include "document/recent_files.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "print/paginator.h"
#include "print/pdf_export_command.h"
#include "spelling/spelling_controller.h"
#include "../platform/document_probe.h"
#include "../print/pdf_probe.h"
#include "isolated_settings.h"
#include "session_window.h"
#include "test_files.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace penmark;
using platform::Answer;

namespace {

QString dataFile(const QString& name)
{
    return QStringLiteral(PENMARK_TEST_DATA "/") + name;
}

// A drop as a file manager or another program makes it, delivered to target.
void dropOn(QWidget* target, QMimeData* data, QPoint at)
{
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    QCoreApplication::processEvents();
}

QMimeData* filesDragged(const QString& path)
{
    auto* data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    data->setText(path);
    return data;
}

} // namespace

class TestFrmEditWritingAids : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        test_settings::isolate();
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(folder.isValid());
    }
    void init()
    {
        QSettings().clear();
        prompter = std::make_unique<platform::ScriptedPrompter>();
        openWindow();
    }
    void cleanup()
    {
        window.reset();
        prompter.reset();
    }

    void theSpellingItemSwitchesCheckingForThisAndLaterRuns()
    {
        QAction* item = window->action(app::Command::Spelling);
        QVERIFY(item->isCheckable());
        QVERIFY(item->isChecked());
        QVERIFY(window->spelling().isEnabled());
        item->trigger();
        QVERIFY(!window->spelling().isEnabled());
        openWindow();
        QVERIFY(!window->action(app::Command::Spelling)->isChecked());
        QVERIFY(!window->spelling().isEnabled());
    }

    void exportWritesThePagesOfThePreviewUnderTheProposedName()
    {
        QVERIFY(window->documentCommands().openFile(copyOf(QStringLiteral("rtf/libreoffice-features.rtf"))));
        const QString proposed = folder.filePath(QStringLiteral("libreoffice-features.pdf"));
        prompter->fileNames.enqueue(proposed);
        window->action(app::Command::ExportPdf)->trigger();
        QCOMPARE(prompter->fileRequests.last().fileName, proposed);
        QCOMPARE(prompter->fileRequests.last().title, print::exportPdfTitle());
        QVERIFY(prompter->shown.isEmpty());
        if (!pdf_probe::available())
            QSKIP("poppler-utils is not installed");
        QCOMPARE(pdf_probe::pageCount(proposed), print::Paginator(*window->text()->document()).pageCount());
        const QString firstWords = window->text()->text().section(QLatin1Char('\n'), 0, 0).simplified().left(20);
        QVERIFY2(pdf_probe::pageText(proposed, 1).simplified().contains(firstWords), qPrintable(firstWords));
        QVERIFY(!window->documentState().isModified());
    }

    void anUnnamedDocumentProposesNonameAndAnExistingFileIsAskedAbout()
    {
        QCOMPARE(print::pdfProposal(QString()), QStringLiteral("Noname.pdf"));
        QCOMPARE(print::pdfProposal(QStringLiteral("/a/b/Писмо.v2.rtf")), QStringLiteral("/a/b/Писмо.v2.pdf"));
        const QString existing = folder.filePath(QStringLiteral("kept.pdf"));
        QVERIFY(test_files::writeFile(existing, "old"));
        window->text()->setText(QStringLiteral("Нов текст"));
        prompter->fileNames.enqueue(existing);
        prompter->answers.enqueue(Answer::Cancel);
        window->action(app::Command::ExportPdf)->trigger();
        QCOMPARE(prompter->shown.size(), 1);
        QCOMPARE(prompter->shown.first().text, document::overwriteQuestion(existing));
        QCOMPARE(test_files::readFile(existing), QByteArray("old"));
    }

    void aPdfThatCannotBeWrittenIsReportedAndNothingIsLeft()
    {
        window->text()->setText(QStringLiteral("Текст"));
        const QString blocked = folder.filePath(QStringLiteral("not-a-folder"));
        QVERIFY(test_files::writeFile(blocked, "file"));
        prompter->fileNames.enqueue(blocked + QStringLiteral("/out.pdf"));
        window->action(app::Command::ExportPdf)->trigger();
        QCOMPARE(prompter->shown.size(), 1);
        QCOMPARE(prompter->shown.first().icon, platform::Icon::Critical);
        QVERIFY(prompter->shown.first().text.contains(QStringLiteral("out.pdf")));
        QCOMPARE(test_files::readFile(blocked), QByteArray("file"));
    }

    void openedAndSavedFilesAreListedNewestFirstAcrossRuns()
    {
        const QString first = copyOf(QStringLiteral("rtf/abiword-features.rtf"));
        const QString second = copyOf(QStringLiteral("text/text-utf8.txt"));
        openThroughTheMenu(first);
        openThroughTheMenu(second);
        const QString saved = folder.filePath(QStringLiteral("saved-as.rtf"));
        QFile::remove(saved);
        prompter->fileNames.enqueue(saved);
        window->action(app::Command::SaveAs)->trigger();
        QCOMPARE(recentCaptions(), (QStringList{"&1 " + saved, "&2 " + second, "&3 " + first}));
        openThroughTheMenu(first);
        QCOMPARE(recentCaptions(), (QStringList{"&1 " + first, "&2 " + saved, "&3 " + second}));
        openWindow();   // the next run
        QCOMPARE(recentCaptions(), (QStringList{"&1 " + first, "&2 " + saved, "&3 " + second}));
        for (const app::CommandRow& row : app::CommandTable::commands())   // made by the list, not the window
            QVERIFY(!window->recentFilesMenu().entries().contains(window->action(row.command)));
        QCOMPARE(window->recentFilesMenu().entries().at(1)->shortcut(), QKeySequence(Qt::ALT | Qt::Key_2));
    }

    void theListKeepsTheLastEight()
    {
        QStringList opened;
        for (int index = 0; index < 9; ++index) {
            opened.prepend(folder.filePath(QStringLiteral("doc%1.txt").arg(index)));
            QVERIFY(test_files::writeFile(opened.first(), "текст"));
            QVERIFY(window->documentCommands().openFile(opened.first()));
        }
        QCOMPARE(document::RecentFiles::files(), opened.mid(0, 8));
        QCOMPARE(window->recentFilesMenu().entries().size(), 8);
    }

    void choosingARecentFileAsksTheSaveQuestionFirst()
    {
        const QString file = copyOf(QStringLiteral("text/text-utf8.txt"));
        document::RecentFiles::add(file);
        openWindow();
        window->text()->setText(QStringLiteral("незаписана работа"));
        prompter->answers.enqueue(Answer::Cancel);
        window->recentFilesMenu().entries().first()->trigger();
        QCOMPARE(prompter->shown.last().text, document::saveQuestion());
        QCOMPARE(window->text()->text(), QStringLiteral("незаписана работа"));

        prompter->answers.enqueue(Answer::Discard);
        QTest::keyClick(window.get(), Qt::Key_1, Qt::AltModifier);
        QCOMPARE(window->documentState().fileName(), file);
        QCOMPARE(window->windowTitle(), file);
    }

    // Each of Alt+1 … Alt+8 opens its entry, typed where the user types: in the text.
    void eachAltDigitOpensItsEntryFromTheText_data()
    {
        QTest::addColumn<int>("entry");
        for (int entry = 1; entry <= 8; ++entry)
            QTest::addRow("Alt+%d", entry) << entry;
    }
    void eachAltDigitOpensItsEntryFromTheText()
    {
        QFETCH(int, entry);
        for (int index = 0; index < 8; ++index) {
            const QString path = folder.filePath(QStringLiteral("alt%1.txt").arg(index));
            QVERIFY(test_files::writeFile(path, "текст"));
            document::RecentFiles::add(path);
        }
        openWindow();
        const QString wanted = document::RecentFiles::files().at(entry - 1);
        window->text()->setFocus();
        QTest::keyClick(window->text(), Qt::Key(Qt::Key_0 + entry), Qt::AltModifier);
        QCOMPARE(window->documentState().fileName(), wanted);
        QCOMPARE(window->windowTitle(), wanted);
    }

    void aRecentFileThatHasGoneIsReportedAndLeavesTheList()
    {
        const QString kept = copyOf(QStringLiteral("text/text-utf8.txt"));
        const QString gone = folder.filePath(QStringLiteral("gone.rtf"));
        document::RecentFiles::add(kept);
        document::RecentFiles::add(gone);
        openWindow();
        window->text()->setText(QStringLiteral("работа"));
        window->recentFilesMenu().entries().first()->trigger();
        QCOMPARE(prompter->shown.size(), 1);
        QVERIFY(prompter->shown.first().text.contains(gone));
        QCOMPARE(document::RecentFiles::files(), QStringList{kept});
        QCOMPARE(recentCaptions(), QStringList{"&1 " + kept});
        QCOMPARE(window->text()->text(), QStringLiteral("работа"));
    }

    void aDocumentDroppedOnTheWindowOpensAfterTheSaveQuestion_data()
    {
        QTest::addColumn<bool>("onTheText");
        QTest::newRow("on the text") << true;
        QTest::newRow("on the ruler") << false;
    }
    void aDocumentDroppedOnTheWindowOpensAfterTheSaveQuestion()
    {
        QFETCH(bool, onTheText);
        const QString file = copyOf(QStringLiteral("rtf/abiword-features.rtf"));
        window->text()->setText(QStringLiteral("работа"));
        prompter->answers.enqueue(Answer::Discard);
        std::unique_ptr<QMimeData> data(filesDragged(file));
        dropOn(onTheText ? window->text()->viewport() : window->rulerCont(), data.get(), QPoint(10, 10));
        QCOMPARE(prompter->shown.size(), 1);
        QCOMPARE(prompter->shown.first().text, document::saveQuestion());
        QCOMPARE(window->documentState().fileName(), file);
        QVERIFY(!window->documentState().isModified());
    }

    void aPictureDroppedOnTheTextGoesWhereItFalls()
    {
        platform::RichTextBox& text = *window->text();
        text.setText(QStringLiteral("първи ред\nвтори ред"));
        QTextCursor second = text.document()->find(QStringLiteral("втори"));
        second.setPosition(second.selectionStart());
        const QPoint at = text.cursorRect(second).center() - QPoint(2, 0);
        std::unique_ptr<QMimeData> data(filesDragged(dataFile(QStringLiteral("rtf/pic.png"))));
        dropOn(text.viewport(), data.get(), at);
        QCOMPARE(probe::pictures(*text.document()).size(), 1);
        QCOMPARE(text.text(), QStringLiteral("първи ред\n\uFFFCвтори ред"));
        text.undo();
        QCOMPARE(text.text(), QStringLiteral("първи ред\nвтори ред"));
    }

    void aFileThatIsNoPictureIsReported()
    {
        const QString fake = folder.filePath(QStringLiteral("broken.png"));
        QVERIFY(test_files::writeFile(fake, "not a picture"));
        window->text()->setText(QStringLiteral("текст"));
        std::unique_ptr<QMimeData> data(filesDragged(fake));
        dropOn(window->text()->viewport(), data.get(), QPoint(5, 5));
        QCOMPARE(prompter->shown.size(), 1);
        QVERIFY(prompter->shown.first().text.contains(fake));
        QCOMPARE(window->text()->text(), QStringLiteral("текст"));
    }

    void richTextDraggedFromAnotherProgramGoesInAsAPaste()
    {
        const QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 \\b heavy\\b0  and \\i slanted\\i0  }";
        const auto fromOtherProgram = [&rtf] {
            auto* data = new QMimeData;
            data->setData(QStringLiteral("text/rtf"), rtf);
            data->setText(QStringLiteral("heavy and slanted"));
            return data;
        };
        platform::RichTextBox& text = *window->text();
        text.setText(QStringLiteral("едно две"));
        QTextCursor at = text.document()->find(QStringLiteral("две"));
        at.setPosition(at.selectionStart());
        const int dropPosition = at.position();
        std::unique_ptr<QMimeData> dragged(fromOtherProgram());
        dropOn(text.viewport(), dragged.get(), text.cursorRect(at).center() - QPoint(2, 0));
        QCOMPARE(text.text(), QStringLiteral("едно heavy and slanted две"));
        QVERIFY(probe::formatOf(*text.document(), QStringLiteral("heavy")).fontWeight() >= QFont::Bold);
        const QByteArray dropped = text.textRtf();

        text.undo();
        QCOMPARE(text.text(), QStringLiteral("едно две"));
        QApplication::clipboard()->setMimeData(fromOtherProgram());
        text.setSelStart(dropPosition);
        window->action(app::Command::Paste)->trigger();
        QCOMPARE(text.textRtf(), dropped);
    }

private:
    void openWindow()
    {
        window.reset();
        window.open(*prompter);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    QString copyOf(const QString& name)
    {
        const QString copy = folder.filePath(QFileInfo(name).fileName());
        QFile::remove(copy);
        if (!QFile::copy(dataFile(name), copy))
            qFatal("cannot copy %s", qPrintable(name));
        return copy;
    }
    void openThroughTheMenu(const QString& path)
    {
        prompter->fileNames.enqueue(path);
        window->action(app::Command::Open)->trigger();
        QCOMPARE(window->documentState().fileName(), path);
    }
    QStringList recentCaptions() const
    {
        QStringList captions;
        for (const QAction* entry : window->recentFilesMenu().entries())
            captions.append(entry->text());
        return captions;
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::ScriptedPrompter> prompter;
    SessionWindow window;
};

QTEST_MAIN(TestFrmEditWritingAids)
#include "tst_frm_edit_writing_aids.moc"
