// Every input the fuzzer (or a user) found to crash, hang or misbehave stays here:
// each is read as RTF and as text, written back and read again, as the fuzz target does.
#include "platform/plain_text.h"
#include "document/file_messages.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>
#include <QtTest>

using namespace penmark;

class TestFuzzRegressions : public QObject {
    Q_OBJECT
private slots:
    void eachFindingReadsWritesAndReadsAgain_data()
    {
        QTest::addColumn<QString>("path");
        const QDir folder(QStringLiteral(PENMARK_TEST_DATA "/fuzz-regressions"));
        const QStringList files = folder.entryList({QStringLiteral("*.rtf"), QStringLiteral("*.txt")}, QDir::Files);
        QVERIFY(!files.isEmpty());
        for (const QString& name : files)
            QTest::newRow(qPrintable(name)) << folder.filePath(name);
    }
    void eachFindingReadsWritesAndReadsAgain()
    {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QTextDocument document;
        rtf::readRtfDocument(document, bytes);
        const QByteArray written = rtf::writeRtf(document);
        QVERIFY(rtf::looksLikeRtf(written));
        QTextDocument again;
        const rtf::ReadResult reread = rtf::readRtfDocument(again, written);
        QVERIFY2(!reread.damaged, qPrintable(penmark::document::loadNotesMessage(reread.notes)));
        QCOMPARE(again.toPlainText(), document.toPlainText());
        QVERIFY(!platform::encodePlainText(platform::decodePlainText(bytes)).isNull() || bytes.isEmpty());
    }

    void aFileCutAfterABackslashShowsNoBackslash()
    {
        QFile file(QStringLiteral(PENMARK_TEST_DATA "/fuzz-regressions/ends-after-backslash.rtf"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QTextDocument document;
        rtf::readRtfDocument(document, file.readAll());
        QVERIFY(!document.toPlainText().contains(QLatin1Char('\\')));
    }
};

QTEST_MAIN(TestFuzzRegressions)
#include "tst_fuzz_regressions.moc"
