// Saves that cannot complete (full disk, read-only file or file system, removed
// folder, the writer killed halfway) keep the old file byte for byte and tell
// the user; opens of odd, huge or changing files give a message or the document.
#include "hostile_rtf_cases.h"
#include "document/file_messages.h"
#include "reliability_support.h"
#include "app/session.h"
#include "document/document_commands.h"
#include "document/document_state.h"
#include "document/document_window.h"
#include "platform/document_io.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <atomic>
#include <optional>
#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace penmark;
using reliability::readFile;
using reliability::writeFile;
using platform::FileResult;
using platform::FileType;

namespace {

const QByteArray OldContents = "{\\rtf1\\ansi old contents that must survive\\par}";
const QString KeptText = QStringLiteral("keep me");
// Set in the second run of this program that opens a large file in the window.
constexpr char OpenInThisProcess[] = "PENMARK_OPEN_IN_THIS_PROCESS";
// Its body, repeated, makes large valid files.
const QString BodySample = QStringLiteral(PENMARK_TEST_DATA "/rtf/cp1251-richedit-style.rtf");

bool run(const QString& program, const QStringList& arguments)
{
    return QProcess::execute(program, arguments) == 0;
}

// Text in many paragraphs, about `kilobytes` of RTF once written.
QString longText(int kilobytes)
{
    const QString line = QStringLiteral("Ред с кирилица и latin text, за да е документът голям.\n");
    return line.repeated(kilobytes * 1024 / 160 + 1);
}

// The file commands over a bare text box.
class Window : public document::DocumentWindow {
public:
    platform::DocumentEditor& documentText() override { return box.editor(); }
    QWidget* widget() override { return &box; }
    void setCaption(const QString& text) override { caption = text; }
    void restartState() override {}
    platform::ScriptedPrompter prompter;
    app::Session session{prompter};
    platform::RichTextBox box;
    QString caption = QStringLiteral("Penmark");
};

QString skipBecause(QString* skip, const char* why)
{
    *skip = QString::fromUtf8(why);
    return {};
}

} // namespace

