// The main window's recovery copies, with the real window, files and folder: the
// copy follows the typing while the work is unsaved and goes once it is saved or let
// go; the next start offers it back ("Възстанови", "Откажи", "По-късно"), and a
// restored copy is the same document under the original's name, unsaved; a folder
// that takes no copy is reported once and costs nothing.
#include "app/frm_edit.h"
#include "document/auto_recovery.h"
#include "document/document_commands.h"
#include "document/document_state.h"
#include "document/recovery_store.h"
#include "layout/page_settings.h"
#include "platform/rich_text_box.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/scripted_prompter.h"
#include "isolated_settings.h"
#include "session_window.h"
#include "test_files.h"
#include "typed_text.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace penmark;
using document::RecoveryStore;
using platform::Answer;
using test_typing::typeText;

namespace {

enum class LetGo { Saved, LeftUnsaved, Undone, Replaced };

QString textOfCopy(const QString& copy)
{
    QTextDocument read;
    rtf::readRtfDocument(read, test_files::readFile(copy));
    return read.toPlainText();
}

QStringList copiesIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.rtf")}, QDir::Files);
}

} // namespace

Q_DECLARE_METATYPE(LetGo)

class TestFrmEditRecovery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        test_settings::isolate();
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(folder.isValid());
        recoveryFolder = RecoveryStore::defaultFolder();
    }

    void init()
    {
        QSettings().clear();
        QSettings().setValue(document::RecoveryIntervalKey, 1);
        QDir(recoveryFolder).removeRecursively();
        QFile::remove(recoveryFolder);
        prompter = std::make_unique<platform::ScriptedPrompter>();
        original = folder.filePath(QStringLiteral("features.rtf"));
        QFile::remove(original);
        QVERIFY(QFile::copy(QStringLiteral(PENMARK_TEST_DATA "/rtf/libreoffice-features.rtf"), original));
        originalBytes = test_files::readFile(original);
        openWindow();
    }

    void cleanup()
    {
        window.reset();
        prompter.reset();
    }

    // The copy holds what is typed, leaves the user's file alone, and goes with the
    // unsaved state: after "Запис", after "Не записвай" at the exit, after undoing
    // back to the file, and when another file replaces the work unsaved.
    void theCopyFollowsTheUnsavedWork_data()
    {
        QTest::addColumn<LetGo>("letGo");
        QTest::newRow("saved") << LetGo::Saved;
        QTest::newRow("left unsaved") << LetGo::LeftUnsaved;
        QTest::newRow("undone") << LetGo::Undone;
        QTest::newRow("replaced unsaved") << LetGo::Replaced;
    }
    void theCopyFollowsTheUnsavedWork()
    {
        QFETCH(LetGo, letGo);
        typeText(window->text(), QStringLiteral("новите думи"));
        const QString copy = waitForCopy();
        QVERIFY(!copy.isEmpty());
        QVERIFY(textOfCopy(copy).contains(QStringLiteral("новите думи")));
        QCOMPARE(test_files::readFile(original), originalBytes);
        switch (letGo) {
        case LetGo::Saved:
            window->action(app::Command::Save)->trigger();   // the overwrite question: OK
            QVERIFY(test_files::readFile(original) != originalBytes);
            break;
        case LetGo::LeftUnsaved:
            prompter->answers.enqueue(Answer::Discard);
            QVERIFY(window->close());
            QCOMPARE(test_files::readFile(original), originalBytes);
            break;
        case LetGo::Undone:
            while (window->documentState().isModified() && window->text()->document()->isUndoAvailable())
                window->text()->document()->undo();
            QVERIFY(!window->documentState().isModified());
            break;
        case LetGo::Replaced:
            prompter->answers.enqueue(Answer::Discard);
            QVERIFY(window->documentCommands().settleChanges());
            QVERIFY(window->documentCommands().openFile(original));
            break;
        }
        QCOMPARE(copiesIn(recoveryFolder), QStringList());
    }

    // Work a window took down with it (as a crash does) is offered to the next one;
    // each answer does what its button says, and "По-късно" asks again next time.
    void theNextStartOffersTheWorkBack_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::newRow("Възстанови") << Answer::Yes;
        QTest::newRow("Откажи") << Answer::Discard;
        QTest::newRow("По-късно") << Answer::Cancel;
    }
    void theNextStartOffersTheWorkBack()
    {
        QFETCH(Answer, answer);
        QTextCursor end(window->text()->document());
        end.movePosition(QTextCursor::End);
        window->text()->setTextCursor(end);
        QTest::keyClick(window->text(), Qt::Key_B, Qt::ControlModifier);
        typeText(window->text(), QStringLiteral(" удебелено"));
        const QString copy = waitForCopy();
        QVERIFY(!copy.isEmpty());
        const QByteArray lost = rtf::writeRtf(*window->text()->document());
        window.reset();   // no question, no save: as if the process had died

        openWindow();
        prompter->answers.enqueue(answer);
        window->offerRecovery();
        QCOMPARE(prompter->shown.size(), 1);
        QCOMPARE(prompter->shown[0].buttons, platform::Buttons::RestoreDeclineLater);
        QVERIFY(prompter->shown[0].text.contains(original));
        switch (answer) {
        case Answer::Yes:
            QCOMPARE(rtf::writeRtf(*window->text()->document()), lost);
            QCOMPARE(window->windowTitle(), original);
            QCOMPARE(window->documentState().fileName(), original);
            QVERIFY(window->documentState().isModified());
            QCOMPARE(test_files::readFile(original), originalBytes);
            // "Запис" writes it where it belongs, and the copy has done its work.
            window->action(app::Command::Save)->trigger();
            QVERIFY(test_files::readFile(original).contains("\\b"));
            QCOMPARE(copiesIn(recoveryFolder), QStringList());
            break;
        case Answer::Discard:
            QCOMPARE(copiesIn(recoveryFolder), QStringList());
            QVERIFY(!window->documentState().isModified());
            break;
        default:
            QCOMPARE(copiesIn(recoveryFolder), QStringList({QFileInfo(copy).fileName()}));
            QVERIFY(!window->documentState().isModified());
            window.reset();
            openWindow();
            window->offerRecovery();
            QCOMPARE(prompter->shown.size(), 2);
            break;
        }
    }

    // Several copies are offered one by one, newest first, until one is restored; a
    // copy another window still writes is never offered.
    void copiesAreOfferedNewestFirstAndNeverOneInUse()
    {
        const QString older = leaveCopy(QStringLiteral("older words"), folder.filePath(QStringLiteral("older.rtf")));
        QTest::qWait(20);   // a later time in the copy
        const QString newer = leaveCopy(QStringLiteral("newer words"), folder.filePath(QStringLiteral("newer.rtf")));
        typeText(window->text(), QStringLiteral("in use"));
        QVERIFY(window->recovery().keepNow());
        const QString inUse = window->recovery().store().copyPath();

        app::Session secondRun(*prompter);   // the program started once more
        app::FrmEdit second(secondRun);
        prompter->answers.enqueue(Answer::Discard);   // the newer one
        prompter->answers.enqueue(Answer::Yes);       // the older one
        second.offerRecovery();
        QCOMPARE(prompter->shown.size(), 2);
        QVERIFY(prompter->shown[0].text.contains(QStringLiteral("newer.rtf")));
        QVERIFY(prompter->shown[1].text.contains(QStringLiteral("older.rtf")));
        QCOMPARE(second.text()->toPlainText(), QStringLiteral("older words"));
        QVERIFY(!QFileInfo::exists(newer));
        QVERIFY(QFileInfo::exists(older));   // now the second window's own copy
        QVERIFY(QFileInfo::exists(inUse));
        QCOMPARE(second.recovery().store().copyPath(), older);
    }

    // A document never named comes back unnamed: "Запис" asks where it goes.
    void unnamedWorkComesBackUnnamed()
    {
        prompter->answers.enqueue(Answer::Yes);   // "Нов документ?"
        window->action(app::Command::New)->trigger();
        typeText(window->text(), QStringLiteral("без име"));
        QVERIFY(!waitForCopy().isEmpty());
        window.reset();
        openWindow();
        window->offerRecovery();   // "Възстанови"
        QCOMPARE(window->text()->toPlainText(), QStringLiteral("без име"));
        QVERIFY(window->documentState().isUnnamed());
        QVERIFY(window->documentState().isModified());
        const QString chosen = folder.filePath(QStringLiteral("named-now.rtf"));
        prompter->fileNames.enqueue(chosen);
        window->action(app::Command::Save)->trigger();
        QCOMPARE(prompter->fileRequests.size(), 1);
        QVERIFY(QFileInfo::exists(chosen));
        QCOMPARE(copiesIn(recoveryFolder), QStringList());
    }

    // A text file's work comes back to be written as the file was: its encoding and line ends.
    void aTextFilesWorkIsSavedInItsOwnEncoding()
    {
        const QString letter = folder.filePath(QStringLiteral("letter.txt"));
        const QByteArray dos = test_files::readFile(QStringLiteral(PENMARK_TEST_DATA "/text/letter-dos-bulgarian.txt"));
        QVERIFY(test_files::writeFile(letter, dos));
        QVERIFY(window->documentCommands().openFile(letter));
        window->text()->setTextCursor(QTextCursor(window->text()->document()));
        typeText(window->text(), QStringLiteral("Ден "));
        QVERIFY(!waitForCopy().isEmpty());
        window.reset();
        openWindow();
        window->offerRecovery();   // "Възстанови"
        QCOMPARE(window->windowTitle(), letter);
        window->action(app::Command::Save)->trigger();   // over the file: OK
        QCOMPARE(test_files::readFile(letter), QByteArray("\x84\xA5\xAD ") + dos);   // "Ден " in the DOS layout
    }

    // Where the folder cannot be made, the user hears of it once, whatever the number
    // of tries, and the work stays in the window, unsaved, to be saved as usual.
    void aFolderThatTakesNoCopyIsReportedOnce()
    {
        QVERIFY(QDir().mkpath(QFileInfo(recoveryFolder).absolutePath()));
        QVERIFY(test_files::writeFile(recoveryFolder, "a file where the folder would go"));
        QTest::keyClicks(window->text(), QStringLiteral("kept in memory"));
        QVERIFY(!window->recovery().keepNow());
        QTest::keyClicks(window->text(), QStringLiteral(" and more"));
        QVERIFY(!window->recovery().keepNow());
        QCOMPARE(prompter->shown.size(), 1);
        QCOMPARE(prompter->shown[0].icon, platform::Icon::Exclamation);
        QVERIFY(prompter->shown[0].text.contains(recoveryFolder));
        QVERIFY(window->documentState().isModified());
        QVERIFY(window->text()->toPlainText().contains(QStringLiteral("kept in memory and more")));
        window->action(app::Command::Save)->trigger();
        QVERIFY(test_files::readFile(original).contains("kept in memory and more"));
        QFile::remove(recoveryFolder);
    }

private:
    void openWindow()
    {
        window.open(*prompter);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QVERIFY(window->documentCommands().openFile(original));
        window->text()->setFocus();
    }

    // A copy left by a Penmark that has gone; returns its path.
    static QString leaveCopy(const QString& text, const QString& original)
    {
        QTextDocument work;
        work.setPlainText(text);
        RecoveryStore gone;
        if (!gone.keep(work, original).isEmpty())
            return QString();
        const QString path = gone.copyPath();
        gone.leaveForNextStart();
        return path;
    }

    // The copy the window writes on its own once the interval has passed; empty if none came.
    QString waitForCopy()
    {
        if (!QTest::qWaitFor([this] { return copiesIn(recoveryFolder).size() == 1; }, 10000))
            return QString();
        return QDir(recoveryFolder).filePath(copiesIn(recoveryFolder).constFirst());
    }

    QTemporaryDir folder;
    QString recoveryFolder;
    QString original;
    QByteArray originalBytes;
    std::unique_ptr<platform::ScriptedPrompter> prompter;
    SessionWindow window;
};

QTEST_MAIN(TestFrmEditRecovery)
#include "tst_frm_edit_recovery.moc"
