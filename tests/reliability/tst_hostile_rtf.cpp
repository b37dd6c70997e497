// Hostile and truncated RTF through the public loaders: each file is loaded
// (the readable text is there) or refused with a message; nothing is fetched,
// included or run, and every case returns.
#include "hostile_rtf_cases.h"
#include "document/file_messages.h"
#include "reliability_support.h"
#include "platform/document_io.h"
#include "platform/picture_store.h"
#include "platform/rtf/rtf_reader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <optional>

using namespace penmark;
using reliability::readFile;
using reliability::writeFile;
using platform::FileResult;
using platform::FileType;

namespace {

// A local port that any fetch of the fields' addresses would reach.
class Listener {
public:
    Listener()
    {
        fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(fd, 8) != 0
            || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return;
        port = ntohs(address.sin_port);
    }
    ~Listener()
    {
        if (fd >= 0)
            close(fd);
    }
    int connections()
    {
        int count = 0;
        for (int client; (client = accept(fd, nullptr, nullptr)) >= 0; ++count)
            close(client);
        return count;
    }
    int fd = -1;
    int port = 0;
};

// Picture names that are not the picture store's own would make the document
// look a resource up elsewhere (a file on disk) when it is drawn.
QStringList foreignResources(const QTextDocument& document)
{
    QStringList foreign;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (!name.startsWith(QLatin1String("penmark-picture:")) || platform::pictureImage(document, format.toImageFormat()).isNull())
                foreign.append(name);
        }
    return foreign;
}

// What showing the document asks of it: pages laid out, the first one drawn.
void layOutAndDraw(QTextDocument& document)
{
    document.setPageSize(QSizeF(600, 800));
    QVERIFY(document.pageCount() >= 1);
    QImage page(600, 800, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    document.drawContents(&painter, QRectF(0, 0, 600, 800));
}

struct Tally {
    int tried = 0, loaded = 0, damaged = 0, refused = 0;
};

} // namespace