class TestFileFaults : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(folder.emplace().isValid()); }

    void cleanup()
    {
        // Undo what a case did to the file system, so the folder can go.
        for (const QString& path : immutable)
            run(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
        for (auto it = mounts.crbegin(); it != mounts.crend(); ++it)
            run(QStringLiteral("umount"), {*it});
        immutable.clear();
        mounts.clear();
        QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        folder.reset();
    }

    void failedSaveKeepsOldFileAndTellsTheUser_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("newKilobytes");
        QTest::newRow("full disk") << "full" << 200;
        QTest::newRow("old and new do not fit together") << "tight" << 30;
        QTest::newRow("immutable file") << "immutable" << 4;
        QTest::newRow("read-only file system") << "read-only mount" << 4;
        QTest::newRow("read-only file and folder") << "read-only mode" << 4;
        QTest::newRow("folder removed") << "removed" << 4;
        QTest::newRow("device that is always full") << "dev full" << 4;
    }
    void failedSaveKeepsOldFileAndTellsTheUser()
    {
        QFETCH(QString, fault);
        QFETCH(int, newKilobytes);
        QString skip;
        const QString target = prepareTarget(fault, &skip);
        if (!skip.isEmpty())
            QSKIP(qPrintable(skip));
        const QString dir = QFileInfo(target).path();
        const QByteArray before = readFile(target);
        const QStringList entriesBefore = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);

        Window window;
        document::DocumentState state(*window.box.document());
        document::DocumentCommands commands(window, state, window.session.pageSettings(), window.session.printer(),
                                            window.prompter);
        state.setFileName(target);
        window.box.setText(longText(newKilobytes));
        QVERIFY(state.isModified());
        platform::ScriptedPrompter& prompter = window.prompter;   // OK to the overwrite question

        QCOMPARE(commands.saveDocument(document::SaveMode::SaveCurrent), document::SaveOutcome::Failed);
        QVERIFY2(prompter.texts().join(QLatin1Char('\n')).contains(document::fileOutcomeSentence(document::FileOutcome::CannotWrite, target)), qPrintable(prompter.texts().join('|')));
        QVERIFY(state.isModified());
        QCOMPARE(window.caption, QStringLiteral("Penmark"));
        QCOMPARE(readFile(target), before);
        QCOMPARE(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entriesBefore);

        // The same through the file layer: a failure with its reason.
        const FileResult result = platform::saveDocument(*window.box.document(), target, FileType::Rtf);
        QVERIFY(!result.ok);
        QVERIFY(!penmark::document::fileResultMessage(result).isEmpty());
        QCOMPARE(readFile(target), before);
    }

    // kill -9 of a conversion while it writes over an existing file.
    void killedSaveKeepsOldFile_data()
    {
        QTest::addColumn<bool>("writing");
        QTest::newRow("output opened") << false;
        QTest::newRow("output half written") << true;
    }
    void killedSaveKeepsOldFile()
    {
        QFETCH(bool, writing);
        const QString program = QStringLiteral(PENMARK_BINARY_DIR "/penmark");
        if (!QFile::exists(program))
            QSKIP("the program is not built");
        const QString input = folder->filePath(QStringLiteral("big.txt"));
        const QString output = folder->filePath(QStringLiteral("big.rtf"));
        QVERIFY(writeFile(input, longText(40 * 1024).toUtf8()));
        QVERIFY(writeFile(output, OldContents));

        QProcess child;
        child.start(program, {QStringLiteral("--convert-to"), QStringLiteral("rtf"), QStringLiteral("--outdir"),
                              folder->path(), input});
        QVERIFY(child.waitForStarted());
        const bool caught = waitForOutput(child.processId(), writing);
        child.kill();
        child.waitForFinished();
        QVERIFY2(caught, "the conversion ended before it was caught writing");
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(readFile(output), OldContents);
        const QStringList left = QDir(folder->path()).entryList(QDir::Files);
        if (left.size() > 2)
            qInfo() << "left behind by the killed writer:" << left;
    }

    void oddFilesGiveAMessageOrTheDocument_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("loads");
        QTest::newRow("directory") << "directory" << false;
        QTest::newRow("empty file") << "empty" << true;
        QTest::newRow("fifo without writer") << "fifo" << false;
        QTest::newRow("endless device") << "/dev/zero" << false;
        QTest::newRow("missing file") << "missing" << false;
        QTest::newRow("link to itself") << "loop" << false;
        QTest::newRow("file the kernel sizes as 0") << "/proc/self/status" << true;
        QTest::newRow("100 MB of random bytes") << "random" << true;
        QTest::newRow("100 MB of random bytes after an RTF header") << "random rtf" << true;
    }
    void oddFilesGiveAMessageOrTheDocument()
    {
        QFETCH(QString, kind);
        QFETCH(bool, loads);
        const QString path = kind.startsWith(QLatin1Char('/')) ? kind : folder->filePath(QStringLiteral("odd.rtf"));
        if (kind == QLatin1String("directory"))
            QVERIFY(QDir(folder->path()).mkdir(QStringLiteral("odd.rtf")));
        else if (kind == QLatin1String("empty"))
            QVERIFY(writeFile(path, {}));
        else if (kind == QLatin1String("fifo"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == QLatin1String("loop"))
            QVERIFY(QFile::link(path, path));
        else if (kind.startsWith(QLatin1String("random")))
            QVERIFY(writeFile(path, (kind.endsWith(QLatin1String("rtf")) ? QByteArray("{\\rtf1 ") : QByteArray())
                                        + hostile::randomBytes(100 * 1024 * 1024)));

        QTextDocument document;
        QTextCursor(&document).insertText(KeptText);
        const FileResult result = platform::loadDocument(document, path, FileType::Detect);
        QCOMPARE(result.ok, loads);
        if (!result.ok) {
            QVERIFY(!penmark::document::fileResultMessage(result).isEmpty());
            QCOMPARE(document.toPlainText(), KeptText);
        } else {
            QCOMPARE(result.damaged, !penmark::document::fileResultMessage(result).isEmpty());
            QVERIFY(!document.isModified());
        }
    }

    void largeValidRtfLoadsWhole()
    {
        int repetitions = 0;
        const QString path = folder->filePath(QStringLiteral("large.rtf"));
        QVERIFY(writeFile(path, hostile::largeRtf(readFile(BodySample), 50 * 1024 * 1024, &repetitions)));
        QTextDocument one;
        QVERIFY(platform::loadDocument(one, BodySample, FileType::Detect).ok);
        const QString heading = QStringLiteral("Глава 1.");
        const qsizetype perSample = one.toPlainText().count(heading);
        QVERIFY(perSample > 0);

        QTextDocument document;
        const FileResult result = platform::loadDocument(document, path, FileType::Detect);
        QVERIFY2(result.ok && !result.damaged, qPrintable(penmark::document::fileResultMessage(result)));
        QCOMPARE(document.toPlainText().count(heading), perSample * repetitions);
    }

    // Opened in the window, the document is laid out as well. A hang must not take
    // the other cases with it, so a second run of this program does the open.
    void largeRtfOpensInTheWindow() { inSecondProcess(QTest::currentTestFunction(), "rtf", nullptr); }
    void randomBytesOpenInTheWindow()
    {
        inSecondProcess(QTest::currentTestFunction(), "random", nullptr);
    }
    void largeRtfInsertsIntoTheWindow()
    {
        inSecondProcess(QTest::currentTestFunction(), "insert", nullptr);
    }

    // A parallel writer truncates, rewrites, deletes or grows the file while it is
    // opened again and again.
    void fileChangingWhileReadGivesAMessageOrADocument_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("truncated and rewritten") << "truncate";
        QTest::newRow("deleted and recreated") << "delete";
        QTest::newRow("growing") << "grow";
    }
    void fileChangingWhileReadGivesAMessageOrADocument()
    {
        QFETCH(QString, change);
        int repetitions = 0;
        const QByteArray rtf = hostile::largeRtf(readFile(BodySample), 2 * 1024 * 1024, &repetitions);
        const QString path = folder->filePath(QStringLiteral("changing.rtf"));
        QVERIFY(writeFile(path, rtf));
        std::atomic<bool> stop = false;
        std::thread writer([&] { changeRepeatedly(path, rtf, change, stop); });
        int loaded = 0, refused = 0;
        for (int round = 0; round < 40; ++round) {
            QTextDocument document;
            QTextCursor(&document).insertText(KeptText);
            const FileResult result = platform::loadDocument(document, path, FileType::Detect);
            if (result.ok) {
                ++loaded;
                QCOMPARE(result.damaged, !penmark::document::fileResultMessage(result).isEmpty());
            } else {
                ++refused;
                QVERIFY(!penmark::document::fileResultMessage(result).isEmpty());
                QCOMPARE(document.toPlainText(), KeptText);
            }
        }
        stop = true;
        writer.join();
        qInfo("%d loaded, %d refused with a message", loaded, refused);
    }

    // Through the open command: the user is told and the document stays.
    void failedOpenTellsAndKeepsTheDocument()
    {
        const QString fifo = folder->filePath(QStringLiteral("pipe.rtf"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        Window window;
        document::DocumentState state(*window.box.document());
        document::DocumentCommands commands(window, state, window.session.pageSettings(), window.session.printer(),
                                            window.prompter);
        window.box.setText(KeptText);
        state.reset();
        platform::ScriptedPrompter& prompter = window.prompter;
        for (const QString& path : {fifo, folder->path(), QStringLiteral("/dev/zero")}) {
            prompter.shown.clear();
            prompter.fileNames.enqueue(path);
            commands.openDocument();
            QCOMPARE(prompter.shown.size(), 1);
            QVERIFY(prompter.shown.first().text.contains(document::fileOutcomeSentence(document::FileOutcome::CannotRead, path)));
            QCOMPARE(window.box.text(), KeptText);
            QCOMPARE(window.caption, QStringLiteral("Penmark"));
        }
    }

private:
    // Sets up the fault and returns the file to save over, or sets *skip to why
    // the fault cannot be made here.
    QString prepareTarget(const QString& fault, QString* skip)
    {
        const bool root = geteuid() == 0;
        const QString target = folder->filePath(QStringLiteral("letter.rtf"));
        if (fault == QLatin1String("dev full"))
            return QStringLiteral("/dev/full");
        if (fault == QLatin1String("removed")) {
            const QString sub = folder->filePath(QStringLiteral("gone"));
            QDir().mkdir(sub);
            QDir(sub).removeRecursively();
            return sub + QStringLiteral("/letter.rtf");
        }
        if (fault == QLatin1String("read-only mode")) {
            if (root)
                return skipBecause(skip, "root writes through file modes; the immutable file covers this");
            writeFile(target, OldContents);
            QFile::setPermissions(target, QFileDevice::ReadOwner);
            QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            return target;
        }
        if (!root)
            return skipBecause(skip, "needs root to mount a small file system or mark a file immutable");
        if (fault == QLatin1String("immutable")) {
            writeFile(target, OldContents);
            if (!run(QStringLiteral("chattr"), {QStringLiteral("+i"), target}))
                return skipBecause(skip, "chattr +i is not supported here");
            immutable.append(target);
            return target;
        }
        const QString mountPoint = folder->filePath(QStringLiteral("disk"));
        QDir().mkdir(mountPoint);
        if (!run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                           QStringLiteral("size=64k"), QStringLiteral("tmpfs"), mountPoint}))
            return skipBecause(skip, "cannot mount a tmpfs here");
        mounts.append(mountPoint);
        const QString onDisk = mountPoint + QStringLiteral("/letter.rtf");
        // "tight": an old file big enough that old and new cannot both be on the disk.
        writeFile(onDisk, fault == QLatin1String("tight") ? OldContents + QByteArray(40 * 1024, ' ') : OldContents);
        if (fault == QLatin1String("read-only mount")
            && !run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), mountPoint}))
            return skipBecause(skip, "cannot remount read-only");
        return onDisk;
    }

    // Runs the test function again in a child that does `kind`; a child still busy
    // after 30 s counts as a hang.
    void inSecondProcess(const char* function, const char* kind, const char* knownFault)
    {
        if (qEnvironmentVariableIsSet(OpenInThisProcess)) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);   // ends with the run that started it, even if that one aborts
            openLargeFileInWindow(QString::fromLatin1(kind));
            return;
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(OpenInThisProcess), QStringLiteral("1"));
        environment.insert(QStringLiteral("QTEST_FUNCTION_TIMEOUT"), QStringLiteral("600000"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(function)});
        const bool returned = child.waitForFinished(30000);
        if (!returned) {
            child.kill();
            child.waitForFinished();
        }
        if (knownFault)
            QEXPECT_FAIL("", knownFault, Abort);
        QVERIFY2(returned, "did not return within 30 s");
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, child.readAll().constData());
    }

    void openLargeFileInWindow(const QString& kind)
    {
        int repetitions = 0;
        const QString path = folder->filePath(QStringLiteral("large.rtf"));
        QVERIFY(writeFile(path, kind != QLatin1String("random")
                                    ? hostile::largeRtf(readFile(BodySample), 50 * 1024 * 1024, &repetitions)
                                    : hostile::randomBytes(100 * 1024 * 1024)));
        Window window;
        window.box.resize(800, 600);
        window.box.show();
        if (kind == QLatin1String("insert")) {
            window.box.setSelRtf(readFile(path));
            QCoreApplication::processEvents();
            QVERIFY(window.box.length() > 0);
            return;
        }
        document::DocumentState state(*window.box.document());
        document::DocumentCommands commands(window, state, window.session.pageSettings(), window.session.printer(),
                                            window.prompter);
        platform::ScriptedPrompter& prompter = window.prompter;
        prompter.fileNames.enqueue(path);
        commands.openDocument();
        QCoreApplication::processEvents();
        // Opened, or refused with a message.
        QVERIFY(window.caption == path || !prompter.texts().isEmpty());
    }

    // Waits until the child has a file open for writing in the folder (and, if
    // `writing`, has put bytes in it). False if the child ended first.
    bool waitForOutput(qint64 pid, bool writing)
    {
        const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
        while (QFileInfo::exists(fds)) {
            for (const QFileInfo& fd : QDir(fds).entryInfoList(QDir::Files | QDir::System)) {
                const QString target = fd.symLinkTarget();
                if (!target.startsWith(folder->path()) || target.contains(QLatin1String("big.txt")))
                    continue;
                struct stat status {};
                if (stat(QFile::encodeName(fd.filePath()).constData(), &status) == 0 && (!writing || status.st_size > 0))
                    return true;
            }
        }
        return false;
    }

    static void changeRepeatedly(const QString& path, const QByteArray& rtf, const QString& change,
                                 const std::atomic<bool>& stop)
    {
        for (qsizetype round = 0; !stop; ++round) {
            if (change == QLatin1String("delete")) {
                QFile::remove(path);
                writeFile(path, rtf);
            } else if (change == QLatin1String("truncate")) {
                QFile file(path);
                if (file.open(QIODevice::ReadWrite)) {
                    file.resize(rtf.size() * (round % 7) / 7);
                    file.seek(file.size());
                    file.write(rtf.mid(file.size()));
                }
            } else {
                QFile file(path);
                if (file.open(QIODevice::Append))
                    file.write(rtf.left(64 * 1024));
                if (round % 50 == 49)
                    writeFile(path, rtf);
            }
        }
    }

    std::optional<QTemporaryDir> folder;
    QStringList immutable;
    QStringList mounts;
};

int main(int argc, char** argv) { return reliability::runWithHangLimit<TestFileFaults>(argc, argv); }

#include "tst_file_faults.moc"
