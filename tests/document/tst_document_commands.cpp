// New, open, save, save as and leaving, on a real main window and real files in a
// temporary folder; only the user's answers and chosen file names are scripted.
#include "test_files.h"
#include "frm_edit_document_window.h"
#include "app/application_setup.h"
#include "app/frm_edit.h"
#include "document/document_commands.h"
#include "editor/edit_commands.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"

#include "isolated_settings.h"
#include "session_window.h"
#include <QCloseEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

using namespace penmark;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

const QByteArray SmallRtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 Hello {\\b bold} world\\par}";

using TestWindow = FrmEditDocumentWindow;

using test_files::writeFile;
QByteArray readAll(const QString& path) { return test_files::readFile(path); }

} // namespace

class TestDocumentCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        penmark::test_settings::isolate();
        app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        previousFolder = QDir::currentPath();
    }

    void init()
    {
        QVERIFY(folder.emplace().isValid());
        QDir::setCurrent(folder->path());
        prompter.emplace();
        frm.open(*prompter);
        window = std::make_unique<TestWindow>(*frm);
        state = std::make_unique<document::DocumentState>(*frm->text()->document());
        commands = std::make_unique<document::DocumentCommands>(*window, *state, frm.session().pageSettings(),
                                                                frm.session().printer(), *prompter);
        state->reset();
    }

    void cleanup()
    {
        commands.reset();
        state.reset();
        window.reset();
        frm.reset();
        prompter.reset();
        QDir::setCurrent(previousFolder);
        folder.reset();
    }

    // Regression: the first edit after a reset used to be swallowed, and leaving lost it.
    void everyEditAfterAResetCounts_data()
    {
        QTest::addColumn<QString>("reset");
        QTest::newRow("start-up") << "start";
        QTest::newRow("save") << "save";
        QTest::newRow("open") << "open";
        QTest::newRow("new") << "new";
    }
    void everyEditAfterAResetCounts()
    {
        QFETCH(QString, reset);
        const QString path = folder->filePath(QStringLiteral("a.rtf"));
        QVERIFY(writeFile(path, SmallRtf));
        frm->text()->setText(QStringLiteral("draft"));
        if (reset == "save") {
            prompter->fileNames.enqueue(folder->filePath(QStringLiteral("saved.rtf")));
            QCOMPARE(commands->saveDocument(document::SaveMode::SaveAs), document::SaveOutcome::Saved);
        } else if (reset == "open") {
            prompter->answers.enqueue(Answer::Discard);
            prompter->fileNames.enqueue(path);
            commands->openDocument();
        } else if (reset == "new") {
            prompter->answers << Answer::Discard << Answer::Yes;
            commands->newDocument();
        } else {
            state->reset();
        }
        QVERIFY(!state->isModified());
        frm->text()->setFocus();
        QTest::keyClick(frm->text(), Qt::Key_X);
        QVERIFY(state->isModified());
    }

    // Saving over the file a document came from, when part of that file could not be
    // kept, first names what would be lost; the user saves elsewhere, as it is, or not at all.
    void savingOverTheOriginalNamesWhatWouldBeLost_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("originalKept");
        QTest::addColumn<bool>("copyWritten");
        QTest::newRow("Да: under another name") << Answer::Yes << true << true;
        QTest::newRow("Не: as it is") << Answer::No << false << false;
        QTest::newRow("Отказ") << Answer::Cancel << true << false;
    }
    void savingOverTheOriginalNamesWhatWouldBeLost()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, originalKept);
        QFETCH(bool, copyWritten);
        const QString path = folder->filePath(QStringLiteral("object.rtf"));
        const QString copy = folder->filePath(QStringLiteral("copy.rtf"));
        const QByteArray original = "{\\rtf1\\ansi Body {\\object\\objemb{\\*\\objdata 01050000}{\\result Shown}} end\\par}";
        QVERIFY(writeFile(path, original));
        QVERIFY(commands->openFile(path));
        prompter->answers.enqueue(answer);
        prompter->answers.enqueue(Answer::Ok);   // the overwrite question
        prompter->fileNames.enqueue(copy);
        commands->saveDocument(document::SaveMode::SaveCurrent);
        QVERIFY(!prompter->shown.isEmpty());
        const auto question = prompter->shown.first();
        QCOMPARE(question.buttons, Buttons::ElsewhereAsItIsCancel);
        QVERIFY(question.text.contains(QStringLiteral("вградени обекти")));
        QVERIFY(question.text.contains(path));
        QCOMPARE(readAll(path) == original, originalKept);
        QCOMPARE(QFile::exists(copy), copyWritten);
        if (answer == Answer::Cancel)
            return;
        // What could be lost is lost or left behind: the next save asks nothing of it.
        prompter->shown.clear();
        commands->saveDocument(document::SaveMode::SaveCurrent);
        QCOMPARE(prompter->texts(), QStringList{document::overwriteQuestion(copyWritten ? copy : path)});
    }

    // The headers and footers of every section are kept now: saving such a file over
    // itself asks only whether to overwrite it, and the file keeps them all.
    void savingSectionsOverTheOriginalLosesNothing()
    {
        const QString path = folder->filePath(QStringLiteral("sections.rtf"));
        QVERIFY(writeFile(path, readAll(QStringLiteral(PENMARK_TEST_DATA "/rtf/word-sections.rtf"))));
        QVERIFY(commands->openFile(path));
        prompter->answers.enqueue(Answer::Ok);   // the overwrite question
        commands->saveDocument(document::SaveMode::SaveCurrent);
        QCOMPARE(prompter->texts(), QStringList{document::overwriteQuestion(path)});
        const QByteArray saved = readAll(path);
        for (const char* part : {"HeadOne", "TitleHead", "TitleFoot", "FootAll", "HeadTwo"})
            QVERIFY2(saved.contains(part), part);
        QVERIFY(saved.indexOf("HeadTwo") > saved.indexOf("\\sect}"));
    }

    void aFormatChangeCounts()
    {
        frm->text()->setText(QStringLiteral("plain"));
        state->reset();
        frm->text()->selectAll();
        frm->text()->setSelBold(true);
        QVERIFY(state->isModified());
    }

    void loadAndNewLeaveNothingToUndo()
    {
        const QString path = folder->filePath(QStringLiteral("a.rtf"));
        QVERIFY(writeFile(path, SmallRtf));
        frm->text()->setText(QStringLiteral("draft"));
        prompter->answers.enqueue(Answer::Discard);
        prompter->fileNames.enqueue(path);
        commands->openDocument();
        QCOMPARE(frm->text()->text(), QStringLiteral("Hello bold world"));
        QVERIFY(!frm->text()->document()->isUndoAvailable());
        QVERIFY(!state->isModified());

        QTest::keyClicks(frm->text(), QStringLiteral("more"));
        prompter->answers << Answer::Discard << Answer::Yes;
        commands->newDocument();
        QCOMPARE(frm->text()->text(), QString());
        QVERIFY(!frm->text()->document()->isUndoAvailable());
        QVERIFY(!state->isModified());
    }

    void newAsksAndOnlyYesEmpties_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("yes") << Answer::Yes << true;
        QTest::newRow("no") << Answer::No << false;
    }
    void newAsksAndOnlyYesEmpties()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, emptied);
        frm->text()->setText(QStringLiteral("saved work"));
        state->markSaved();
        state->setFileName(QStringLiteral("/somewhere/letter.rtf"));
        frm->setWindowTitle(QStringLiteral("/somewhere/letter.rtf"));
        prompter->answers.enqueue(answer);
        commands->newDocument();
        QCOMPARE(prompter->texts(), QStringList{QStringLiteral("Нов документ?")});
        QCOMPARE(prompter->shown.first().buttons, Buttons::YesNo);
        QCOMPARE(frm->text()->text().isEmpty(), emptied);
        QCOMPARE(state->fileName(), emptied ? QStringLiteral("Noname.rtf") : QStringLiteral("/somewhere/letter.rtf"));
        QCOMPARE(frm->windowTitle(), emptied ? QStringLiteral("Редактор") : QStringLiteral("/somewhere/letter.rtf"));
        QCOMPARE(window->restarts, emptied ? 1 : 0);
    }

    // Regression: "Запис" after New wrote Noname.rtf into the working folder unasked.
    void saveAfterNewAsksWhereAndWritesNothingUnasked()
    {
        commands->newDocument();
        QTest::keyClicks(frm->text(), QStringLiteral("text"));
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveCurrent), document::SaveOutcome::Abandoned);
        QCOMPARE(prompter->fileRequests.size(), 1);
        QCOMPARE(prompter->fileRequests.first().fileName, QStringLiteral("Noname.rtf"));
        QVERIFY(!QFileInfo::exists(folder->filePath(QStringLiteral("Noname.rtf"))));
        QCOMPARE(frm->windowTitle(), QStringLiteral("Редактор"));
        QVERIFY(state->isModified());

        const QString chosen = folder->filePath(QStringLiteral("chosen.rtf"));
        prompter->fileNames.enqueue(chosen);
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveCurrent), document::SaveOutcome::Saved);
        QVERIFY(readAll(chosen).startsWith("{\\rtf"));
        QCOMPARE(frm->windowTitle(), chosen);
        QVERIFY(!state->isModified());
    }

    void overwriteQuestionNamesTheFileAndCancelWritesNothing()
    {
        const QString letter = folder->filePath(QStringLiteral("letter.rtf"));
        QVERIFY(writeFile(letter, "old"));
        state->setFileName(letter);
        QTest::keyClicks(frm->text(), QStringLiteral("new"));
        prompter->answers.enqueue(Answer::Cancel);
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveCurrent), document::SaveOutcome::Abandoned);
        QCOMPARE(prompter->texts(), QStringList{QStringLiteral("Файл ") + letter + QStringLiteral(" съществува.\nПрезапис ?")});
        QCOMPARE(prompter->shown.first().buttons, Buttons::OkCancelDefaultCancel);
        QCOMPARE(readAll(letter), QByteArray("old"));
        QVERIFY(state->isModified());

        prompter->answers.enqueue(Answer::Ok);
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveCurrent), document::SaveOutcome::Saved);
        QVERIFY(readAll(letter).startsWith("{\\rtf"));
        QVERIFY(prompter->fileRequests.isEmpty());
    }

    // Regression: with no name yet a plain save wrote under the empty name and saved nothing.
    void saveWithoutANameAsksForOneProposingNoname()
    {
        QTest::keyClicks(frm->text(), QStringLiteral("typed right after start"));
        const QString target = folder->filePath(QStringLiteral("first.rtf"));
        prompter->fileNames.enqueue(target);
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveCurrent), document::SaveOutcome::Saved);
        QCOMPARE(prompter->fileRequests.size(), 1);
        const platform::FileRequest& request = prompter->fileRequests.first();
        QCOMPARE(request.fileName, QStringLiteral("Noname.rtf"));
        QCOMPARE(request.filterIndex, 2);
        QCOMPARE(request.filter, document::documentFilter());
        QCOMPARE(state->fileName(), target);
        QCOMPARE(frm->windowTitle(), target);
        QVERIFY(readAll(target).startsWith("{\\rtf"));
    }

    void saveAsProposesTheCurrentName()
    {
        state->setFileName(QStringLiteral("/x/current.rtf"));
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveAs), document::SaveOutcome::Abandoned);
        QCOMPARE(prompter->fileRequests.first().fileName, QStringLiteral("/x/current.rtf"));
        QCOMPARE(state->fileName(), QStringLiteral("/x/current.rtf"));
    }

    // Regression: a cancelled "Запис като" of a new document took the name Noname.rtf,
    // and the next "Запис" wrote it into the working folder unasked.
    void cancelledSaveAsLeavesTheDocumentUnnamed()
    {
        QTest::keyClicks(frm->text(), QStringLiteral("work"));
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveAs), document::SaveOutcome::Abandoned);
        QCOMPARE(frm->windowTitle(), QStringLiteral("Penmark"));
        QVERIFY(state->isUnnamed());
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveCurrent), document::SaveOutcome::Abandoned);
        QCOMPARE(prompter->fileRequests.size(), 2);
        QCOMPARE(prompter->fileRequests.last().fileName, QStringLiteral("Noname.rtf"));
        QVERIFY(QDir(folder->path()).entryList(QDir::Files).isEmpty());
    }

    // The atomic save needs the folder; a writable file in a read-only folder
    // could not be saved at all. After asking, it is written in place.
    void fileInAReadOnlyFolderIsSavedInPlaceAfterAsking()
    {
        if (::geteuid() == 0)
            QSKIP("a folder is never read-only to root");
        const QString letter = folder->filePath(QStringLiteral("letter.rtf"));
        QVERIFY(writeFile(letter, "old"));
        QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner));
        state->setFileName(letter);
        QTest::keyClicks(frm->text(), QStringLiteral("new"));
        prompter->answers << Answer::Ok << Answer::Cancel;
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveCurrent), document::SaveOutcome::Failed);
        QCOMPARE(prompter->texts().value(1), document::inPlaceQuestion(letter));
        QCOMPARE(readAll(letter), QByteArray("old"));

        prompter->answers << Answer::Ok << Answer::Ok;
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveCurrent), document::SaveOutcome::Saved);
        QVERIFY(readAll(letter).contains("new"));
        QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void saveAsOntoAnotherExistingFileAsksAndOverwrites()
    {
        const QString other = folder->filePath(QStringLiteral("other.rtf"));
        QVERIFY(writeFile(other, "old"));
        QTest::keyClicks(frm->text(), QStringLiteral("replacement"));
        prompter->fileNames.enqueue(other);
        prompter->answers.enqueue(Answer::Ok);
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveAs), document::SaveOutcome::Saved);
        QCOMPARE(prompter->texts(), QStringList{document::overwriteQuestion(other)});
        QVERIFY(readAll(other).contains("replacement"));
        QCOMPARE(frm->windowTitle(), other);
    }

    void theNameDecidesPlainTextOrRtf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("Letter.TXT") << "Letter.TXT" << true;
        QTest::newRow("Notes.txt") << "Notes.txt" << true;
        QTest::newRow("A.TXT.rtf") << "A.TXT.rtf" << true;
        QTest::newRow("letter.rtf") << "letter.rtf" << false;
        QTest::newRow("notes.text") << "notes.text" << false;
    }
    void theNameDecidesPlainTextOrRtf()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        QCOMPARE(document::fileTypeForName(name), plain ? platform::FileType::PlainText : platform::FileType::Rtf);
        frm->text()->setText(QStringLiteral("Здравей"));
        const QString target = folder->filePath(name);
        prompter->fileNames.enqueue(target);
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveAs), document::SaveOutcome::Saved);
        const QByteArray written = readAll(target);
        QCOMPARE(written.startsWith("{\\rtf"), !plain);
        if (plain)
            QVERIFY(!written.contains('{'));
    }

    // Regression: text typed at 14.25 pt came back at 14.5 pt after a save and an open.
    void aSavedDocumentReopensAtItsSizes()
    {
        frm->text()->setFocus();
        QTest::keyClicks(frm->text(), QStringLiteral("typed small"));
        frm->text()->setSelStart(6);
        frm->text()->setSelLength(5);
        frm->text()->setSelFontSize(10.3);
        frm->text()->setSelStart(1);
        QCOMPARE(frm->text()->selFontSize(), std::optional<double>(14.25));   // the typing size
        const QString path = folder->filePath(QStringLiteral("sizes.rtf"));
        prompter->fileNames.enqueue(path);
        QCOMPARE(commands->saveDocument(document::SaveMode::SaveAs), document::SaveOutcome::Saved);
        frm->text()->setText(QString());
        state->reset();

        prompter->fileNames.enqueue(path);
        commands->openDocument();
        QCOMPARE(frm->text()->text(), QStringLiteral("typed small"));
        frm->text()->setSelStart(1);
        QCOMPARE(frm->text()->selFontSize(), std::optional<double>(14.25));
        frm->text()->setSelStart(7);
        QCOMPARE(frm->text()->selFontSize(), std::optional<double>(10.3));
    }

    // Regression: a failed write was silent and still took the name over.
    void aFailedSaveIsReportedAndChangesNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("parent is a file") << "parentfile";
        QTest::newRow("read-only file") << "readonly";
    }
    void aFailedSaveIsReportedAndChangesNothing()
    {
        QFETCH(QString, kind);
        QString target;
        if (kind == "missing") {
            target = folder->filePath(QStringLiteral("no/such/folder/x.rtf"));
        } else if (kind == "parentfile") {
            QVERIFY(writeFile(folder->filePath(QStringLiteral("plain")), "a file"));
            target = folder->filePath(QStringLiteral("plain/x.rtf"));
        } else {
            if (geteuid() == 0)
                QSKIP("running as root: a read-only mode does not stop root from writing");
            target = folder->filePath(QStringLiteral("locked.rtf"));
            QVERIFY(writeFile(target, "locked"));
            QFile::setPermissions(target, QFile::ReadOwner);
            QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::ExeOwner);
        }
        state->setFileName(QStringLiteral("before.rtf"));
        frm->setWindowTitle(QStringLiteral("before.rtf"));
        QTest::keyClicks(frm->text(), QStringLiteral("precious"));
        prompter->fileNames.enqueue(target);
        const document::SaveOutcome outcome = commands->saveDocument(document::SaveMode::SaveAs);
        QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(outcome, document::SaveOutcome::Failed);
        const platform::ScriptedPrompter::Shown& shown = prompter->shown.last();
        QCOMPARE(shown.icon, Icon::Critical);
        QVERIFY2(shown.text.startsWith(QStringLiteral("Файлът ") + target + QStringLiteral(" не може да бъде записан.")),
                 qPrintable(shown.text));
        QVERIFY2(shown.text.count(QLatin1Char('\n')) >= 1, "the reason follows on its own line");
        QCOMPARE(state->fileName(), QStringLiteral("before.rtf"));
        QCOMPARE(frm->windowTitle(), QStringLiteral("before.rtf"));
        QVERIFY(state->isModified());
        QCOMPARE(frm->text()->text(), QStringLiteral("precious"));
    }

    void openTakesTheNameAndCaptionOnSuccess()
    {
        const QString path = folder->filePath(QStringLiteral("Писмо.rtf"));
        QVERIFY(writeFile(path, SmallRtf));
        prompter->fileNames.enqueue(path);
        commands->openDocument();
        const platform::FileRequest& request = prompter->fileRequests.first();
        QCOMPARE(request.filter, document::documentFilter());
        QCOMPARE(request.filterIndex, 2);
        QCOMPARE(request.fileName, QStringLiteral("*.rtf;*.txt"));
        QCOMPARE(state->fileName(), path);
        QCOMPARE(frm->windowTitle(), path);
        frm->text()->setSelStart(7);
        QCOMPARE(frm->text()->selBold(), std::optional<bool>(true));
    }

    void openReadsAPlainTextFileAsText()
    {
        const QString path = folder->filePath(QStringLiteral("notes.txt"));
        QVERIFY(writeFile(path, "first line\r\nsecond {line}\r\n"));
        prompter->fileNames.enqueue(path);
        commands->openDocument();
        QVERIFY(prompter->shown.isEmpty());
        QVERIFY(frm->text()->text().startsWith(QStringLiteral("first line\nsecond {line}")));
    }

    // Regression: the chosen name was taken before the load, so a later save overwrote
    // the file that had failed to open.
    void aFileThatCannotBeOpenedLeavesEverything_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("directory") << "directory";
        QTest::newRow("unreadable") << "unreadable";
    }
    void aFileThatCannotBeOpenedLeavesEverything()
    {
        QFETCH(QString, kind);
        QString path = folder->filePath(QStringLiteral("bad.rtf"));
        if (kind == "directory") {
            QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("bad.rtf")));
        } else if (kind == "unreadable") {
            if (geteuid() == 0)
                QSKIP("running as root: a mode without read permission does not stop root from reading");
            QVERIFY(writeFile(path, SmallRtf));
            QFile::setPermissions(path, QFileDevice::Permissions());
        }
        state->setFileName(QStringLiteral("mine.rtf"));
        frm->setWindowTitle(QStringLiteral("mine.rtf"));
        frm->text()->setText(QStringLiteral("my work"));
        prompter->answers.enqueue(Answer::Discard);
        prompter->fileNames.enqueue(path);
        commands->openDocument();
        QCOMPARE(prompter->shown.last().icon, Icon::Critical);
        QVERIFY2(prompter->shown.last().text.contains(path), qPrintable(prompter->shown.last().text));
        QCOMPARE(frm->text()->text(), QStringLiteral("my work"));
        QCOMPARE(state->fileName(), QStringLiteral("mine.rtf"));
        QCOMPARE(frm->windowTitle(), QStringLiteral("mine.rtf"));
        QVERIFY(state->isModified());
    }

    void badContentIsReportedAndTheDocumentStays_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20);
        QTest::newRow("truncated rtf") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Half a docu");
        QTest::newRow("empty") << QByteArray();
    }
    void badContentIsReportedAndTheDocumentStays()
    {
        QFETCH(QByteArray, content);
        const QString path = folder->filePath(QStringLiteral("odd.rtf"));
        QVERIFY(writeFile(path, content));
        frm->text()->setText(QStringLiteral("my work"));
        state->reset();
        prompter->fileNames.enqueue(path);
        commands->openDocument();
        // Either the file is refused with a message and the document stays, or it is
        // shown as far as it goes; never a silent half-load or a crash.
        if (state->fileName() == path) {
            QVERIFY(!state->isModified());
        } else {
            QCOMPARE(frm->text()->text(), QStringLiteral("my work"));
            QVERIFY(!prompter->shown.isEmpty());
            QCOMPARE(prompter->shown.last().icon, Icon::Critical);
        }
    }

    // "Отказ" goes back to the work; the other two answers go on to the open dialog.
    void openWhileModifiedAsksToSaveFirst_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("dialogShown");
        QTest::newRow("Запис") << Answer::Save << true << true;
        QTest::newRow("Не записвай") << Answer::Discard << false << true;
        QTest::newRow("Отказ") << Answer::Cancel << false << false;
    }
    void openWhileModifiedAsksToSaveFirst()
    {
        QFETCH(Answer, answer);
        QFETCH(bool, written);
        QFETCH(bool, dialogShown);
        const QString mine = folder->filePath(QStringLiteral("mine.rtf"));
        state->setFileName(mine);
        QTest::keyClicks(frm->text(), QStringLiteral("changes"));
        prompter->answers.enqueue(answer);
        commands->openDocument();
        QCOMPARE(prompter->texts().first(), QStringLiteral("Ще запишете ли промените?"));
        QCOMPARE(prompter->shown.first().buttons, Buttons::SaveDiscardCancel);
        QCOMPARE(prompter->fileRequests.size(), dialogShown ? 1 : 0);
        QCOMPARE(QFile::exists(mine), written);
        QCOMPARE(frm->text()->text(), QStringLiteral("changes"));
    }

    void leaving_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<bool>("mayClose");
        QTest::addColumn<bool>("written");
        QTest::newRow("clean: no question") << false << "doc.rtf" << QList<Answer>{} << true << false;
        QTest::newRow("discard leaves unsaved") << true << "doc.rtf" << QList<Answer>{Answer::Discard} << true << false;
        QTest::newRow("cancel stays") << true << "doc.rtf" << QList<Answer>{Answer::Cancel} << false << false;
        QTest::newRow("save saves and leaves") << true << "doc.rtf" << QList<Answer>{Answer::Save} << true << true;
        // A save the user asked for that did not happen must not lose the work.
        QTest::newRow("save but write fails") << true << "no/folder/doc.rtf" << QList<Answer>{Answer::Save} << false
                                              << false;
        QTest::newRow("save, no name, dialog cancelled") << true << "" << QList<Answer>{Answer::Save} << false << false;
    }
    void leaving()
    {
        QFETCH(bool, modified);
        QFETCH(QString, name);
        QFETCH(QList<Answer>, answers);
        QFETCH(bool, mayClose);
        QFETCH(bool, written);
        if (!name.isEmpty())
            state->setFileName(folder->filePath(name));
        if (modified)
            QTest::keyClicks(frm->text(), QStringLiteral("work"));
        for (Answer a : answers)
            prompter->answers.enqueue(a);
        QCOMPARE(commands->leave(), mayClose);
        QCOMPARE(prompter->texts().contains(QStringLiteral("Ще запишете ли промените?")), modified);
        if (!name.isEmpty())
            QCOMPARE(QFile::exists(folder->filePath(name)), written);
    }

    // Regression: Esc asked the save question a second time when the user declined.
    void escAsksOnceAndCloses()
    {
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm.get()));
        // The window's own wiring: Esc requests the close, whose handler asks.
        QTest::keyClicks(frm->text(), QStringLiteral("work"));
        prompter->answers.enqueue(Answer::Discard);
        QTest::keyClick(frm->text(), Qt::Key_Escape);
        QCOMPARE(prompter->texts(), QStringList{QStringLiteral("Ще запишете ли промените?")});
        QVERIFY(!frm->isVisible());
    }

private:
    QString previousFolder;
    std::optional<QTemporaryDir> folder;
    SessionWindow frm;
    std::unique_ptr<TestWindow> window;
    std::unique_ptr<document::DocumentState> state;
    std::unique_ptr<document::DocumentCommands> commands;
    std::optional<platform::ScriptedPrompter> prompter;
};

QTEST_MAIN(TestDocumentCommands)
#include "tst_document_commands.moc"
