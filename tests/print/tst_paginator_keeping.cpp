// Paragraphs that must not part: a heading kept with the paragraph after it, and a
// paragraph kept together, move to the next page rather than be cut from it.
#include "platform/rtf/rtf_reader.h"
#include "print/paginator.h"

#include <QTest>
#include <QTextDocument>

using namespace penmark;

namespace {

// Short lines, then the heading and a paragraph of `body` words, with their own words.
QByteArray document(int lines, const QByteArray& headingWords, int body, const QByteArray& bodyWords = {})
{
    QByteArray rtf = "{\\rtf1\\f0\\fs24 ";
    for (int i = 0; i < lines; ++i)
        rtf += "line " + QByteArray::number(i) + "\\par ";
    rtf += "\\pard" + headingWords + " Heading\\par\\pard" + bodyWords + ' ';
    for (int i = 0; i < body; ++i)
        rtf += "word ";
    return rtf + "\\par}";
}

// The first character of page 2 for the document, on a small page.
int secondPageStart(const QByteArray& rtf, int* headingAt)
{
    QTextDocument text;
    rtf::readRtfDocument(text, rtf);
    *headingAt = int(text.find(QStringLiteral("Heading")).selectionStart());
    print::Paginator pages(text);
    print::PageGeometry small;
    small.paperHeight = 5000;
    pages.setGeometry(small);
    return pages.firstCharacterOfPage(2);
}

} // namespace

class TestPaginatorKeeping : public QObject {
    Q_OBJECT
private slots:
    void headingGoesWithItsParagraph()
    {
        // Lines enough that the heading is the last line of page 1 when nothing keeps it.
        int heading = 0;
        int lines = 1;
        while (lines < 200 && secondPageStart(document(lines, "", 1), &heading) != heading + 8)
            ++lines;
        QVERIFY2(lines < 200, "no count of lines leaves the heading last on page 1");
        const int kept = secondPageStart(document(lines, "\\keepn", 1), &heading);
        QCOMPARE(kept, heading);
    }

    void paragraphKeptTogetherIsNotCut()
    {
        // A paragraph of several lines that page 1's end cuts, unless it is kept together.
        int heading = 0;
        int lines = 1;
        while (lines < 200 && secondPageStart(document(lines, "", 60), &heading) <= heading + 8)
            ++lines;
        QVERIFY2(lines < 200, "no count of lines cuts the paragraph");
        const int kept = secondPageStart(document(lines, "", 60, "\\keep"), &heading);
        QCOMPARE(kept, heading + 8);
    }
};

QTEST_MAIN(TestPaginatorKeeping)
#include "tst_paginator_keeping.moc"
