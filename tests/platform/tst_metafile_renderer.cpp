// Windows metafiles from Word documents: drawn instead of a stand-in, the original
// bytes kept for the save, and hostile metafiles refused quickly with nothing lost.
#include "metafile_builders.h"
#include "platform/metafile_renderer.h"
#include "platform/picture_store.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QtEndian>

using namespace penmark;

namespace {

// A red square filling the picture: window 0..1000, a red brush, a rectangle.
QByteArray redSquare()
{
    WmfBuilder wmf;
    wmf.record(0x020C, {1000, 1000})                                   // SetWindowExt
        .record(0x02FC, QList<qint16>{0} + WmfBuilder::color(255, 0, 0) + QList<qint16>{0})   // CreateBrushIndirect
        .record(0x012D, {0})                                            // SelectObject
        .record(0x041B, {1000, 1000, 0, 0});                            // Rectangle
    return wmf.bytes();
}

QByteArray rtfWithPicture(const QByteArray& groups)
{
    return "{\\rtf1\\ansi Before " + groups + " after\\par}";
}

QByteArray pict(const char* kind, const QByteArray& data)
{
    return QByteArray("{\\pict\\") + kind + "\\picw1000\\pich1000\\picwgoal1440\\pichgoal1440 " + data.toHex() + "}";
}

QImage shownPicture(const QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return platform::pictureImage(document, it.fragment().charFormat().toImageFormat());
    return {};
}

EmfBuilder redSquareRecords()
{
    EmfBuilder emf;
    emf.record(39, {1, 0, 0x0000FF, 0})   // CreateBrushIndirect: object 1, solid red
        .record(37, {1})                   // SelectObject
        .record(43, {0, 0, 100, 100});     // Rectangle
    return emf;
}

QByteArray redSquareEmf() { return redSquareRecords().bytes(); }

bool isRed(QRgb pixel) { return qRed(pixel) > 200 && qGreen(pixel) < 60 && qBlue(pixel) < 60 && qAlpha(pixel) > 200; }

} // namespace

class TestMetafileRenderer : public QObject {
    Q_OBJECT

private slots:
    void drawsShapesBitmapsAndText()
    {
        const QImage square = platform::renderWindowsMetafile(redSquare(), QSize(100, 100));
        QVERIFY(!square.isNull());
        QVERIFY(isRed(square.pixel(50, 50)));

        WmfBuilder bitmap;
        bitmap.record(0x020C, {100, 100});
        // StretchDib: rop, colour use, source height and width, source y and x, target height, width, y, x.
        bitmap.record(0x0F43, {0x0020, 0x00CC, 0, 2, 2, 0, 0, 50, 50, 0, 0}, solidDib(Qt::blue));
        const QImage blue = platform::renderWindowsMetafile(bitmap.bytes(true), QSize(100, 100));
        QVERIFY(!blue.isNull());
        QCOMPARE(QColor(blue.pixel(20, 20)), QColor(Qt::blue));
        QCOMPARE(qAlpha(blue.pixel(80, 80)), 0);   // nothing drawn there stays clear

        WmfBuilder words;
        words.record(0x020C, {100, 100});
        words.record(0x0A32, {40, 10, 5, 0}, QByteArray("Hello"));   // ExtTextOut at (10, 40)
        const QImage hello = platform::renderWindowsMetafile(words.bytes(), QSize(200, 200));
        QVERIFY(!hello.isNull());
        bool inked = false;
        for (int y = 0; y < hello.height() && !inked; ++y)
            for (int x = 0; x < hello.width() && !inked; ++x)
                inked = qAlpha(hello.pixel(x, y)) > 128;
        QVERIFY(inked);
        QVERIFY(platform::decodeDib(solidDib(Qt::green)).pixelColor(1, 1) == QColor(Qt::green));
    }

