// Words a file states at their defaults ("\b0" before a paragraph's mark, "\ql")
// are written again where the file had them, and only there: another program takes
// such a mark or paragraph as formatted on its own.
#include "document_probe.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

#include <QTest>
#include <QTextDocument>

using namespace penmark;

class TestRtfStatedDefaults : public QObject {
    Q_OBJECT

private slots:
    void writtenWhereTheFileStatedThem_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("written");      // empty: nothing to find
        QTest::addColumn<QByteArray>("notWritten");   // empty: nothing to miss
        // As TextEdit ends a bold word before the mark: the mark is not bold.
        QTest::newRow("bold ended before the mark") << QByteArray("\\pard\\b bold\\b0 \\par") << QByteArray("\\b0 \\par}")
                                                    << QByteArray();
        QTest::newRow("each default") << QByteArray("\\pard\\i0\\ul0\\strike0\\cf0\\expndtw0\\kerning0\\up0 x\\par")
                                      << QByteArray("\\i0\\ulnone\\strike0\\cf0\\expndtw0\\kerning0\\nosupersub \\par}")
                                      << QByteArray();
        QTest::newRow("forgotten at \\plain") << QByteArray("\\pard\\b0\\cf0\\plain x\\par") << QByteArray()
                                               << QByteArray("\\b0");
        QTest::newRow("turned on again") << QByteArray("\\pard\\b0 a\\b b\\par") << QByteArray() << QByteArray("\\b0");
        QTest::newRow("another underline") << QByteArray("\\pard\\ulnone a\\uldb b\\par") << QByteArray()
                                           << QByteArray("\\ulnone");
        QTest::newRow("the mark's own, not a run's") << QByteArray("\\pard{\\b0 a} b\\par") << QByteArray()
                                                     << QByteArray("\\b0");
        QTest::newRow("left stated") << QByteArray("\\pard\\ql\\tx500 x\\par") << QByteArray("\\pard\\ql\\tx500 ")
                                     << QByteArray();
        QTest::newRow("left by default") << QByteArray("\\pard\\tx500 x\\par") << QByteArray("\\pard\\tx500 ")
                                         << QByteArray("\\ql");
    }

    void writtenWhereTheFileStatedThem()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, notWritten);
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\ansi " + body + "}");
        const QByteArray saved = rtf::writeRtf(document);
        QVERIFY2(written.isEmpty() || saved.contains(written), saved.constData());
        QVERIFY2(notWritten.isEmpty() || !saved.contains(notWritten), saved.constData());
        // Penmark's own file reads back the same, and states the same again.
        QTextDocument again;
        rtf::readRtfDocument(again, saved);
        QCOMPARE(again.toPlainText(), document.toPlainText());
        QCOMPARE(rtf::writeRtf(again), saved);
    }

    // A stated \\ql before a style's number still lets the style give its alignment.
    void statedLeftBeforeAStyleTakesTheStyle()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s1\\qc Centred;}}\\pard\\ql\\s1 x\\par}");
        QCOMPARE(probe::blockOf(document, "x").alignment(), Qt::AlignHCenter);
    }
};

QTEST_MAIN(TestRtfStatedDefaults)
#include "tst_rtf_stated_defaults.moc"
