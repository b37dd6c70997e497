// Pictures in a document: decoding limits, sizes and the kept bytes.
#include "platform/picture_store.h"
#include "document/file_messages.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace penmark::platform;

class TestPictureStore : public QObject {
    Q_OBJECT

private slots:
    void keepsKindAndSize_data()
    {
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<QString>("kind");
        QTest::newRow("png") << QByteArray("PNG") << PictureKindPng;
        QTest::newRow("jpeg") << QByteArray("JPEG") << PictureKindJpeg;
        QTest::newRow("bmp becomes png") << QByteArray("BMP") << PictureKindPng;
    }
    void keepsKindAndSize()
    {
        QFETCH(QByteArray, format);
        QFETCH(QString, kind);
        QImage image(192, 96, QImage::Format_RGB32);
        image.fill(Qt::blue);
        image.setDotsPerMeterX(3780 * 2);   // 192 dpi: half the size in document units
        image.setDotsPerMeterY(3780 * 2);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(image.save(&buffer, format.constData()));
        QTextDocument document;
        PictureFailure error = PictureFailure::None;
        const auto stored = storePicture(document, bytes, {}, &error);
        QVERIFY2(stored, qPrintable(penmark::document::pictureFailureMessage(error)));
        QCOMPARE(stored->property(PictureKindProperty).toString(), kind);
        if (kind != PictureKindPng || format == "PNG")
            QCOMPARE(stored->property(PictureBytesProperty).toByteArray(), bytes);
        if (format != "BMP") {   // BMP keeps no resolution of its own here
            QVERIFY(qAbs(stored->width() - 96) < 0.5);
            QVERIFY(qAbs(stored->height() - 48) < 0.5);
        }
        QCOMPARE(pictureImage(document, *stored).size(), QSize(192, 96));
        const auto sized = storePicture(document, bytes, QSizeF(10, 20), &error);
        QCOMPARE(QSizeF(sized->width(), sized->height()), QSizeF(10, 20));
        QVERIFY(sized->name() != stored->name());
    }

    void refusesWhatItCannotOrShouldNotDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a picture") << QByteArray("hello, world");
        QTest::newRow("empty") << QByteArray();
        // A PNG header claiming 32767 x 32767 pixels: far above the allocation limit.
        QTest::newRow("enormous") << QByteArray::fromHex("89504e470d0a1a0a0000000d494844520000"
                                                         "7fff00007fff0806000000");
    }
    void refusesWhatItCannotOrShouldNotDecode()
    {
        QFETCH(QByteArray, bytes);
        QTextDocument document;
        PictureFailure error = PictureFailure::None;
        QVERIFY(!storePicture(document, bytes, {}, &error));
        const QString message = penmark::document::pictureFailureMessage(error);
        QVERIFY(message.contains(QStringLiteral("Картината")) || message.contains(QStringLiteral("Форматът")));
    }

    void missingFileSaysSo()
    {
        QTemporaryDir dir;
        QTextDocument document;
        PictureFailure error = PictureFailure::None;
        const QString missing = dir.filePath(QStringLiteral("none.png"));
        QVERIFY(!storePictureFile(document, missing, &error));
        QVERIFY(penmark::document::pictureFailureMessage(error, missing).contains(QStringLiteral("none.png")));
        QVERIFY(!storePictureFile(document, dir.path(), &error));
    }

    void placeholderIsVisible()
    {
        QTextDocument document;
        const QTextImageFormat format = storePlaceholder(document, "{\\pict\\wmetafile8 00}", QSizeF(50, 30));
        const QImage image = pictureImage(document, format);
        QCOMPARE(image.size(), QSize(50, 30));
        QVERIFY(image.pixel(25, 10) != image.pixel(0, 0));   // a frame and a cross on grey
        QCOMPARE(format.property(PictureBytesProperty).toByteArray(), QByteArray("{\\pict\\wmetafile8 00}"));
    }
};

QTEST_MAIN(TestPictureStore)
#include "tst_picture_store.moc"
