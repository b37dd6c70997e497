// Letters that fonts join into one glyph ("fi", "ffl") printed to PDF: the page's
// text reads back as written, so that a PDF reader finds the words.
#include "pdf_probe.h"

#include "platform/rtf/rtf_reader.h"
#include "print/pdf_export.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace penmark;

class TestLigatureLetters : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!pdf_probe::available())
            QSKIP("poppler's tools are not installed");
    }

    void wordsReadBack_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<QByteArray>("look");
        QTest::newRow("DejaVu Sans") << QByteArray("DejaVu Sans") << QByteArray();
        QTest::newRow("DejaVu Serif, bold") << QByteArray("DejaVu Serif") << QByteArray("\\b");
        QTest::newRow("Liberation Serif, italic") << QByteArray("Liberation Serif") << QByteArray("\\i");
    }
    void wordsReadBack()
    {
        QFETCH(QByteArray, font);
        QFETCH(QByteArray, look);
        const QStringList words = {"office", "file", "affluent", "flow", "waffle", "fjord"};
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\ansi{\\fonttbl{\\f0 " + font + ";}}\\pard\\f0" + look + ' ' + words.join(' ').toLatin1()
                                           + "\\par}");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("letters.pdf"));
        QVERIFY(print::writePdf(document, pdf, nullptr));
        QStringList found;
        for (const pdf_probe::WordBox& word : pdf_probe::words(pdf, 1))
            found.append(word.text);
        QCOMPARE(found, words);
    }
};

QTEST_MAIN(TestLigatureLetters)
#include "tst_ligature_letters.moc"
