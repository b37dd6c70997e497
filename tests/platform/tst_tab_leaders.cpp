// Tab leaders and bar tabs, which Qt's layout leaves undrawn: where each leader
// goes in a laid-out paragraph, and that the control shows it.
#include "platform/rich_text_box.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/tab_leaders.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>

using namespace penmark;

namespace {

// A table of contents line as Word writes one: a right stop with a leader at its page number.
QByteArray contentsLine(const char* leaderWord)
{
    return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\pard\\tx1000") + leaderWord
           + "\\tqr\\tx6000\\f0\\fs24 Chapter one\\tab 12\\par"
             "\\pard\\tb3000 Bar\\tab after\\par}";
}

// How many pixels darker than mid grey the viewport shows between two x (viewport
// coordinates) on the line of the cursor.
int inkBetween(const QImage& shown, const QRect& line, int from, int to)
{
    int ink = 0;
    for (int y = line.top(); y <= line.bottom(); ++y)
        for (int x = from; x < to; ++x)
            ink += qGray(shown.pixel(x * shown.devicePixelRatio(), y * shown.devicePixelRatio())) < 128;
    return ink;
}

} // namespace

class TestTabLeaders : public QObject {
    Q_OBJECT

private slots:
    void leaderFillsTheTabToTheNextText_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<char>("kind");
        QTest::newRow("dots") << QByteArray("\\tldot") << '.';
        QTest::newRow("middle dots") << QByteArray("\\tlmdot") << '.';
        QTest::newRow("hyphens") << QByteArray("\\tlhyph") << '-';
        QTest::newRow("underline") << QByteArray("\\tlul") << '_';
        QTest::newRow("thick line") << QByteArray("\\tlth") << 'T';
        QTest::newRow("double line") << QByteArray("\\tleq") << '=';
    }

    // The leader runs from the end of the text before the tab to the page number,
    // which ends at the right stop; the left stop the text has passed plays no part.
    void leaderFillsTheTabToTheNextText()
    {
        QFETCH(QByteArray, word);
        QFETCH(char, kind);
        QTextDocument document;
        rtf::readRtfDocument(document, contentsLine(word));
        document.setTextWidth(800);
        document.documentLayout()->documentSize();   // lays it out
        const QTextBlock block = document.firstBlock();
        const QList<platform::TabLeader> leaders = platform::tabLeaders(block);
        QCOMPARE(leaders.size(), 1);
        const QTextLine line = block.layout()->lineAt(0);
        const int tab = int(block.text().indexOf(QLatin1Char('\t')));
        QCOMPARE(leaders[0].kind, kind);
        QCOMPARE(leaders[0].position, tab);
        QCOMPARE(leaders[0].from, line.cursorToX(tab));
        QCOMPARE(leaders[0].to, line.cursorToX(tab + 1));
        QVERIFY(leaders[0].to - leaders[0].from > 100);
        // "12" ends at the right stop, 6000 twips from the text's edge.
        QCOMPARE(qRound(line.cursorToX(tab + 3)), qRound(6000 / 15.0));
        QVERIFY(platform::tabLeaders(block.next()).isEmpty());
    }

    // The control draws the leader between the text and the page number, and a
    // bar tab's rule, where Qt alone leaves both blank.
    void theControlShowsLeadersAndBars_data()
    {
        QTest::addColumn<QByteArray>("word");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("dots") << QByteArray("\\tldot") << true;
        QTest::newRow("no leader") << QByteArray() << false;
    }

    void theControlShowsLeadersAndBars()
    {
        QFETCH(QByteArray, word);
        QFETCH(bool, drawn);
        platform::RichTextBox box;
        box.resize(600, 200);
        box.setTextRtf(contentsLine(word));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage shown = box.viewport()->grab().toImage();

        QTextCursor cursor(box.document());
        cursor.setPosition(int(box.document()->firstBlock().text().indexOf(QLatin1Char('\t'))));
        const QRect before = box.cursorRect(cursor);
        cursor.movePosition(QTextCursor::NextCharacter);
        const QRect after = box.cursorRect(cursor);
        const int ink = inkBetween(shown, before, before.right() + 3, after.left() - 3);
        QVERIFY2(drawn ? ink > 20 : ink == 0, qPrintable(QString::number(ink)));

        // The bar tab's rule stands at 3000 twips, beside the text of its paragraph.
        cursor.setPosition(box.document()->lastBlock().position());
        const QRect bar = box.cursorRect(cursor);
        const int barX = int(box.document()->documentMargin() + 3000 / 15.0) - box.horizontalScrollBar()->value();
        QVERIFY(inkBetween(shown, bar, barX - 1, barX + 2) >= bar.height() / 2);
    }
};

QTEST_MAIN(TestTabLeaders)
#include "tst_tab_leaders.moc"
