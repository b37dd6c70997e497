// Loading and saving whole files: types, failures and atomic saves.
#include "document_probe.h"
#include "document/file_messages.h"
#include "test_files.h"
#include "platform/document_io.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace penmark::platform;

namespace {

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    penmark::test_files::writeFile(path, bytes);
    return path;
}

using penmark::test_files::readFile;

} // namespace

class TestDocumentIo : public QObject {
    Q_OBJECT

private slots:
    void loadsByType_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251 \\'c0\\par b}";
        QTest::newRow("rtf detected") << rtf << int(FileType::Detect) << QStringLiteral("А\nb");
        QTest::newRow("text detected") << QByteArray("\xC0\r\nb") << int(FileType::Detect) << QStringLiteral("А\nb");
        QTest::newRow("rtf as text") << rtf << int(FileType::PlainText) << QString::fromLatin1(rtf);
        QTest::newRow("text as rtf") << QByteArray("plain") << int(FileType::Rtf) << QStringLiteral("plain");
    }
    void loadsByType()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, type);
        QFETCH(QString, text);
        QTemporaryDir dir;
        QTextDocument document;
        QTextCursor(&document).insertText(QStringLiteral("old"));
        const FileResult result = loadDocument(document, writeFile(dir, QStringLiteral("f.dat"), bytes), FileType(type));
        QVERIFY(result.ok);
        QCOMPARE(document.toPlainText(), text);
        QVERIFY(!document.isModified());
        QVERIFY(!document.isUndoAvailable());
    }

    void damagedRtfLoadsAndSaysSo()
    {
        QTemporaryDir dir;
        QTextDocument document;
        const FileResult result = loadDocument(document, writeFile(dir, "d.rtf", "{\\rtf1 cut {\\b off"), FileType::Detect);
        QVERIFY(result.ok);
        QVERIFY(result.damaged);
        QVERIFY(!penmark::document::fileResultMessage(result).isEmpty());
        QCOMPARE(document.toPlainText(), QStringLiteral("cut off"));
    }

    void failuresLeaveDocumentUntouched_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("directory") << QStringLiteral("directory");
        QTest::newRow("unreadable") << QStringLiteral("unreadable");
    }
    void failuresLeaveDocumentUntouched()
    {
        QFETCH(QString, what);
        QTemporaryDir dir;
        QString path = dir.filePath(QStringLiteral("nothing.rtf"));
        if (what == QLatin1String("directory")) {
            QDir(dir.path()).mkdir(QStringLiteral("folder.rtf"));
            path = dir.filePath(QStringLiteral("folder.rtf"));
        } else if (what == QLatin1String("unreadable")) {
            if (geteuid() == 0)
                QSKIP("root reads every file");
            path = writeFile(dir, QStringLiteral("locked.rtf"), "{\\rtf1 x}");
            QFile::setPermissions(path, QFileDevice::WriteOwner);
        }
        QTextDocument document;
        QTextCursor(&document).insertText(QStringLiteral("keep me"));
        const FileResult result = loadDocument(document, path, FileType::Detect);
        QVERIFY(!result.ok);
        const QString message = penmark::document::fileResultMessage(result);
        QVERIFY(message.contains(QStringLiteral("Файлът")) || message.contains(QStringLiteral("не е файл")));
        QCOMPARE(document.toPlainText(), QStringLiteral("keep me"));
    }

    void savesRtfAndText()
    {
        QTemporaryDir dir;
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("Жълт"), bold);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("ред"));

        const QString rtfPath = dir.filePath(QStringLiteral("doc.rtf"));
        QVERIFY(saveDocument(document, rtfPath, FileType::Rtf).ok);
        QTextDocument back;
        QVERIFY(loadDocument(back, rtfPath, FileType::Detect).ok);
        QCOMPARE(back.toPlainText(), QStringLiteral("Жълт\nред"));
        QCOMPARE(probe::formatOf(back, "Жълт").fontWeight(), int(QFont::Bold));

        const QString textPath = dir.filePath(QStringLiteral("doc.txt"));
        QVERIFY(saveDocument(document, textPath, FileType::PlainText).ok);
        QCOMPARE(readFile(textPath), QStringLiteral("Жълт\nред").toUtf8());
    }

    void failedSaveKeepsOldFile()
    {
        QTemporaryDir dir;
        const QString path = writeFile(dir, QStringLiteral("old.rtf"), "old contents");
        QTextDocument document;
        QTextCursor(&document).insertText(QStringLiteral("new"));
        // A save into a folder that does not exist fails and says so.
        const FileResult missing = saveDocument(document, dir.filePath(QStringLiteral("no/such.rtf")), FileType::Rtf);
        QVERIFY(!missing.ok);
        QVERIFY(!penmark::document::fileResultMessage(missing).isEmpty());
        if (geteuid() != 0) {
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            const FileResult locked = saveDocument(document, path, FileType::Rtf);
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QVERIFY(!locked.ok);
        }
        QCOMPARE(readFile(path), QByteArray("old contents"));
    }

    // Regression: a save renamed its temporary file over a device node, replacing it.
    void savingOverSomethingThatIsNotAFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << QStringLiteral("pipe");
        QTest::newRow("folder") << QStringLiteral("folder");
    }
    void savingOverSomethingThatIsNotAFileIsRefused()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("target.rtf"));
        if (kind == QLatin1String("pipe"))
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target.rtf")));
        QTextDocument document;
        const FileResult result = saveDocument(document, path, FileType::Rtf);
        QVERIFY(!result.ok);
        QVERIFY(!penmark::document::fileResultMessage(result).isEmpty());
        const QFileInfo after(path);
        QVERIFY(kind == QLatin1String("pipe") ? !after.isFile() && after.exists() : after.isDir());
    }

    // A file whose name is not UTF-8 was reported as missing, though it is there.
    void nameThatIsNotUtf8IsNotReportedAsMissing()
    {
        QTemporaryDir dir;
        const QByteArray raw = QFile::encodeName(dir.path()) + "/\xC8\xE2\xE0\xED.txt";   // "Иван" in Windows-1251
        const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QVERIFY(fd >= 0);
        ::close(fd);
        QTextDocument document;
        const FileResult result = loadDocument(document, QFile::decodeName(raw), FileType::Detect);
        QVERIFY(!result.ok);
        const QString message = penmark::document::fileResultMessage(result);
        QVERIFY2(!message.contains(QStringLiteral("не съществува")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("UTF-8")), qPrintable(message));
    }
};

QTEST_MAIN(TestDocumentIo)
#include "tst_document_io.moc"