    void drawsEnhancedMetafiles()
    {
        const QImage square = platform::renderWindowsMetafile(redSquareEmf(), QSize(100, 100));
        QVERIFY(!square.isNull());
        QVERIFY(isRed(square.pixel(50, 50)));

        // StretchDIBits: the target at (0, 0) 50x50, the bitmap's header and pixels after the record's fields.
        const QByteArray dib = solidDib(Qt::blue);
        EmfBuilder bitmap;
        bitmap.record(81, {0, 0, 50, 50, 0, 0, 0, 0, 2, 2, 80, 40, 120, qint32(dib.size() - 40), 0, 0x00CC0020, 50, 50},
                      dib);
        const QImage blue = platform::renderWindowsMetafile(bitmap.bytes(), QSize(100, 100));
        QVERIFY(!blue.isNull());
        QCOMPARE(QColor(blue.pixel(20, 20)), QColor(Qt::blue));
        QCOMPARE(qAlpha(blue.pixel(80, 80)), 0);

        // A blit that leaves the destination as it is paints nothing over the drawing.
        EmfBuilder keep = redSquareRecords();
        keep.record(76, {0, 0, 100, 100, 0, 0, 100, 100, 0x00AA0029});
        QVERIFY(isRed(platform::renderWindowsMetafile(keep.bytes(), QSize(100, 100)).pixel(50, 50)));

        // ExtTextOutW of "Hi": reference point, count, where the characters are, options, rectangle, spacing.
        EmfBuilder words;
        words.record(84, {0, 0, 100, 100, 1, 0, 0, 10, 40, 2, 76, 0, 0, 0, 0, 0, 0}, QByteArray("H\0i\0", 4));
        const QImage hello = platform::renderWindowsMetafile(words.bytes(), QSize(100, 100));
        QVERIFY(!hello.isNull());
        bool inked = false;
        for (int y = 0; y < hello.height() && !inked; ++y)
            for (int x = 0; x < hello.width() && !inked; ++x)
                inked = qAlpha(hello.pixel(x, y)) > 128;
        QVERIFY(inked);
    }


