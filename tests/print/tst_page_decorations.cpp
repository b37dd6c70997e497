// What Qt leaves undrawn on printed pages, tab leaders and paragraph borders:
// PDFs made through the one paginator, read back with poppler.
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

namespace {

// The rows of a page picture crossed by a dark run at least minimum pixels long.
QList<int> ruledRows(const QImage& image, int minimum)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    QList<int> rows;
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* line = grey.constScanLine(y);
        int run = 0, longest = 0;
        for (int x = 0; x < grey.width(); ++x) {
            run = line[x] < 128 ? run + 1 : 0;
            longest = qMax(longest, run);
        }
        if (longest >= minimum)
            rows.append(y);
    }
    return rows;
}

} // namespace

class TestPageDecorations : public QObject {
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

    // Two boxed paragraphs share one box: a rule above the first and one below the
    // second, none between, and the text inside.
    void boxedParagraphsPrintInOneBox()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("box.pdf"));
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\f0\\fs24"
                                       "\\pard before\\par"
                                       "\\pard\\box\\brdrs\\brdrw15\\brsp40\\sa240 first\\par"
                                       "\\pard\\box\\brdrs\\brdrw15\\brsp40\\sa240 second\\par"
                                       "\\pard after\\par}");
        QVERIFY(print::writePdf(document, pdf, nullptr));
        constexpr double Dpi = 100;
        const QImage page = pdf_probe::pageImage(pdf, 1, Dpi);
        QVERIFY(!page.isNull());
        QList<int> rules = ruledRows(page, page.width() / 2);
        // One rule is a row or two of pixels: its first row stands for it.
        rules.erase(std::unique(rules.begin(), rules.end(), [](int a, int b) { return b - a <= 2; }), rules.end());
        QCOMPARE(rules.size(), 2);
        const double height = page.height();
        const auto row = [&](const char* word) { return pdf_probe::wordTop(pdf, 1, QString::fromLatin1(word)) * height; };
        QVERIFY(row("before") < rules[0] && rules[0] < row("first"));
        QVERIFY(row("second") < rules[1] && rules[1] < row("after"));
    }
};

QTEST_MAIN(TestPageDecorations)
#include "tst_page_decorations.moc"
