// Fields in the text itself when it is printed: each page shows its own number,
// the count of pages and today's date, while the document keeps what it holds.
#include "pdf_probe.h"

#include "platform/rtf/rtf_reader.h"
#include "print/pdf_export.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace penmark;

class TestFieldValues : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!pdf_probe::available())
            QSKIP("poppler's tools are not installed");
    }

    void pageFieldsInTheTextShowTheirPage_data()
    {
        QTest::addColumn<QByteArray>("section");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("counted 1, 2, 3") << QByteArray() << QStringList{"1", "2", "3"};
        QTest::newRow("in Roman numerals") << QByteArray("\\sectd\\pgnlcrm ") << QStringList{"i", "ii", "iii"};
        QTest::newRow("from 5") << QByteArray("\\sectd\\pgnrestart\\pgnstarts5 ") << QStringList{"5", "6", "7"};
    }
    void pageFieldsInTheTextShowTheirPage()
    {
        QFETCH(QByteArray, section);
        QFETCH(QStringList, numbers);
        // Three pages, each with a line of fields whose last results Word left at 1.
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Liberation Serif;}}" + section;
        for (int page = 0; page < 3; ++page) {
            if (page > 0)
                rtf += "\\page ";
            rtf += "\\pard Line {\\field{\\*\\fldinst { PAGE  \\\\* MERGEFORMAT }}{\\fldrslt {\\b 1}}} of "
                   "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}} on "
                   "{\\field{\\*\\fldinst DATE \\\\@ \"dd.MM.yyyy\"}{\\fldrslt 01.01.2001}}\\par\n";
        }
        rtf += "}";
        QTextDocument document;
        rtf::readRtfDocument(document, rtf);
        const QString before = document.toPlainText();
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("fields.pdf"));
        QVERIFY(print::writePdf(document, pdf, nullptr));
        QCOMPARE(pdf_probe::pageCount(pdf), 3);
        const QString today = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
        for (int page = 1; page <= 3; ++page) {
            const QString text = pdf_probe::pageText(pdf, page).simplified();
            QVERIFY2(text.contains(QStringLiteral("Line %1 of 3 on %2").arg(numbers.at(page - 1), today)), qPrintable(text));
        }
        // Printing works on a copy: the document is as it was, with nothing to save.
        QCOMPARE(document.toPlainText(), before);
        QVERIFY(!document.isModified());
    }
};

QTEST_MAIN(TestFieldValues)
#include "tst_field_values.moc"
