// Every way out of the program or the document with unsaved work: the menu "Изход",
// the close box, Esc in the text, the desktop's logout and SIGTERM, and the commands
// that replace the document ("Чете", "Пример", "Нов"). Each asks the save question
// once, or keeps the work in a copy; "Отказ" and a save that fails keep the work.
#include "app/frm_edit.h"
#include "document/document_commands.h"
#include "document/document_state.h"
#include "document/recovery_store.h"
#include "layout/page_settings.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "../reliability/reliability_support.h"

#include "isolated_settings.h"
#include "session_window.h"
#include <QApplication>
#include <QDir>
#include <QSessionManager>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace penmark;
using platform::Answer;
using reliability::readFile;

namespace {

enum class Way { Menu, CloseBox, Escape, Logout };
// The places that ask the save question before the work goes.
enum class Place { Leave, Open, Sample, New };

const QString SaveQuestion = QStringLiteral("Ще запишете ли промените?");

} // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Place)

class TestFrmEditLeaving : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        penmark::test_settings::isolate();
        QApplication::setQuitOnLastWindowClosed(false);
        // The working folder is where an unnamed document must not land unasked.
        QVERIFY(folder.isValid());
        QDir::setCurrent(folder.path());
        const QString picture = QStringLiteral(PENMARK_BINARY_DIR "/demo.jpg");
        if (QFileInfo::exists(picture))
            QFile::copy(picture, folder.filePath(QStringLiteral("demo.jpg")));
    }

    void init()
    {
        QVERIFY(folder.isValid());
        // Each case finds no recovery copy but those it makes.
        QDir(document::RecoveryStore::defaultFolder()).removeRecursively();
        prompter = std::make_unique<platform::ScriptedPrompter>();
        window.open(*prompter);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->text()->setFocus();
    }

    void cleanup()
    {
        window.reset();
        prompter.reset();
    }

    void everyWayOutAsksOrKeepsTheWork_data()
    {
        QTest::addColumn<Way>("way");
        QTest::addColumn<QString>("scenario");
        const QList<QPair<const char*, Way>> ways = {
            {"menu Изход", Way::Menu}, {"close box", Way::CloseBox}, {"Esc", Way::Escape}, {"logout", Way::Logout}};
        for (const auto& [label, way] : ways) {
            for (const char* scenario : {"unmodified", "not saved", "cancelled", "saved over the file", "save fails"})
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(label), scenario)))
                    << way << QString::fromLatin1(scenario);
        }
    }
    void everyWayOutAsksOrKeepsTheWork()
    {
        QFETCH(Way, way);
        QFETCH(QString, scenario);
        const QString file = folder.filePath(QStringLiteral("letter.rtf"));
        QVERIFY(reliability::writeFile(file, "{\\rtf1\\ansi old}"));
        const QString target = scenario == QLatin1String("save fails") ? folder.filePath(QStringLiteral("gone/letter.rtf")) : file;
        QVERIFY(window->documentCommands().openFile(file));
        window->documentState().setFileName(target);
        if (scenario != QLatin1String("unmodified"))
            QTest::keyClicks(window->text(), QStringLiteral("new "));
        if (scenario == QLatin1String("not saved"))
            prompter->answers.enqueue(Answer::Discard);
        const bool cancelled = scenario == QLatin1String("cancelled");
        if (cancelled)
            prompter->answers.enqueue(Answer::Cancel);

        const bool mayEnd = leave(way);

        QStringList asked;
        if (scenario != QLatin1String("unmodified"))
            asked << SaveQuestion;
        if (scenario == QLatin1String("saved over the file"))
            asked << document::overwriteQuestion(file);
        const QStringList told = prompter->texts();
        QCOMPARE(told.mid(0, asked.size()), asked);
        const bool fails = scenario == QLatin1String("save fails");
        QCOMPARE(told.size(), asked.size() + (fails ? 1 : 0));
        if (fails) {
            QVERIFY(told.last().contains(target));
            QCOMPARE(prompter->shown.last().icon, platform::Icon::Critical);
        }
        // The logout only decides whether the session may end; it closes no window itself.
        const bool closes = way != Way::Logout && !fails && !cancelled;
        QCOMPARE(window->isVisible(), !closes);
        QCOMPARE(mayEnd, !fails && !cancelled);
        const bool saved = scenario == QLatin1String("saved over the file");
        QCOMPARE(readFile(file).contains("new"), saved);
        QCOMPARE(window->documentState().isModified(), scenario != QLatin1String("unmodified") && !saved);
        if (fails || cancelled)
            QVERIFY(window->text()->text().startsWith(QStringLiteral("new ")));
    }

    // After the logout the session ends the program, which closes the window: the user
    // who answered at the logout is not asked a second time.
    void theLogoutAsksOnlyOnce()
    {
        QTest::keyClicks(window->text(), QStringLiteral("work"));
        prompter->answers.enqueue(Answer::Discard);
        leave(Way::Logout);
        QCOMPARE(prompter->shown.size(), 1);
        prompter->answers.enqueue(Answer::Cancel);   // should a second question come
        QVERIFY(window->close());
        QCOMPARE(prompter->shown.size(), 1);
    }

    // Regression: "Отказ" on the save question discarded the work when leaving, and
    // Open and "Пример" went on; "Нов" did not ask at all.
    void everyPlaceThatAsksTakesTheThreeAnswers_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<Answer>("answer");
        const QList<QPair<const char*, Place>> places = {
            {"leaving", Place::Leave}, {"Чете", Place::Open}, {"Пример", Place::Sample}, {"Нов", Place::New}};
        const QList<QPair<const char*, Answer>> answers = {
            {"Запис", Answer::Save}, {"Не записвай", Answer::Discard}, {"Отказ", Answer::Cancel}};
        for (const auto& [placeName, place] : places)
            for (const auto& [answerName, answer] : answers)
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QString::fromUtf8(placeName),
                                                                       QString::fromUtf8(answerName))))
                    << place << answer;
    }
    void everyPlaceThatAsksTakesTheThreeAnswers()
    {
        QFETCH(Place, place);
        QFETCH(Answer, answer);
        const QString letter = folder.filePath(QStringLiteral("letter.rtf"));
        const QString other = folder.filePath(QStringLiteral("other.rtf"));
        QVERIFY(reliability::writeFile(letter, "{\\rtf1\\ansi old}"));
        QVERIFY(reliability::writeFile(other, "{\\rtf1\\ansi other}"));
        openThroughTheMenu(letter);
        QTest::keyClicks(window->text(), QStringLiteral("new "));
        QVERIFY(window->documentState().isModified());

        prompter->answers.enqueue(answer);
        QStringList asked{SaveQuestion};
        if (answer == Answer::Save) {
            prompter->answers.enqueue(Answer::Ok);   // the file exists: overwrite it
            asked << document::overwriteQuestion(letter);
        }
        if (place == Place::Open)
            prompter->fileNames.enqueue(other);
        if (place == Place::New && answer != Answer::Cancel)
            asked << QStringLiteral("Нов документ?");
        goTo(place);

        QCOMPARE(prompter->texts(), asked);
        QCOMPARE(prompter->shown.first().buttons, platform::Buttons::SaveDiscardCancel);
        QCOMPARE(readFile(letter).contains("new"), answer == Answer::Save);
        if (answer == Answer::Cancel) {
            QVERIFY(prompter->fileRequests.isEmpty());
            QVERIFY(window->isVisible());
            QCOMPARE(window->text()->text(), QStringLiteral("new old"));
            QVERIFY(window->documentState().isModified());
            QCOMPARE(window->documentState().fileName(), letter);
            QCOMPARE(window->windowTitle(), letter);
            return;
        }
        switch (place) {
        case Place::Leave:
            QVERIFY(!window->isVisible());
            return;
        case Place::Open:
            QCOMPARE(window->text()->text(), QStringLiteral("other"));
            QCOMPARE(window->windowTitle(), other);
            break;
        case Place::Sample:
            QVERIFY(window->text()->text().contains(QStringLiteral("Заглавие")));
            QCOMPARE(window->windowTitle(), QStringLiteral("Редактор"));
            break;
        case Place::New:
            QCOMPARE(window->text()->text(), QString());
            QCOMPARE(window->windowTitle(), QStringLiteral("Редактор"));
            break;
        }
        QVERIFY(!window->documentState().isModified());   // the replaced work is gone, saved or not
    }

    // Regression: the sample kept the name of the file it replaced, so "Запис" and the
    // overwrite answer put the sample over the user's letter.
    void theSampleIsANewUnnamedDocument()
    {
        const QString letter = folder.filePath(QStringLiteral("letter.rtf"));
        QVERIFY(reliability::writeFile(letter, "{\\rtf1\\ansi old}"));
        openThroughTheMenu(letter);
        QTest::mouseClick(window->cmdPrimer(), Qt::LeftButton);
        QCOMPARE(window->windowTitle(), QStringLiteral("Редактор"));
        QCOMPARE(window->documentState().fileName(), QStringLiteral("Noname.rtf"));

        QTest::keyClicks(window->text(), QStringLiteral("xy"));
        window->action(app::Command::Save)->trigger();   // the dialog is cancelled
        QCOMPARE(prompter->fileRequests.size(), 1);
        QCOMPARE(prompter->fileRequests.first().fileName, QStringLiteral("Noname.rtf"));
        QCOMPARE(readFile(letter), QByteArray("{\\rtf1\\ansi old}"));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("Noname.rtf"))));
        QVERIFY(window->documentState().isModified());
    }

    // Regression: after a "Запис като" of a new document that did not happen, leaving
    // with "Запис" (or a plain "Запис") wrote Noname.rtf into the working folder unasked.
    void aNewDocumentIsWrittenOnlyWhereTheUserChooses_data()
    {
        QTest::addColumn<QString>("firstTry");   // the "Запис като" that did not happen
        QTest::addColumn<QString>("then");       // "Запис" or leaving
        for (const char* firstTry : {"dialog cancelled", "write fails"})
            for (const char* then : {"Запис", "leaving"})
                QTest::newRow(qPrintable(QStringLiteral("%1, then %2").arg(firstTry, QString::fromUtf8(then))))
                    << QString::fromLatin1(firstTry) << QString::fromUtf8(then);
    }
    void aNewDocumentIsWrittenOnlyWhereTheUserChooses()
    {
        QFETCH(QString, firstTry);
        QFETCH(QString, then);
        QFile::remove(folder.filePath(QStringLiteral("Noname.rtf")));
        window->action(app::Command::New)->trigger();   // answered Yes
        QTest::keyClicks(window->text(), QStringLiteral("work"));
        const QString unwritable = folder.filePath(QStringLiteral("gone/x.rtf"));
        if (firstTry == QLatin1String("write fails"))
            prompter->fileNames.enqueue(unwritable);
        else
            prompter->fileNames.enqueue(std::nullopt);
        window->action(app::Command::SaveAs)->trigger();
        if (firstTry == QLatin1String("write fails"))
            QVERIFY(prompter->texts().last().contains(unwritable));

        const auto saveAgain = [&] {
            if (then == QLatin1String("leaving"))
                window->close();
            else
                window->action(app::Command::Save)->trigger();
        };
        saveAgain();   // "Запис" to the save question, and the dialog is cancelled
        QCOMPARE(prompter->fileRequests.size(), 2);
        QCOMPARE(prompter->fileRequests.last().fileName, QStringLiteral("Noname.rtf"));
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("Noname.rtf"))));
        QVERIFY(window->isVisible());
        QVERIFY(window->documentState().isModified());

        const QString chosen = folder.filePath(QStringLiteral("chosen.rtf"));
        QFile::remove(chosen);
        prompter->fileNames.enqueue(chosen);
        saveAgain();
        QVERIFY(readFile(chosen).contains("work"));
        QCOMPARE(window->isVisible(), then != QLatin1String("leaving"));
        QCOMPARE(window->windowTitle(), chosen);
    }

    void leavingWithoutANameOffersTheSaveDialog()
    {
        QTest::keyClicks(window->text(), QStringLiteral("unnamed"));
        const QString chosen = folder.filePath(QStringLiteral("chosen.rtf"));
        prompter->fileNames.enqueue(chosen);
        QVERIFY(window->close());
        QCOMPARE(prompter->fileRequests.size(), 1);
        QVERIFY(readFile(chosen).contains("unnamed"));
    }

    void cancellingTheSaveDialogWhileLeavingStays()
    {
        QTest::keyClicks(window->text(), QStringLiteral("unnamed"));
        QVERIFY(!window->close());
        QCOMPARE(prompter->fileRequests.size(), 1);
        QVERIFY(window->isVisible());
        QVERIFY(window->documentState().isModified());
    }

    // SIGTERM leaves no one to ask: the work goes into a recovery copy that the next
    // start offers back under the document's name. Where the recovery folder takes
    // nothing, the copy goes beside the file, or into the home folder when the
    // document has no name or its folder cannot be written.
    // A session that does not let the program ask (as here, with no session manager
    // running) still may not lose the work: it is kept in a recovery copy, unasked.
    void aLogoutWithoutLeaveToAskKeepsACopy()
    {
        auto* manager = qApp->findChild<QSessionManager*>();
        if (!manager)
            QSKIP("this Qt build has no session manager");
        if (manager->allowsInteraction())
            QSKIP("this session lets the program ask; the table above covers that");
        const QString memo = folder.filePath(QStringLiteral("memo.rtf"));
        window->documentState().setFileName(memo);
        QTest::keyClicks(window->text(), QStringLiteral("kept at logout"));
        emit qApp->commitDataRequest(*manager);
        const QList<document::RecoveryCopy> copies = document::RecoveryStore().leftBehind();
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copies.first().originalPath, memo);
        QVERIFY(readFile(copies.first().path).contains("kept at logout"));
        document::RecoveryStore::remove(copies.first());
        QVERIFY(prompter->shown.isEmpty());
    }

    void sigtermKeepsACopy_data()
    {
        QTest::addColumn<QString>("fileName");   // in the test folder; empty for none, "Нов" for a new document
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("recoveryWritable");
        QTest::addColumn<QString>("copyIn");     // "recovery", "file", "home" or "" for no copy
        QTest::newRow("named") << "note.rtf" << true << true << "recovery";
        QTest::newRow("unnamed") << "" << true << true << "recovery";
        QTest::newRow("made by Нов") << "Нов" << true << true << "recovery";
        QTest::newRow("folder gone") << "gone/note.rtf" << true << true << "recovery";
        QTest::newRow("unmodified") << "note.rtf" << false << true << "";
        QTest::newRow("named, no recovery folder") << "note.rtf" << true << false << "file";
        QTest::newRow("unnamed, no recovery folder") << "" << true << false << "home";
        // Noname.rtf is only proposed: the working folder is no place the user chose.
        QTest::newRow("made by Нов, no recovery folder") << "Нов" << true << false << "home";
        QTest::newRow("folder gone, no recovery folder") << "gone/note.rtf" << true << false << "home";
    }
    void sigtermKeepsACopy()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, modified);
        QFETCH(bool, recoveryWritable);
        QFETCH(QString, copyIn);
        const QString recoveryFolder = document::RecoveryStore::defaultFolder();
        QDir(recoveryFolder).removeRecursively();
        if (!recoveryWritable) {
            QVERIFY(QDir().mkpath(QFileInfo(recoveryFolder).absolutePath()));
            QVERIFY(reliability::writeFile(recoveryFolder, "a file where the folder would go"));
        }
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const bool made = fileName == QStringLiteral("Нов");
        const QString path = fileName.isEmpty() || made ? QString() : folder.filePath(fileName);
        if (made) {
            window->action(app::Command::New)->trigger();
            prompter->shown.clear();   // "Нов документ?", answered Yes
        } else
            window->documentState().setFileName(path);
        if (modified)
            QTest::keyClicks(window->text(), QStringLiteral("kept work"));

        ::raise(SIGTERM);
        QTest::qWait(200);
        qputenv("HOME", oldHome);
        QFile::remove(recoveryFolder);

        const QString base = path.isEmpty() ? QStringLiteral("Noname") : QFileInfo(fileName).completeBaseName();
        const QStringList pattern{base + QStringLiteral("-възстановен-*.rtf")};
        const QStringList beside = QDir(folder.path()).entryList(pattern, QDir::Files);
        const QStringList inHome = QDir(home.path()).entryList(pattern, QDir::Files);
        const QList<document::RecoveryCopy> offered = document::RecoveryStore().leftBehind();
        QCOMPARE(offered.size(), copyIn == QLatin1String("recovery") ? 1 : 0);
        QCOMPARE(beside.size(), copyIn == QLatin1String("file") ? 1 : 0);
        QCOMPARE(inHome.size(), copyIn == QLatin1String("home") ? 1 : 0);
        if (!copyIn.isEmpty()) {
            const QString copy = copyIn == QLatin1String("recovery") ? offered.first().path
                : copyIn == QLatin1String("file")                    ? folder.filePath(beside.first())
                                                                     : QDir(home.path()).filePath(inHome.first());
            QVERIFY(readFile(copy).contains("kept work"));
            if (copyIn == QLatin1String("recovery")) {
                QCOMPARE(offered.first().originalPath, made ? QString() : path);
                document::RecoveryStore::remove(offered.first());
            } else
                QFile::remove(copy);
        }
        QVERIFY(prompter->shown.isEmpty());
        if (!path.isEmpty())
            QVERIFY(!QFileInfo::exists(path));
    }

