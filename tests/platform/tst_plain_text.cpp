// Decoding and encoding of plain text files.
#include "platform/plain_text.h"

#include <QFile>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace penmark::platform;

class TestPlainText : public QObject {
    Q_OBJECT

private:
    static QByteArray file(const char* name)
    {
        QFile f(QStringLiteral(PENMARK_TEST_DATA "/text/") + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("utf-8") << QByteArray("Жаба\nа") << QStringLiteral("Жаба\nа");
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF\xD0\x96") << QStringLiteral("Ж");
        QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFE\x16\x04\x0D\x00\x0A\x00", 8) << QStringLiteral("Ж\n");
        QTest::newRow("utf-16be bom") << QByteArray("\xFE\xFF\x04\x16", 4) << QStringLiteral("Ж");
        QTest::newRow("cp1251 when not utf-8") << QByteArray("\xC6\xE0\xE1\xE0") << QStringLiteral("Жаба");
        QTest::newRow("bom decides over cp1251 look") << QByteArray("\xEF\xBB\xBF\xC6") << QStringLiteral("\uFFFD");
        QTest::newRow("crlf") << QByteArray("a\r\nb") << QStringLiteral("a\nb");
        QTest::newRow("cr") << QByteArray("a\rb\r") << QStringLiteral("a\nb\n");
        QTest::newRow("mixed") << QByteArray("a\r\n\rb\n") << QStringLiteral("a\n\nb\n");
        QTest::newRow("empty") << QByteArray() << QString();
    }
    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decodePlainText(bytes), text);
    }

    void samplesInBothEncodingsAgree()
    {
        const QString utf8 = decodePlainText(file("text-utf8.txt"));
        QVERIFY(utf8.contains(QStringLiteral("България")) || utf8.contains(QChar(0x0416)) || utf8.size() > 1000);
        QCOMPARE(decodePlainText(file("text-cp1251.txt")), utf8);
        QVERIFY(!utf8.contains(QLatin1Char('\r')));
        QCOMPARE(utf8.count(QLatin1Char('\n')), file("text-utf8.txt").count("\r\n"));
    }

    void encodesUtf8WithoutBom()
    {
        const QByteArray bytes = encodePlainText(QStringLiteral("Жа\nb"));
        QCOMPARE(bytes, QByteArray("\xD0\x96\xD0\xB0\nb"));
        QCOMPARE(decodePlainText(bytes), QStringLiteral("Жа\nb"));
    }

    void documentTextKeepsSpacesAndDropsPictures()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("a\u00A0b\u2028c"));
        cursor.insertImage(QTextImageFormat());
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("d"));
        QCOMPARE(plainTextOfDocument(document), QStringLiteral("a\u00A0b\nc\nd"));
    }
};

QTEST_MAIN(TestPlainText)
#include "tst_plain_text.moc"
