// Paragraphs in frames (\posx, \absw, ...): shown in the flow in a box of the frame's
// width, and written back with the frame's words so that other readers place them again.
#include "platform/document_parts.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/units.h"
#include "test_files.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

using namespace penmark;
using platform::units::twipsToDoc;

namespace {

QByteArray sample(const QString& name) { return test_files::readFile(QStringLiteral(PENMARK_TEST_DATA "/rtf/") + name); }

// The RTF line that writes a paragraph, from its \pard to its text.
QByteArray paragraphLine(const QByteArray& rtf, const QByteArray& text)
{
    const qsizetype at = rtf.indexOf(text);
    if (at < 0)
        return {};
    const qsizetype start = rtf.lastIndexOf("\\pard", at);
    return rtf.mid(start, at - start);
}

const QTextFrame* frameOf(const QTextDocument& document, const QString& text)
{
    return QTextCursor(document.find(text)).currentFrame();
}

} // namespace

class TestRtfFrames : public QObject {
    Q_OBJECT

private slots:
    // Word's frame: its paragraphs in one box as wide as the frame, as far in as it stands
    // from the paper's edge less the margin, with the border the paragraphs have.
    void frameIsShownBoxedInTheFlow()
    {
        QTextDocument document;
        QVERIFY(!rtf::readRtfDocument(document, sample(QStringLiteral("word-frame.rtf"))).damaged);
        QCOMPARE(document.toPlainText(),
                 QStringLiteral("Before the frame.\nFrameWordOne inside the frame.\nFrameWordTwo still inside.\nAfter the frame."));
        const QTextFrame* frame = frameOf(document, QStringLiteral("FrameWordOne"));
        QVERIFY(frame != document.rootFrame());
        QCOMPARE(frameOf(document, QStringLiteral("FrameWordTwo")), frame);
        QCOMPARE(frameOf(document, QStringLiteral("After the frame")), document.rootFrame());
        QCOMPARE(frame->frameFormat().width().rawValue() - frame->frameFormat().leftMargin(), twipsToDoc(4320));
        QCOMPARE(frame->frameFormat().leftMargin(), twipsToDoc(2160 - 1417));
        QCOMPARE(frame->frameFormat().border(), 0.5);
    }

    // Each paragraph is written with its frame's words; the paragraphs round it without them.
    void frameWordsAreWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QByteArray>("framed");
        QTest::addColumn<QByteArray>("plain");
        QTest::addColumn<QByteArray>("words");
        QTest::newRow("frame in the body") << sample(QStringLiteral("word-frame.rtf")) << QByteArray("FrameWordTwo")
                                           << QByteArray("After the frame")
                                           << QByteArray("\\pvpg\\phpg\\posx2160\\posy3600\\absw4320\\dxfrtext180");
        // The header's last paragraph, which no \par ends, has the words its text came with.
        QTest::newRow("frame in a header") << sample(QStringLiteral("word-frame.rtf")) << QByteArray("HeaderFrameWord")
                                           << QByteArray("{\\f0\\fs20  }") << QByteArray("\\pvmrg\\phmrg\\posxr\\posy0");
        // A frame right after a table and right before one once made the box swallow the table's edge.
        QTest::newRow("frame between tables")
            << QByteArray("{\\rtf1\\ansi\\trowd\\cellx2000\\intbl Cell\\cell\\row\\pard\\posx100\\absw2000 Framed\\par"
                          "\\trowd\\cellx2000\\intbl Next\\cell\\row\\pard End\\par}")
            << QByteArray("Framed") << QByteArray("End") << QByteArray("\\posx100\\absw2000");
        QTest::newRow("flow words alone make no frame")
            << QByteArray("{\\rtf1\\ansi\\pard\\absw2000 Framed\\par\\pard\\nowrap\\wrapdefault Loose\\par}")
            << QByteArray("Framed") << QByteArray("Loose") << QByteArray("\\absw2000");
    }
    void frameWordsAreWrittenBack()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QByteArray, framed);
        QFETCH(QByteArray, plain);
        QFETCH(QByteArray, words);
        QTextDocument document;
        rtf::readRtfDocument(document, rtf);
        const QByteArray written = rtf::writeRtf(document);
        for (const QString& text : document.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            QVERIFY2(written.contains(text.toLatin1()), qPrintable(text));
        QVERIFY2(paragraphLine(written, framed).contains(words), written.constData());
        QVERIFY2(!paragraphLine(written, plain).contains("\\pos") && !paragraphLine(written, plain).contains("\\abs")
                     && !paragraphLine(written, plain).contains("wrap"),
                 written.constData());
        // Read again and written again, the frame is the same.
        QTextDocument again;
        rtf::readRtfDocument(again, written);
        QCOMPARE(paragraphLine(rtf::writeRtf(again), framed), paragraphLine(written, framed));
    }

    // A file of thousands of frames keeps every frame's words; past a limit they are not boxed.
    void manyFramesAreKeptAndBoundedInBoxes()
    {
        QByteArray rtf = "{\\rtf1\\ansi ";
        for (int i = 0; i < 3000; ++i)
            rtf += "\\pard\\absw" + QByteArray::number(1000 + i % 2) + " Frame" + QByteArray::number(i) + "\\par";
        rtf += "\\pard End\\par}";
        QTextDocument document;
        QVERIFY(!rtf::readRtfDocument(document, rtf).damaged);
        QCOMPARE(document.rootFrame()->childFrames().size(), 1000);
        const QByteArray written = rtf::writeRtf(document);
        QCOMPARE(written.count("\\absw"), 3000);
        QVERIFY(paragraphLine(written, "Frame2999}").contains("\\absw1001"));
        QVERIFY(!paragraphLine(written, "End").contains("\\absw"));
    }

    // Word places a table by frame words on its cells' paragraphs; written back on the
    // cells of Penmark's table, LibreOffice lost the pictures in them.
    void tableCellsAreNoFrames()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\ansi\\trowd\\cellx2000\\pard\\intbl\\pvpg\\phmrg\\posy878 Cell\\cell\\row"
                                       "\\pard End\\par}");
        const QByteArray written = rtf::writeRtf(document);
        QVERIFY(written.contains("Cell"));
        QVERIFY2(!written.contains("\\posy878") && !written.contains("\\pvpg"), written.constData());
    }
};

QTEST_MAIN(TestRtfFrames)
#include "tst_rtf_frames.moc"