    // Lying sizes and counts end the drawing early; nothing is read beyond the bytes, and the
    // picture stays, as the stand-in, with the text round it and its bytes for the save.
    void hostileMetafilesEndQuickly_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QByteArray truncated = redSquare();
        truncated.chop(10);
        QTest::newRow("WMF: cut off") << QByteArray("wmetafile8") << truncated;
        WmfBuilder zero;
        zero.body = QByteArray::fromHex("000000000000");
        QTest::newRow("WMF: record of no size") << QByteArray("wmetafile8") << zero.bytes();
        WmfBuilder huge;
        huge.body = QByteArray::fromHex("ffffff7f2405");
        QTest::newRow("WMF: record larger than the file") << QByteArray("wmetafile8") << huge.bytes();
        WmfBuilder points;
        points.record(0x0324, {30000, 1, 2, 3, 4});
        QTest::newRow("WMF: polygon claiming more points than it has") << QByteArray("wmetafile8") << points.bytes();
        WmfBuilder many;
        for (int i = 0; i < 20000; ++i)
            many.record(0x02FA, {0, 1, 0, 0, 0});   // pens without end, never deleted
        many.record(0x012D, {-1});
        QTest::newRow("WMF: more objects than the table holds") << QByteArray("wmetafile8") << many.bytes(false, 65535);
        WmfBuilder bitmap;
        QByteArray dib = solidDib(Qt::red);
        qToLittleEndian<quint32>(1'000'000, dib.data() + 4);   // a million pixels wide
        bitmap.record(0x0F43, {0x0020, 0x00CC, 0, 2, 2, 0, 0, 50, 50, 0, 0}, dib);
        QTest::newRow("WMF: bitmap claiming a giant size") << QByteArray("wmetafile8") << bitmap.bytes();
        WmfBuilder text;
        text.record(0x0A32, {40, 10, 30000, 6});
        QTest::newRow("WMF: text longer than its record") << QByteArray("wmetafile8") << text.bytes();
        QTest::newRow("WMF: an EMF") << QByteArray("wmetafile8") << QByteArray::fromHex("010000006c000000") + QByteArray(100, '\0');
        QTest::newRow("WMF: nothing") << QByteArray("wmetafile8") << QByteArray();
        QByteArray truncatedEmf = redSquareEmf();
        truncatedEmf.chop(30);
        QTest::newRow("EMF: cut off") << QByteArray("emfblip") << truncatedEmf;
        EmfBuilder zeroEmf;
        zeroEmf.body = QByteArray::fromHex("2b00000000000000");
        QTest::newRow("EMF: record of no size") << QByteArray("emfblip") << zeroEmf.bytes();
        EmfBuilder oddEmf;
        oddEmf.body = QByteArray::fromHex("2b0000000900000000");
        QTest::newRow("EMF: record not in whole words") << QByteArray("emfblip") << oddEmf.bytes();
        EmfBuilder hugeEmf;
        hugeEmf.body = QByteArray::fromHex("03000000f0ffff7f");
        QTest::newRow("EMF: record larger than the file") << QByteArray("emfblip") << hugeEmf.bytes();
        EmfBuilder pointsEmf;
        pointsEmf.record(86, {0, 0, 10, 10, 1'000'000'000, 1, 2});
        QTest::newRow("EMF: polygon claiming a billion points") << QByteArray("emfblip") << pointsEmf.bytes();
        EmfBuilder figuresEmf;
        figuresEmf.record(91, {0, 0, 10, 10, 1'000'000'000, 4, 4});
        QTest::newRow("EMF: figures claiming more counts than they have") << QByteArray("emfblip") << figuresEmf.bytes();
        EmfBuilder manyEmf;
        for (int i = 0; i < 1'200'000; ++i)
            manyEmf.record(33, {});   // saves without end, more records than are ever played
        manyEmf.record(34, {-1'000'000'000});
        QTest::newRow("EMF: a million saves and a giant restore") << QByteArray("emfblip") << manyEmf.bytes();
        EmfBuilder objectsEmf;
        objectsEmf.record(39, {0x7FFFFFFF, 0, 0, 0}).record(37, {0x7FFFFFFF}).record(40, {-1});
        QTest::newRow("EMF: object beyond any table") << QByteArray("emfblip") << objectsEmf.bytes();
        EmfBuilder textEmf;
        textEmf.record(84, {0, 0, 100, 100, 1, 0, 0, 10, 40, 1'000'000'000, 76});
        textEmf.record(84, {0, 0, 100, 100, 1, 0, 0, 10, 40, 4, -8});
        QTest::newRow("EMF: text outside its record") << QByteArray("emfblip") << textEmf.bytes();
        EmfBuilder bitmapEmf;
        QByteArray giantDib = solidDib(Qt::red);
        qToLittleEndian<quint32>(1'000'000, giantDib.data() + 4);
        bitmapEmf.record(81, {0, 0, 50, 50, 0, 0, 0, 0, 2, 2, 80, 40, 120, qint32(giantDib.size() - 40), 0, 0x00CC0020, 50, 50}, giantDib);
        bitmapEmf.record(81, {0, 0, 50, 50, 0, 0, 0, 0, 2, 2, -80, 40, 1'000'000, 100, 0, 0x00CC0020, 50, 50});
        QTest::newRow("EMF: bitmap claiming a giant size or lying where it is") << QByteArray("emfblip") << bitmapEmf.bytes();
        EmfBuilder transformEmf;
        transformEmf.record(35, {0, 0, 0, 0, 0, 0}).record(9, {0, 0}).record(17, {8}).record(43, {0, 0, 100, 100});
        QTest::newRow("EMF: a transform that flattens everything") << QByteArray("emfblip") << transformEmf.bytes();
    }
    void hostileMetafilesEndQuickly()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QByteArray, bytes);
        const QImage image = platform::renderWindowsMetafile(bytes, QSize(64, 64));
        QVERIFY(image.isNull() || image.size() == QSize(64, 64));
        QTextDocument document;
        rtf::readRtfDocument(document, rtfWithPicture(pict(kind.constData(), bytes)));
        QCOMPARE(document.toPlainText(), QStringLiteral("Before \uFFFC after"));
        QVERIFY(rtf::writeRtf(document).contains(bytes.left(64).toHex()));
    }

    // In a document the metafile is drawn where the picture stands, and saved as it came.
    void documentShowsTheDrawingAndKeepsTheBytes_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("WMF") << QByteArray("wmetafile8") << redSquare();
        QTest::newRow("EMF") << QByteArray("emfblip") << redSquareEmf();
        QTest::newRow("bitmap without its file header") << QByteArray("dibitmap0") << solidDib(Qt::red);
    }
    void documentShowsTheDrawingAndKeepsTheBytes()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QByteArray, bytes);
        QTextDocument document;
        const QByteArray rtf = rtfWithPicture(pict(kind.constData(), bytes));
        rtf::readRtfDocument(document, rtf);
        const QImage shown = shownPicture(document);
        QVERIFY(isRed(shown.pixel(shown.width() / 2, shown.height() / 2)));
        const QByteArray saved = rtf::writeRtf(document);
        QVERIFY(saved.contains("\\" + kind));
        QVERIFY(saved.contains(bytes.toHex().left(64)));
    }

    // A device bitmap's rows, top row first, are shown as they are; sizes that do not fit
    // the bytes leave the stand-in and the text round it.
    void deviceBitmapsAreShown_data()
    {
        QTest::addColumn<QByteArray>("sizes");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("2x2, 24 bits") << QByteArray("\\wbmbitspixel24\\wbmwidthbytes6\\picw2\\pich2") << true;
        QTest::newRow("taller than its bytes") << QByteArray("\\wbmbitspixel24\\wbmwidthbytes6\\picw2\\pich200000") << false;
        QTest::newRow("rows shorter than a row of pixels")
            << QByteArray("\\wbmbitspixel24\\wbmwidthbytes2\\picw2\\pich2") << false;
        QTest::newRow("unknown depth") << QByteArray("\\wbmbitspixel7\\wbmwidthbytes6\\picw2\\pich2") << false;
    }
    void deviceBitmapsAreShown()
    {
        QFETCH(QByteArray, sizes);
        QFETCH(bool, drawn);
        QTextDocument document;
        rtf::readRtfDocument(document, rtfWithPicture("{\\pict\\wbitmap0" + sizes + "\\picwgoal720\\pichgoal720 "
                                                      "0000ff0000ff0000ff0000ff}"));
        QCOMPARE(document.toPlainText(), QStringLiteral("Before \uFFFC after"));
        const QImage shown = shownPicture(document);
        QCOMPARE(isRed(shown.pixel(shown.width() / 2, shown.height() / 2)), drawn);
        QVERIFY(rtf::writeRtf(document).contains("\\wbitmap0" + sizes));
    }

    // An EMF Penmark cannot draw shows the WMF that Word writes beside it; the EMF is what is saved.
    void pictureWithoutDrawingShowsWordsFallback()
    {
        const QByteArray emf = QByteArray::fromHex("010000006c000000") + QByteArray(100, '\0');
        QTextDocument document;
        rtf::readRtfDocument(document, rtfWithPicture("{\\*\\shppict" + pict("emfblip", emf) + "}{\\nonshppict"
                                                      + pict("wmetafile8", redSquare()) + "}"));
        QCOMPARE(document.toPlainText(), QStringLiteral("Before \uFFFC after"));
        const QImage shown = shownPicture(document);
        QVERIFY(isRed(shown.pixel(shown.width() / 2, shown.height() / 2)));
        const QByteArray saved = rtf::writeRtf(document);
        QVERIFY(saved.contains("\\emfblip"));
        QVERIFY(!saved.contains("nonshppict"));
    }
};

QTEST_MAIN(TestMetafileRenderer)
#include "tst_metafile_renderer.moc"
