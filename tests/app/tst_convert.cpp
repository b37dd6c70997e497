// The headless --convert-to mode, run in process.
#include "test_files.h"
#include "print/pdf_probe.h"
#include "app/convert.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace penmark::app;

namespace {

const QString Sample = QStringLiteral(PENMARK_TEST_DATA "/rtf/cp1251-richedit-style.rtf");

using penmark::test_files::readFile;

} // namespace

class TestConvert : public QObject {
    Q_OBJECT

private slots:
    void recognisesRequest_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("conversion");
        QTest::newRow("open a file") << QStringList{"penmark", "a.rtf"} << false;
        QTest::newRow("convert") << QStringList{"penmark", "--convert-to", "txt", "a.rtf"} << true;
        QTest::newRow("convert with =") << QStringList{"penmark", "--convert-to=txt", "a.rtf"} << true;
        QTest::newRow("nothing") << QStringList{"penmark"} << false;
    }
    void recognisesRequest()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, conversion);
        QCOMPARE(isConversionRequest(arguments), conversion);
    }

    void convertsToEachFormat_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("starts");
        QTest::newRow("txt") << QStringLiteral("txt") << QStringLiteral("Глава 1.").toUtf8();
        QTest::newRow("rtf") << QStringLiteral("rtf") << QByteArray("{\\rtf1\\ansi\\ansicpg1251");
        QTest::newRow("odt") << QStringLiteral("odt") << QByteArray("PK");
        QTest::newRow("html") << QStringLiteral("html") << QByteArray("<!DOCTYPE");
    }
    void convertsToEachFormat()
    {
        QFETCH(QString, format);
        QFETCH(QByteArray, starts);
        QTemporaryDir dir;
        QCOMPARE(runConversion({"penmark", "--convert-to", format, "--outdir", dir.path(), Sample}), 0);
        const QByteArray output = readFile(dir.filePath(QStringLiteral("cp1251-richedit-style.") + format));
        QVERIFY2(output.startsWith(starts), output.left(80).constData());
    }

    void goesOnAfterAFileItCannotRead()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.rtf"));
        QCOMPARE(runConversion({"penmark", "--convert-to", "txt", "--outdir", dir.path(), missing, Sample}), 1);
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("cp1251-richedit-style.txt"))));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("missing.txt"))));
    }

    void refusesBadRequests_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown format") << QStringList{"penmark", "--convert-to", "docx", Sample};
        QTest::newRow("no format") << QStringList{"penmark", "--convert-to"};
        QTest::newRow("no files") << QStringList{"penmark", "--convert-to", "txt"};
        QTest::newRow("no folder after --outdir") << QStringList{"penmark", "--convert-to", "txt", Sample, "--outdir"};
        QTest::newRow("unknown option") << QStringList{"penmark", "--convert-to", "txt", "--keep-going", Sample};
    }
    void refusesBadRequests()
    {
        QFETCH(QStringList, arguments);
        QCOMPARE(runConversion(arguments), 2);
    }

    void neverWritesOverItsInput()
    {
        QTemporaryDir dir;
        const QString input = dir.filePath(QStringLiteral("same.rtf"));
        QVERIFY(QFile::copy(Sample, input));
        QCOMPARE(runConversion({"penmark", "--convert-to", "rtf", "--outdir", dir.path(), input}), 1);
        QCOMPARE(readFile(input), readFile(Sample));
    }

    // Each file of one run is laid out on its own page: a landscape file before it
    // must not turn a file that names no paper.
    void eachFileHasItsOwnPage()
    {
        QTemporaryDir dir;
        const QString landscape = dir.filePath(QStringLiteral("a-landscape.rtf"));
        const QString plain = dir.filePath(QStringLiteral("b-plain.rtf"));
        QVERIFY(penmark::test_files::writeFile(landscape, "{\\rtf1\\paperw16838\\paperh11906\\landscape Wide\\par}"));
        QVERIFY(penmark::test_files::writeFile(plain, "{\\rtf1 Plain\\par}"));
        const QString out = dir.filePath(QStringLiteral("out"));
        QCOMPARE(runConversion({"penmark", "--convert-to", "pdf", "--outdir", out, landscape, plain}), 0);
        const QSizeF wide = pdf_probe::pageSize(out + QStringLiteral("/a-landscape.pdf"), 1);
        const QSizeF upright = pdf_probe::pageSize(out + QStringLiteral("/b-plain.pdf"), 1);
        QVERIFY2(wide.width() > wide.height(), "the landscape file is landscape");
        QVERIFY2(upright.width() < upright.height(), "the next file is upright");
    }
};

QTEST_MAIN(TestConvert)
#include "tst_convert.moc"
