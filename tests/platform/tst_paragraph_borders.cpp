// Paragraph borders as Word writes them: where each rule of a paragraph's border
// goes once the paragraph is laid out, and paragraphs that share one box.
#include "platform/paragraph_borders.h"
#include "platform/rich_text_box.h"
#include "platform/rtf/rtf_reader.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

using namespace penmark;

namespace {

// The rules of the paragraph holding text, as "side" letters in drawing order:
// 't' above, 'b' below, 'l' left, 'r' right, told apart by their direction and place.
QString sides(const QTextBlock& block)
{
    QString found;
    const QTextLine first = block.layout()->lineAt(0);
    for (const platform::BorderLine& border : platform::borderLines(block)) {
        const QLineF line = border.line;
        if (line.y1() == line.y2())
            found += line.y1() < first.y() ? QLatin1Char('t') : QLatin1Char('b');
        else
            found += line.x1() < first.x() ? QLatin1Char('l') : QLatin1Char('r');
    }
    return found;
}

QTextBlock laidOut(QTextDocument& document, const QByteArray& body)
{
    rtf::readRtfDocument(document, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}" + body + "}");
    document.setTextWidth(600);
    document.documentLayout()->documentSize();
    return document.firstBlock();
}

} // namespace

class TestParagraphBorders : public QObject {
    Q_OBJECT

private slots:
    void rulesOfEachParagraph_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected");   // the rules of each paragraph in turn
        QTest::newRow("one boxed") << QByteArray("\\pard\\box\\brdrs\\brdrw10 one\\par\\pard plain\\par")
                                   << QStringList{"tblr", ""};
        // Word joins the boxes of paragraphs with the same border and indents into one.
        QTest::newRow("two boxed share one box")
            << QByteArray("\\pard\\box\\brdrs\\brdrw10 one\\par\\pard\\box\\brdrs\\brdrw10 two\\par\\pard plain\\par")
            << QStringList{"tlr", "blr", ""};
        QTest::newRow("other indents, other boxes")
            << QByteArray("\\pard\\box\\brdrs\\brdrw10 one\\par\\pard\\li720\\box\\brdrs\\brdrw10 two\\par")
            << QStringList{"tblr", "tblr"};
        QTest::newRow("a rule below") << QByteArray("\\pard\\brdrb\\brdrdb\\brdrw15\\brsp20 one\\par") << QStringList{"b"};
        QTest::newRow("rules above and below, not beside")
            << QByteArray("\\pard\\brdrt\\brdrth\\brdrw20\\brdrb\\brdrs\\brdrw10 one\\par"
                          "\\pard\\brdrt\\brdrth\\brdrw20\\brdrb\\brdrs\\brdrw10 two\\par")
            << QStringList{"t", "b"};
    }

    void rulesOfEachParagraph()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        QTextDocument document;
        QTextBlock block = laidOut(document, body);
        for (const QString& rules : expected) {
            QCOMPARE(sides(block), rules);
            block = block.next();
        }
    }

    // The rules stand outside the text by their space, and a shared box's sides run
    // on through the space between its paragraphs.
    void aBoxStandsAroundItsText()
    {
        QTextDocument document;
        const QTextBlock first = laidOut(document, "\\pard\\li720\\box\\brdrs\\brdrw15\\brsp60\\sa240 one\\par"
                                                   "\\pard\\li720\\box\\brdrs\\brdrw15\\brsp60\\sa240 two\\par");
        const QTextBlock second = first.next();
        const QTextLine line = first.layout()->lineAt(0);
        const QList<platform::BorderLine> rules = platform::borderLines(first);
        QCOMPARE(rules.size(), 3);
        const QLineF above = rules[0].line, left = rules[1].line;
        QCOMPARE(rules[0].width, 1.0);   // 15 twips
        QCOMPARE(above.y1(), line.y() - 4 - 0.5);   // 60 twips of space, half the rule's width
        QCOMPARE(left.x1(), 48 - 4 - 0.5);          // left of the 720 twips indent
        QAbstractTextDocumentLayout* layout = document.documentLayout();
        const qreal secondTextTop = layout->blockBoundingRect(second).top() - layout->blockBoundingRect(first).top()
                                    + second.layout()->lineAt(0).y();
        QCOMPARE(left.y2(), secondTextTop);
        QVERIFY(secondTextTop > line.y() + line.height() + 15);   // through the 240 twips after the first
    }

    // Print makes room for the rules, which the screen's layout does not know of:
    // above the box and below it, not between the paragraphs that share it.
    void printMakesRoomAboveAndBelowTheBox()
    {
        QTextDocument document;
        laidOut(document, "\\pard\\box\\brdrs\\brdrw15\\brsp60 one\\par\\pard\\box\\brdrs\\brdrw15\\brsp60 two\\par"
                          "\\pard plain\\par");
        platform::makeRoomForBorders(document);
        const QTextBlock one = document.firstBlock(), two = one.next(), plain = two.next();
        QCOMPARE(one.blockFormat().topMargin(), 5.0);   // 75 twips
        QCOMPARE(one.blockFormat().bottomMargin(), 0.0);
        QCOMPARE(two.blockFormat().topMargin(), 0.0);
        QCOMPARE(two.blockFormat().bottomMargin(), 5.0);
        QCOMPARE(plain.blockFormat().topMargin(), 0.0);
    }

    // The control draws the box: a rule across the text's width just above the
    // boxed paragraph's first line, none above the plain one.
    void theControlShowsTheBox()
    {
        platform::RichTextBox box;
        box.resize(500, 200);
        box.setTextRtf("{\\rtf1\\pard plain\\par\\pard\\box\\brdrs\\brdrw15\\brsp60 boxed\\par}");
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage shown = box.viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        const auto longestRunAbove = [&](const char* word) {
            QTextCursor at(box.document()->find(QString::fromLatin1(word)));
            at.setPosition(at.selectionStart());
            const QRect line = box.cursorRect(at);
            int longest = 0;
            for (int y = qMax(0, line.top() - 8); y < line.top() + 2; ++y) {
                int run = 0;
                for (int x = 0; x < shown.width(); ++x) {
                    run = qGray(shown.pixel(x, y)) < 128 ? run + 1 : 0;
                    longest = qMax(longest, run);
                }
            }
            return longest;
        };
        QVERIFY(longestRunAbove("boxed") > shown.width() / 2);
        QVERIFY(longestRunAbove("plain") < 20);
    }
};

QTEST_MAIN(TestParagraphBorders)
#include "tst_paragraph_borders.moc"
