// Recovery copies on real files and real processes: a copy is one file per document
// that each write replaces, it goes when the work is saved or let go, a copy of a
// Penmark still running is never offered to another, and one whose process was
// killed is.
#include "document/recovery_store.h"
#include "platform/rtf/rtf_writer.h"
#include "test_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <cstdio>
#include <unistd.h>

using namespace penmark;
using document::RecoveryCopy;
using document::RecoveryStore;

namespace {

// The child's part: a Penmark-like process that keeps a copy and lives until it is killed.
int runKeepingChild(const QString& folder, const QString& original)
{
    QTextDocument text;
    text.setPlainText(QStringLiteral("work of the other process"));
    RecoveryStore store(folder);
    if (!store.keep(text, original).isEmpty())
        return 2;
    std::puts("kept");
    std::fflush(stdout);
    ::pause();
    return 0;
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestRecoveryStore : public QObject {
    Q_OBJECT

private slots:
    // One copy per document, named after the original, rewritten in place; the
    // original is never touched; saving (discard) leaves the folder empty.
    void aCopyIsRewrittenAndGoesWhenTheWorkIsSaved()
    {
        QTemporaryDir place;
        const QString folder = place.filePath(QStringLiteral("recovery"));
        const QString original = place.filePath(QStringLiteral("letter.rtf"));
        QVERIFY(test_files::writeFile(original, "{\\rtf1 original}"));
        QTextDocument text;
        text.setPlainText(QStringLiteral("first words"));
        RecoveryStore store(folder);
        QCOMPARE(store.keep(text, original), QString());
        const QString copy = store.copyPath();
        QVERIFY(QFileInfo(copy).fileName().startsWith(QStringLiteral("letter-възстановен-")));
        QCOMPARE(test_files::readFile(copy), rtf::writeRtf(text));
        text.setPlainText(QStringLiteral("second words"));
        QCOMPARE(store.keep(text, original), QString());
        QCOMPARE(store.copyPath(), copy);
        QCOMPARE(test_files::readFile(copy), rtf::writeRtf(text));
        QCOMPARE(QFileInfo(folder).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
        QCOMPARE(test_files::readFile(original), QByteArray("{\\rtf1 original}"));
        store.discard();
        QCOMPARE(filesIn(folder), QStringList());
    }

    // A running Penmark's copy is not offered to a second one; once that process is
    // killed, its copy is offered with the original's name and can be taken up once.
    void aCopyIsOfferedOnlyWhenItsProcessIsGone()
    {
        QTemporaryDir place;
        const QString folder = place.filePath(QStringLiteral("recovery"));
        const QString original = place.filePath(QStringLiteral("report.txt"));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--keeping-child"), folder, original});
        QVERIFY(child.waitForReadyRead(30000));
        QCOMPARE(child.readAllStandardOutput().trimmed(), QByteArray("kept"));

        RecoveryStore mine(folder);
        QCOMPARE(mine.leftBehind().size(), 0);
        child.kill();   // SIGKILL: nothing of the child runs after it
        QVERIFY(child.waitForFinished(30000));

        const QList<RecoveryCopy> left = mine.leftBehind();
        QCOMPARE(left.size(), 1);
        QCOMPARE(left[0].originalPath, original);
        QVERIFY(left[0].writtenAt.isValid());
        QVERIFY(test_files::readFile(left[0].path).contains("work of the other process"));
        QVERIFY(mine.adopt(left[0]));
        QCOMPARE(mine.copyPath(), left[0].path);
        RecoveryStore another(folder);
        QCOMPARE(another.leftBehind().size(), 0);
        QVERIFY(!another.adopt(left[0]));
    }

    // Left for the next start, a copy is offered; declined, it is gone with its files.
    void aCopyLeftForTheNextStartIsOfferedUntilDeclined()
    {
        QTemporaryDir place;
        const QString folder = place.filePath(QStringLiteral("recovery"));
        QTextDocument text;
        text.setPlainText(QStringLiteral("never named"));
        {
            RecoveryStore ending(folder);
            QCOMPARE(ending.keep(text, QString()), QString());
            ending.leaveForNextStart();
        }
        RecoveryStore next(folder);
        const QList<RecoveryCopy> left = next.leftBehind();
        QCOMPARE(left.size(), 1);
        QVERIFY(left[0].originalPath.isEmpty());
        QVERIFY(QFileInfo(left[0].path).fileName().startsWith(QStringLiteral("Noname-възстановен-")));
        QCOMPARE(next.leftBehind().size(), 1);   // looking takes nothing
        RecoveryStore::remove(left[0]);
        QCOMPARE(filesIn(folder), QStringList());
    }

    // Two documents of one name in one second still get a copy each.
    void copiesOfOneNameDoNotMeet()
    {
        QTemporaryDir place;
        const QString folder = place.filePath(QStringLiteral("recovery"));
        QTextDocument first, second;
        first.setPlainText(QStringLiteral("first"));
        second.setPlainText(QStringLiteral("second"));
        RecoveryStore a(folder), b(folder);
        QCOMPARE(a.keep(first, QStringLiteral("/x/memo.rtf")), QString());
        QCOMPARE(b.keep(second, QStringLiteral("/y/memo.rtf")), QString());
        QVERIFY(a.copyPath() != b.copyPath());
        QVERIFY(test_files::readFile(a.copyPath()).contains("first"));
        QVERIFY(test_files::readFile(b.copyPath()).contains("second"));
    }

    // A folder that cannot be made is reported, not a crash, and leaves nothing behind.
    void aFolderThatCannotBeMadeIsReported()
    {
        QTemporaryDir place;
        const QString blocker = place.filePath(QStringLiteral("not-a-folder"));
        QVERIFY(test_files::writeFile(blocker, "a file where the folder would go"));
        QTextDocument text;
        text.setPlainText(QStringLiteral("words"));
        RecoveryStore store(blocker + QStringLiteral("/recovery"));
        const QString problem = store.keep(text, QStringLiteral("/x/memo.rtf"));
        QVERIFY(problem.contains(blocker));
        QVERIFY(store.copyPath().isEmpty());
        QCOMPARE(store.leftBehind().size(), 0);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--keeping-child")
        return runKeepingChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestRecoveryStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery_store.moc"
