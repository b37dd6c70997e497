// A metafile picture is printed from the metafile itself: its words are text in the
// PDF, not pixels of an image, and its drawing stays where the picture stands.
#include "pdf_probe.h"
#include "platform/metafile_builders.h"

#include "platform/rtf/rtf_reader.h"
#include "print/pdf_export.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace penmark;

namespace {

QByteArray pictureRtf(const char* kind, const QByteArray& metafile)
{
    return QByteArray("{\\rtf1\\ansi Before the picture.\\par{\\pict\\") + kind
           + "\\picw2540\\pich2540\\picwgoal2880\\pichgoal2880 " + metafile.toHex() + "}\\par After it.\\par}";
}

} // namespace

class TestVectorPictures : public QObject {
    Q_OBJECT

private slots:
    void metafileWordsArePrintedAsText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        WmfBuilder wmf;
        wmf.record(0x020C, {100, 100});                                  // SetWindowExt
        wmf.record(0x02FB, {-20, 0, 0, 0, 400, 0, 0, 0, 0}, QByteArray("Arial", 6));   // CreateFontIndirect
        wmf.record(0x012D, {0});                                         // SelectObject
        wmf.record(0x0A32, {40, 10, 8, 0}, QByteArray("WmfWords"));      // ExtTextOut at (10, 40)
        QTest::newRow("WMF") << pictureRtf("wmetafile8", wmf.bytes());
        EmfBuilder emf;
        // ExtCreateFontIndirectW: object 1, 20 units high; then SelectObject and ExtTextOutW.
        QByteArray face("A\0r\0i\0a\0l\0", 10);
        emf.record(82, {1, -20, 0, 0, 0, 400, 0, 0, 0, 0, 0}, face + QByteArray(64 - face.size(), '\0'));
        emf.record(37, {1});
        emf.record(84, {0, 0, 100, 100, 1, 0, 0, 10, 40, 8, 76, 0, 0, 0, 0, 0, 0}, QByteArray("E\0m\0f\0W\0o\0r\0d\0s\0", 16));
        QTest::newRow("EMF") << pictureRtf("emfblip", emf.bytes());
    }
    void metafileWordsArePrintedAsText()
    {
        QFETCH(QByteArray, rtf);
        if (!pdf_probe::available())
            QSKIP("poppler-utils are not installed");
        QTextDocument document;
        QVERIFY(!rtf::readRtfDocument(document, rtf).damaged);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("picture.pdf"));
        QString error;
        QVERIFY2(print::writePdf(document, pdf, &error), qPrintable(error));
        const QString text = pdf_probe::pageText(pdf, 1);
        QVERIFY2(text.contains(QStringLiteral("WmfWords")) || text.contains(QStringLiteral("EmfWords")), qPrintable(text));
        // The picture's words stand between the paragraphs round the picture.
        QVERIFY2(text.indexOf(QStringLiteral("Before")) < text.indexOf(QStringLiteral("Words"))
                     && text.indexOf(QStringLiteral("Words")) < text.indexOf(QStringLiteral("After")),
                 qPrintable(text));
    }
};

QTEST_MAIN(TestVectorPictures)
#include "tst_vector_pictures.moc"