private:
    void openThroughTheMenu(const QString& path)
    {
        prompter->fileNames.enqueue(path);
        window->action(app::Command::Open)->trigger();
        QCOMPARE(window->windowTitle(), path);
        prompter->shown.clear();
        prompter->fileRequests.clear();
    }

    void goTo(Place place)
    {
        switch (place) {
        case Place::Leave:
            window->action(app::Command::Exit)->trigger();
            break;
        case Place::Open:
            window->action(app::Command::Open)->trigger();
            break;
        case Place::Sample:
            QTest::mouseClick(window->cmdPrimer(), Qt::LeftButton);
            break;
        case Place::New:
            window->action(app::Command::New)->trigger();
            break;
        }
        QCoreApplication::processEvents();
    }

    // Whether the program may end: the logout's answer, or else whether the window went.
    bool leave(Way way)
    {
        bool logoutMayEnd = false;
        switch (way) {
        case Way::Menu:
            window->action(app::Command::Exit)->trigger();
            break;
        case Way::CloseBox:
            window->close();
            break;
        case Way::Escape:
            QTest::keyClick(window->text(), Qt::Key_Escape);
            break;
        case Way::Logout:
            // A session that lets the program ask the user.
            logoutMayEnd = window->leaveForLogout(true);
            break;
        }
        QCoreApplication::processEvents();
        return way == Way::Logout ? logoutMayEnd : !window->isVisible();
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::ScriptedPrompter> prompter;
    SessionWindow window;
};

QTEST_MAIN(TestFrmEditLeaving)
#include "tst_frm_edit_leaving.moc"
