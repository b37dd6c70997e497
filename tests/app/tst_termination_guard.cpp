// The recovery copy a signal leaves, and the signals that leave one: it is
// always a new file of its own, and a signal is answered even when the event
// loop is stuck.
#include "app/termination_guard.h"
#include "test_files.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QThread>

#include <csignal>
#include <unistd.h>

using namespace penmark;

namespace {

// The child's part: a guard whose answer keeps the document, then the signal
// while the event loop is busy for good.
int runStuckChild(const QString& folder, int signal)
{
    QTextDocument document;
    document.setPlainText(QStringLiteral("unsaved words"));
    document.rootFrame();   // made on first use, as in the window's document long before any signal
    const QString fileName = QDir(folder).filePath(QStringLiteral("letter.rtf"));
    app::TerminationGuard guard([&] { app::saveRecoveryCopy(document, fileName); }, {});
    ::raise(signal);
    QThread::sleep(60);   // the loop never runs again
    return 3;
}

QStringList recoveryCopies(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*-възстановен-*.rtf")}, QDir::Files | QDir::System);
}

} // namespace

class TestTerminationGuard : public QObject {
    Q_OBJECT

private slots:
    // Another user planted links at the names the copy would take in the coming
    // seconds; the copy went through one to a file of their choosing. Now it is
    // created new and never follows a link.
    void recoveryCopyNeverFollowsAPlantedLink()
    {
        QTemporaryDir folder;
        const QString victim = folder.filePath(QStringLiteral("victim.txt"));
        QVERIFY(test_files::writeFile(victim, "keep me"));
        const QDateTime now = QDateTime::currentDateTime();
        for (int second = 0; second < 3; ++second) {
            const QString stamp = now.addSecs(second).toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
            for (const QString& suffix : {QString(), QStringLiteral("-2"), QStringLiteral("-3")})
                QVERIFY(QFile::link(victim, folder.filePath(QStringLiteral("letter-възстановен-%1%2.rtf").arg(stamp, suffix))));
        }
        QTextDocument document;
        document.setPlainText(QStringLiteral("unsaved words"));
        const QString copy = app::saveRecoveryCopy(document, folder.filePath(QStringLiteral("letter.rtf")));
        QVERIFY(!copy.isEmpty());
        QVERIFY(!QFileInfo(copy).isSymLink());
        QVERIFY(test_files::readFile(copy).contains("unsaved words"));
        QCOMPARE(test_files::readFile(victim), QByteArray("keep me"));
        QCOMPARE(QFileInfo(copy).permissions() & (QFile::ReadOther | QFile::WriteOther), QFile::Permissions());
    }

    // SIGTERM went unanswered for minutes while the window was frozen. Each ending
    // signal now keeps the work from the watchdog and ends the program.
    void signalDuringAFreezeStillKeepsTheWork_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGINT") << int(SIGINT);
    }
    void signalDuringAFreezeStillKeepsTheWork()
    {
        QFETCH(int, signal);
        QTemporaryDir folder;
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--stuck-child"), folder.path(), QString::number(signal)});
        QVERIFY(child.waitForFinished(30000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        const QStringList copies = recoveryCopies(folder.path());
        QCOMPARE(copies.size(), 1);
        QVERIFY(test_files::readFile(QDir(folder.path()).filePath(copies[0])).contains("unsaved words"));
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--stuck-child")
        return runStuckChild(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    TestTerminationGuard test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_termination_guard.moc"