class TestHostileRtf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        QVERIFY(listener.port > 0);
        targets.url = QStringLiteral("http://127.0.0.1:%1").arg(listener.port);
        targets.secretFile = scratch.filePath(QStringLiteral("secret.txt"));
        targets.pictureFile = scratch.filePath(QStringLiteral("local.png"));
        targets.marker = scratch.filePath(QStringLiteral("command-ran"));
        QVERIFY(writeFile(targets.secretFile, hostile::SecretText.toUtf8()));
        QVERIFY(QFile::copy(QStringLiteral(PENMARK_TEST_DATA "/rtf/pic.png"), targets.pictureFile));
    }

    void cleanupTestCase()
    {
        qInfo("hostile files: %d tried, %d loaded (%d of them reported as damaged), %d refused with a message",
              tally.tried, tally.loaded, tally.damaged, tally.refused);
        QCOMPARE(listener.connections(), 0);
    }

    // The program holds no network code at all: nothing it reads can make it fetch.
    void noNetworkLibraryLoaded()
    {
        const QByteArray maps = readFile(QStringLiteral("/proc/self/maps"));
        QVERIFY(!maps.isEmpty());
        QVERIFY(!maps.contains("libQt6Network"));
    }

    // A small sample cut every few bytes: whatever was read before the cut is there.
    void truncatedFilesKeepWhatWasRead_data()
    {
        QTest::addColumn<int>("length");
        const qsizetype size = readFile(QStringLiteral(PENMARK_TEST_DATA "/rtf/abiword-features.rtf")).size();
        for (qsizetype length = 0; length < size; length += 53)
            QTest::addRow("%lld bytes", qlonglong(length)) << int(length);
    }
    void truncatedFilesKeepWhatWasRead()
    {
        QFETCH(int, length);
        if (!whole) {
            whole.emplace();
            rtf::readRtfDocument(*whole, readFile(QStringLiteral(PENMARK_TEST_DATA "/rtf/abiword-features.rtf")));
        }
        const QByteArray bytes = readFile(QStringLiteral(PENMARK_TEST_DATA "/rtf/abiword-features.rtf")).left(length);
        const QString path = scratch.filePath(QStringLiteral("cut.rtf"));
        QVERIFY(writeFile(path, bytes));
        QTextDocument document;
        const FileResult result = platform::loadDocument(document, path, FileType::Detect);
        count(result);
        QVERIFY(result.ok || !penmark::document::fileResultMessage(result).isEmpty());
        if (!result.ok || !rtf::looksLikeRtf(bytes))
            return;
        QVERIFY(result.damaged);
        QVERIFY(!penmark::document::fileResultMessage(result).isEmpty());
        // The last characters may belong to a word, a paragraph or a table row that
        // the cut ended early.
        QString common = document.toPlainText();
        while (!common.isEmpty() && common.back().isSpace())
            common.chop(1);
        common.chop(2);
        QVERIFY2(whole->toPlainText().startsWith(common),
                 qPrintable(QStringLiteral("read: …%1").arg(common.right(80))));
    }

    void hostileFilesLoadOrAreRefused_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("mustShow");
        QTest::addColumn<QStringList>("mustNotShow");
        for (const hostile::Case& c : hostile::rtfCases(targets))
            QTest::newRow(c.name.constData()) << c.rtf << c.mustShow << c.mustNotShow;
    }
    void hostileFilesLoadOrAreRefused()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, mustShow);
        QFETCH(QStringList, mustNotShow);
        const QString path = scratch.filePath(QStringLiteral("hostile.rtf"));
        QVERIFY(writeFile(path, rtf));

        QTextDocument document;
        const FileResult result = platform::loadDocument(document, path, FileType::Detect);
        count(result);
        QCOMPARE(penmark::document::fileResultMessage(result).isEmpty(), result.ok && !result.damaged);
        const QString text = document.toPlainText();
        if (result.ok)
            for (const QString& shown : mustShow)
                QVERIFY2(text.contains(shown), qPrintable(shown + QStringLiteral(" missing from: ") + text.left(200)));
        for (const QString& hidden : mustNotShow)
            QVERIFY2(!text.contains(hidden), qPrintable(hidden));
        QCOMPARE(foreignResources(document), QStringList());
        layOutAndDraw(document);
        QVERIFY2(!QFile::exists(targets.marker), "a command in a field was run");
        QTest::qWait(20);   // room for any asynchronous fetch to knock
        QCOMPARE(listener.connections(), 0);

        // The reader on the bytes alone agrees with the file loader.
        QTextDocument direct;
        const rtf::ReadResult read = rtf::readRtfDocument(direct, rtf);
        QCOMPARE(penmark::document::loadNotesMessage(read.notes).isEmpty(), !read.damaged);
        if (result.ok)
            QCOMPARE(direct.toPlainText(), text);
        QVERIFY(!direct.isModified());
    }

    // A stray closing brace ends the document early. What follows it is either read
    // or the user is told that part of the file was not: a save would lose it.
    void textAfterAnEarlyEndIsNotDroppedSilently_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("after");
        QTest::newRow("stray brace") << QByteArray("{\\rtf1\\ansi first paragraph\\par}\nthe rest of the work\\par}")
                                     << QStringLiteral("the rest of the work");
        QTest::newRow("two documents") << QByteArray("{\\rtf1 first}{\\rtf1 second}") << QStringLiteral("second");
        QTest::newRow("stray brace in a long file")
            << QByteArray("{\\rtf1\\ansi ") + QByteArray("text\\par ").repeated(1000) + "}}"
                   + QByteArray("more\\par ").repeated(1000) + "}"
            << QStringLiteral("more");
    }
    void textAfterAnEarlyEndIsNotDroppedSilently()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, after);
        const QString path = scratch.filePath(QStringLiteral("early-end.rtf"));
        QVERIFY(writeFile(path, rtf));
        QTextDocument document;
        const FileResult result = platform::loadDocument(document, path, FileType::Detect);
        count(result);
        QVERIFY(result.ok);
        QVERIFY(result.damaged || document.toPlainText().contains(after));
    }

private:
    void count(const FileResult& result)
    {
        ++tally.tried;
        tally.refused += !result.ok;
        tally.loaded += result.ok;
        tally.damaged += result.ok && result.damaged;
    }

    QTemporaryDir scratch;
    Listener listener;
    hostile::Targets targets;
    std::optional<QTextDocument> whole;
    Tally tally;
};

int main(int argc, char** argv) { return reliability::runWithHangLimit<TestHostileRtf>(argc, argv); }

#include "tst_hostile_rtf.moc"
