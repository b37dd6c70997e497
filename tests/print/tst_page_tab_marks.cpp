// Tab leaders on printed pages: a table of contents made into a PDF through the
// one paginator, read back with poppler as LibreOffice's own PDF reads.
#include "pdf_probe.h"

#include "platform/rtf/rtf_reader.h"
#include "print/pdf_export.h"

#include <QRegularExpression>
#include <algorithm>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace penmark;

using pdf_probe::WordBox;

class TestPageTabMarks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!pdf_probe::available())
            QSKIP("poppler's tools are not installed");
    }

    // As Word writes a table of contents: dots from each title to its page number,
    // the numbers' right edges on the right stop, one under the other.
    void contentsHaveDotsToRightAlignedNumbers()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("contents.pdf"));
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}"
                                       "\\pard\\tqr\\tldot\\tx6000\\f0\\fs24 Introduction\\tab 1\\par"
                                       "\\pard\\tqr\\tldot\\tx6000 The second chapter\\tab 12\\par}");
        QVERIFY(print::writePdf(document, pdf, nullptr));
        const QList<WordBox> words = pdf_probe::words(pdf, 1);
        const QRegularExpression dots(QStringLiteral("^\\.{20,}$"));
        for (const char* title : {"Introduction", "chapter"}) {
            const auto at = std::find_if(words.begin(), words.end(), [&](const WordBox& w) { return w.text == QLatin1String(title); });
            QVERIFY2(at != words.end() && at + 2 < words.end(), title);
            const WordBox& leader = at[1];
            const WordBox& number = at[2];
            QVERIFY2(dots.match(leader.text).hasMatch(), qPrintable(leader.text));
            QVERIFY(qAbs(leader.left - at->right) < 1.5);   // from the title's end
            QVERIFY(qAbs(number.left - leader.right) < 1.5);   // to the number
            QCOMPARE(leader.top, at->top);
        }
        const WordBox first = *std::find_if(words.begin(), words.end(), [](const WordBox& w) { return w.text == QLatin1String("1"); });
        const WordBox second = *std::find_if(words.begin(), words.end(), [](const WordBox& w) { return w.text == QLatin1String("12"); });
        const WordBox start = words.first();
        QVERIFY(qAbs(first.right - second.right) < 0.5);
        QVERIFY2(qAbs(second.right - start.left - 300) < 1, qPrintable(QString::number(second.right - start.left)));   // 6000 twips
    }
};

QTEST_MAIN(TestPageTabMarks)
#include "tst_page_tab_marks.moc"
