// Every way out of the program with unsaved work: the menu "Изход", the close box,
// Esc in the text, the desktop's logout and SIGTERM. Each asks the save question
// once, or keeps the work in a copy; a save that fails keeps the program open.
#include "app/frm_edit.h"
#include "document/document_commands.h"
#include "document/document_state.h"
#include "layout/page_settings.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"
#include "../reliability/reliability_support.h"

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

} // namespace

Q_DECLARE_METATYPE(Way)

class TestFrmEditLeaving : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void init()
    {
        QVERIFY(folder.isValid());
        layout::pageSettings() = layout::PageSettings();
        prompter = std::make_unique<platform::ScriptedPrompter>();
        window = std::make_unique<app::FrmEdit>();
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
            for (const char* scenario : {"unmodified", "declined", "saved over the file", "save fails"})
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
        if (scenario == QLatin1String("declined"))
            prompter->answers.enqueue(Answer::Cancel);

        leave(way);

        QStringList asked;
        if (scenario != QLatin1String("unmodified"))
            asked << QStringLiteral("Ще запишете ли промените?");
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
        const bool closes = way != Way::Logout && !fails;
        QCOMPARE(window->isVisible(), !closes);
        const bool saved = scenario == QLatin1String("saved over the file");
        QCOMPARE(readFile(file).contains("new"), saved);
        QCOMPARE(window->documentState().isModified(), scenario != QLatin1String("unmodified") && !saved);
        if (fails)
            QVERIFY(window->text()->text().startsWith(QStringLiteral("new ")));
    }

    // After the logout the session ends the program, which closes the window: the user
    // who answered at the logout is not asked a second time.
    void theLogoutAsksOnlyOnce()
    {
        QTest::keyClicks(window->text(), QStringLiteral("work"));
        prompter->answers.enqueue(Answer::Cancel);
        leave(Way::Logout);
        QCOMPARE(prompter->shown.size(), 1);
        prompter->answers.enqueue(Answer::Cancel);   // should a second question come
        QVERIFY(window->close());
        QCOMPARE(prompter->shown.size(), 1);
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

    // SIGTERM leaves no one to ask: the work goes into a copy beside the file, or into
    // the home folder when the document has no name or its folder cannot be written.
    // A session that does not let the program ask (as here, with no session manager
    // running) still may not lose the work: it is kept beside the file, unasked.
    void aLogoutWithoutLeaveToAskKeepsACopy()
    {
        auto* manager = qApp->findChild<QSessionManager*>();
        if (!manager)
            QSKIP("this Qt build has no session manager");
        if (manager->allowsInteraction())
            QSKIP("this session lets the program ask; the table above covers that");
        window->documentState().setFileName(folder.filePath(QStringLiteral("memo.rtf")));
        QTest::keyClicks(window->text(), QStringLiteral("kept at logout"));
        emit qApp->commitDataRequest(*manager);
        const QStringList copies =
            QDir(folder.path()).entryList({QStringLiteral("memo-възстановен-*.rtf")}, QDir::Files);
        QCOMPARE(copies.size(), 1);
        QVERIFY(readFile(folder.filePath(copies.first())).contains("kept at logout"));
        QVERIFY(prompter->shown.isEmpty());
    }

    void sigtermKeepsACopy_data()
    {
        QTest::addColumn<QString>("fileName");   // in the test folder; empty for none
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("copyIn");     // "file", "home" or "" for no copy
        QTest::newRow("named") << "note.rtf" << true << "file";
        QTest::newRow("unnamed") << "" << true << "home";
        QTest::newRow("folder gone") << "gone/note.rtf" << true << "home";
        QTest::newRow("unmodified") << "note.rtf" << false << "";
    }
    void sigtermKeepsACopy()
    {
        QFETCH(QString, fileName);
        QFETCH(bool, modified);
        QFETCH(QString, copyIn);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        const QString path = fileName.isEmpty() ? QString() : folder.filePath(fileName);
        window->documentState().setFileName(path);
        if (modified)
            QTest::keyClicks(window->text(), QStringLiteral("kept work"));

        ::raise(SIGTERM);
        QTest::qWait(200);
        qputenv("HOME", oldHome);

        const QString base = fileName.isEmpty() ? QStringLiteral("Noname") : QFileInfo(fileName).completeBaseName();
        const QStringList pattern{base + QStringLiteral("-възстановен-*.rtf")};
        const QStringList beside = QDir(folder.path()).entryList(pattern, QDir::Files);
        const QStringList inHome = QDir(home.path()).entryList(pattern, QDir::Files);
        QCOMPARE(beside.size(), copyIn == QLatin1String("file") ? 1 : 0);
        QCOMPARE(inHome.size(), copyIn == QLatin1String("home") ? 1 : 0);
        if (!copyIn.isEmpty()) {
            const QString copy = copyIn == QLatin1String("file") ? folder.filePath(beside.first())
                                                                 : QDir(home.path()).filePath(inHome.first());
            QVERIFY(readFile(copy).contains("kept work"));
            QFile::remove(copy);
        }
        QVERIFY(prompter->shown.isEmpty());
        if (!path.isEmpty())
            QVERIFY(!QFileInfo::exists(path));
    }

private:
    void leave(Way way)
    {
        switch (way) {
        case Way::Menu:
            window->action(QStringLiteral("mnuexit"))->trigger();
            break;
        case Way::CloseBox:
            window->close();
            break;
        case Way::Escape:
            QTest::keyClick(window->text(), Qt::Key_Escape);
            break;
        case Way::Logout:
            // A session that lets the program ask the user.
            window->leaveForLogout(true);
            break;
        }
        QCoreApplication::processEvents();
    }

    QTemporaryDir folder;
    std::unique_ptr<platform::ScriptedPrompter> prompter;
    std::unique_ptr<app::FrmEdit> window;
};

QTEST_MAIN(TestFrmEditLeaving)
#include "tst_frm_edit_leaving.moc"
