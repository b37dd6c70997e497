// How a document is laid out, as Word and LibreOffice write it: tab stops,
// spacing, the page, section breaks and character looks. Each is read into the
// QTextDocument's own formats and written back in the same words.
#include "document_probe.h"
#include "platform/rtf/rtf_character_format.h"
#include "platform/rtf/rtf_lists.h"
#include "platform/rtf/rtf_paragraph_format.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_style_sheet.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/units.h"
#include "print/paginator.h"

#include <QRegularExpression>
#include <QTest>
#include <QTextList>

using namespace penmark;
using platform::units::twipsToDoc;

Q_DECLARE_METATYPE(penmark::rtf::PageSetup)

namespace {

// As Word 2016 writes a table of contents line and a list item.
const QByteArray WordTabs = "{\\rtf1\\ansi\\deff0\\deftab708{\\fonttbl{\\f0 Times New Roman;}}"
                            "\\pard\\tx1440\\tqc\\tx4680\\tqr\\tldot\\tx9350\\tqdec\\tx7000\\tb500 Chapter\\tab "
                            "middle\\tab 12.5\\tab 7\\par"
                            "\\pard\\fi-360\\li720 1.\\tab item\\par}";

QTextDocument* read(const QByteArray& rtf, QObject* owner, rtf::ReadResult* result = nullptr)
{
    auto* document = new QTextDocument(owner);
    const rtf::ReadResult read = rtf::readRtfDocument(*document, rtf);
    if (result)
        *result = read;
    return document;
}

// Penmark's own file of the document, read back.
QTextDocument* reread(const QTextDocument& document, QObject* owner)
{
    return read(rtf::writeRtf(document), owner);
}

const QTextList* listOf(const QTextDocument& document, const char* text)
{
    return document.find(QString::fromLatin1(text)).block().textList();
}

} // namespace

class TestRtfLayout : public QObject {
    Q_OBJECT

private slots:
    void tabStops()
    {
        QTextDocument* original = read(WordTabs, this);
        for (QTextDocument* document : {original, reread(*original, this)}) {
            const QList<QTextOption::Tab> tabs = probe::blockOf(*document, "Chapter").tabPositions();
            QCOMPARE(tabs.size(), 4);
            QCOMPARE(tabs[0], QTextOption::Tab(twipsToDoc(1440), QTextOption::LeftTab));
            QCOMPARE(tabs[1], QTextOption::Tab(twipsToDoc(4680), QTextOption::CenterTab));
            QCOMPARE(tabs[2], QTextOption::Tab(twipsToDoc(7000), QTextOption::DelimiterTab, QChar(u'.')));
            QCOMPARE(tabs[3], QTextOption::Tab(twipsToDoc(9350), QTextOption::RightTab));
            const QTextBlockFormat format = probe::blockOf(*document, "Chapter");
            QCOMPARE(format.stringProperty(rtf::TabLeadersProperty), QStringLiteral("   ."));
            QCOMPARE(format.property(rtf::BarTabsProperty).toList(), QList<QVariant>{500});
            QCOMPARE(rtf::defaultTabTwips(*document), 708);
        }
    }

    // A hanging first line jumps to the indent at its first tab, as in Word and
    // LibreOffice; the stop is not one of the file's and is not written back as one.
    // Qt measures stops from the line's start, the file from the text's left edge.
    void hangingIndentIsATabStop()
    {
        QTextDocument* document = read(WordTabs, this);
        const QList<QTextOption::Tab> tabs = probe::blockOf(*document, "item").tabPositions();
        QCOMPARE(tabs.size(), 1);
        QCOMPARE(tabs[0].position, twipsToDoc(360));
        const QByteArray written = rtf::writeRtf(*document);
        QVERIFY(written.contains("\\fi-360"));
        QVERIFY(!written.contains("\\tx720"));
    }

    void stopsOfAnIndentedParagraph()
    {
        QTextDocument* original = read("{\\rtf1\\pard\\li720\\fi720\\tx1000\\tx2880 a\\tab b\\par}", this);
        const QList<QTextOption::Tab> tabs = probe::blockOf(*original, "a").tabPositions();
        QCOMPARE(tabs.size(), 2);   // the stop left of the first line's start is out of reach, and kept
        QCOMPARE(tabs[0].position, twipsToDoc(1000 - 1440));
        QCOMPARE(tabs[1].position, twipsToDoc(2880 - 1440));
        QVERIFY(rtf::writeRtf(*original).contains("\\li720\\fi720\\tx1000\\tx2880 "));
    }

    // Stops as Word states them, in twips from the text's left edge, and the RTF written back.
    void stopsAsTheFileStatesThem_data()
    {
        QTest::addColumn<QByteArray>("paragraph");
        QTest::addColumn<QList<int>>("stops");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QByteArray>("notWritten");
        // A stop left of the text, where a list's hanging number starts; the indent's
        // own stop between is no stop of the file's.
        QTest::newRow("left of the text") << QByteArray("\\pard\\fi-283\\li283\\tx-720\\tx720 ")
                                          << QList<int>{-720, 283, 720} << QByteArray("\\li283\\fi-283\\tx-720\\tx720 ")
                                          << QByteArray("\\tx283");
        // A paragraph restating its style's stop has one stop there, of the paragraph's kind.
        QTest::newRow("restated") << QByteArray("\\pard\\s1\\tqc\\tx4680\\tqr\\tx4680 ") << QList<int>{4680}
                                  << QByteArray("\\tqr\\tx4680 ") << QByteArray("\\tx4680\\tqr");
        // A paragraph of the style that states no stop of its own has the style's, written out.
        QTest::newRow("the style's") << QByteArray("\\pard\\s1 ") << QList<int>{4680}
                                     << QByteArray("\\pard\\s1\\tqc\\tx4680 ") << QByteArray("\\pard\\s1 ");
        // Its own stops are all its stops: the style's are not added to them.
        QTest::newRow("own stops replace the style's")
            << QByteArray("\\pard\\s1\\tx3075\\tqr\\tx7655 ") << QList<int>{3075, 7655}
            << QByteArray("\\pard\\s1\\tx3075\\tqr\\tx7655 ") << QByteArray("\\tx3075\\tqc\\tx4680");
        // Older writers put a stop's kind after the stops; it waits for the next stop, past \\pard.
        QTest::newRow("kind after the last stop") << QByteArray("\\pard\\tx500\\tqr x\\par\\pard\\tx1000\\tx2000 ")
                                                  << QList<int>{1000, 2000} << QByteArray("\\tqr\\tx1000\\tx2000 ")
                                                  << QByteArray("\\tqr\\tx500");
        QTest::newRow("leader before an empty paragraph")
            << QByteArray("\\pard\\tldot\\par\\pard\\s1\\tx6000 ") << QList<int>{6000}
            << QByteArray("\\pard\\s1\\tldot\\tx6000 ") << QByteArray("\\tx4680\\tldot");
    }

    void stopsAsTheFileStatesThem()
    {
        QFETCH(QByteArray, paragraph);
        QFETCH(QList<int>, stops);
        QFETCH(QByteArray, written);
        QFETCH(QByteArray, notWritten);
        QTextDocument* document =
            read("{\\rtf1{\\stylesheet{\\s1\\tqc\\tx4680 Header;}}" + paragraph + "a\\tab b\\par}", this);
        const QTextBlockFormat format = probe::blockOf(*document, "a");
        const double firstLineStart = format.leftMargin() + format.textIndent();
        QList<int> twips;
        for (const QTextOption::Tab& tab : format.tabPositions())
            twips << qRound(platform::units::docToTwips(tab.position + firstLineStart));
        QCOMPARE(twips, stops);
        const QByteArray saved = rtf::writeRtf(*document);
        QVERIFY2(saved.contains(written), saved.constData());
        QVERIFY2(!saved.contains(notWritten), saved.constData());
    }

    void defaultTabIsHalfAnInch()
    {
        QTextDocument* document = read("{\\rtf1 a\\tab b}", this);
        QCOMPARE(rtf::defaultTabTwips(*document), rtf::DefaultTabTwips);
        QVERIFY(rtf::writeRtf(*document).contains("\\deftab720"));
    }

    void spacing_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<int>("lineType");
        QTest::addColumn<double>("line");
        QTest::newRow("exactly") << QByteArray("\\sb120\\sa240\\sl-360\\slmult0") << 120.0 << 240.0
                                 << int(QTextBlockFormat::FixedHeight) << twipsToDoc(360);
        QTest::newRow("at least") << QByteArray("\\sl300\\slmult0") << 0.0 << 0.0
                                  << int(QTextBlockFormat::MinimumHeight) << twipsToDoc(300);
        QTest::newRow("double") << QByteArray("\\sl480\\slmult1") << 0.0 << 0.0
                                << int(QTextBlockFormat::ProportionalHeight) << 200.0;
        QTest::newRow("auto before and after") << QByteArray("\\sb100\\sbauto1\\sa100\\saauto1") << 280.0 << 280.0
                                               << int(QTextBlockFormat::SingleHeight) << 0.0;
    }
    void spacing()
    {
        QFETCH(QByteArray, words);
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(int, lineType);
        QFETCH(double, line);
        QTextDocument* original = read("{\\rtf1\\pard" + words + " text\\par}", this);
        for (QTextDocument* document : {original, reread(*original, this)}) {
            const QTextBlockFormat format = probe::blockOf(*document, "text");
            QCOMPARE(format.topMargin(), twipsToDoc(before));
            QCOMPARE(format.bottomMargin(), twipsToDoc(after));
            QCOMPARE(format.lineHeightType(), lineType);
            if (lineType != QTextBlockFormat::SingleHeight)
                QCOMPARE(format.lineHeight(), line);
        }
    }

    // A saved and reopened file used to grow: its empty paragraphs came back at 12 pt.
    void emptyParagraphKeepsItsSize()
    {
        QTextDocument* original = read("{\\rtf1\\f0\\fs16 small\\par\\par\\fs40\\par big\\line\\par}", this);
        QCOMPARE(original->findBlockByNumber(1).charFormat().fontPointSize(), 8.0);
        QCOMPARE(original->findBlockByNumber(2).charFormat().fontPointSize(), 20.0);
        const QByteArray written = rtf::writeRtf(*original);
        QVERIFY2(written.contains("{\\f0\\fs16 \\par}\n\\pard {\\f0\\fs16 \\par}"), written.constData());
        QTextDocument* again = reread(*original, this);
        QCOMPARE(again->blockCount(), original->blockCount());
        for (int i = 0; i < original->blockCount(); ++i)
            QCOMPARE(again->findBlockByNumber(i).charFormat().fontPointSize(),
                     original->findBlockByNumber(i).charFormat().fontPointSize());
        // The empty last line after the break is as tall as the break's mark.
        QVERIFY(written.contains("big\\line }{\\f0\\fs40 \\par}"));
    }

    // A last paragraph that no \\par ends used to fall back to the defaults.
    void lastParagraphWithoutMark()
    {
        QTextDocument* document = read("{\\rtf1\\pard\\qc\\li360 one\\par two}", this);
        QCOMPARE(probe::blockOf(*document, "two").alignment(), Qt::AlignHCenter);
        QCOMPARE(probe::blockOf(*document, "two").leftMargin(), twipsToDoc(360));
    }

    // As Word writes a style sheet; the heading takes its look from its style alone.
    void styleSheet()
    {
        QTextDocument* original = read(
            "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}"
            "{\\stylesheet{\\ql \\li0\\ri0\\widctlpar\\f0\\fs24 \\snext0 Normal;}"
            "{\\s1\\qc \\sb240\\sa60\\keepn\\b\\f1\\fs32 \\sbasedon0 \\snext0 heading 1;}"
            "{\\*\\cs10 \\additive \\i\\cf0 Emphasis;}}"
            "\\pard\\plain \\s1 Title\\par\\pard\\plain plain {\\cs10 stressed} words\\par}",
            this);
        for (QTextDocument* document : {original, reread(*original, this)}) {
            const QTextBlockFormat heading = probe::blockOf(*document, "Title");
            QCOMPARE(heading.stringProperty(rtf::ParagraphStyleProperty), QStringLiteral("heading 1"));
            QCOMPARE(heading.alignment(), Qt::AlignHCenter);
            QCOMPARE(heading.topMargin(), twipsToDoc(240));
            QVERIFY(heading.boolProperty(rtf::KeepWithNextProperty));
            QCOMPARE(probe::formatOf(*document, "Title").fontPointSize(), 16.0);
            QCOMPARE(probe::formatOf(*document, "Title").fontWeight(), int(QFont::Bold));
            QCOMPARE(probe::family(probe::formatOf(*document, "Title")), QStringLiteral("Arial"));
            QVERIFY(probe::blockOf(*document, "plain").stringProperty(rtf::ParagraphStyleProperty).isEmpty());
            QCOMPARE(probe::formatOf(*document, "stressed").stringProperty(rtf::CharacterStyleProperty),
                     QStringLiteral("Emphasis"));
            QVERIFY(probe::formatOf(*document, "stressed").fontItalic());
            QVERIFY(!probe::formatOf(*document, "words").fontItalic());
        }
        const QByteArray written = rtf::writeRtf(*original);
        QVERIFY2(written.contains("{\\stylesheet{\\s0 Normal;}{\\s1\\qc\\sb240\\sa60\\keepn \\f1\\fs32\\b heading 1;}"
                                  "{\\*\\cs100\\f2\\fs24\\i Emphasis;}}"),
                 written.constData());
    }

    // Word puts an old-style list group inside a list paragraph's style; the group's
    // end used to end the style, which then had no name and was lost with its stops.
    void styleHoldingAGroupKeepsItsFormats()
    {
        QTextDocument* original =
            read("{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s116\\qj \\fi-283\\li567\\ri284\\tx567"
                 "{\\*\\pn \\pnlvlbody\\ilvl0\\ls23\\pnrnot0\\pndec }\\ls23\\rin284\\lin567 \\sbasedon103 Zitat.Liste1;}"
                 "{\\s117\\tx800 Other;}}\\pard\\plain \\s116 quoted\\par\\pard\\plain \\s117 other\\par}",
                 this);
        for (QTextDocument* document : {original, reread(*original, this)}) {
            const QTextBlockFormat quoted = probe::blockOf(*document, "quoted");
            QCOMPARE(quoted.stringProperty(rtf::ParagraphStyleProperty), QStringLiteral("Zitat.Liste1"));
            QCOMPARE(quoted.alignment(), Qt::AlignJustify);
            QCOMPARE(quoted.leftMargin(), twipsToDoc(567));
            QCOMPARE(quoted.tabPositions().size(), 1);
            QCOMPARE(quoted.tabPositions().first().position, twipsToDoc(283));   // from the first line's start
            QCOMPARE(probe::blockOf(*document, "other").stringProperty(rtf::ParagraphStyleProperty),
                     QStringLiteral("Other"));
        }
    }

    // As Word writes a boxed, shaded paragraph and one with a rule under it.
    void bordersAndShading()
    {
        QTextDocument* original = read(
            "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red255\\green255\\blue0;}"
            "\\pard\\box\\brdrs\\brdrw10\\brsp40\\brdrcf1\\cbpat2 boxed\\par"
            "\\pard\\brdrb\\brdrdb\\brdrw15\\shading2000 ruled\\par"
            "\\pard\\trowd\\clbrdrt\\brdrs\\cellx1000\\pard plain\\par}",
            this);
        for (QTextDocument* document : {original, reread(*original, this)}) {
            const QTextBlockFormat boxed = probe::blockOf(*document, "boxed");
            QCOMPARE(boxed.background().color(), QColor(255, 255, 0));
            QCOMPARE(boxed.stringProperty(rtf::BordersProperty),
                     QStringLiteral("t s 10 40 #ff0000;b s 10 40 #ff0000;l s 10 40 #ff0000;r s 10 40 #ff0000"));
            const QTextBlockFormat ruled = probe::blockOf(*document, "ruled");
            QCOMPARE(ruled.stringProperty(rtf::BordersProperty), QStringLiteral("b db 15 0 auto"));
            QCOMPARE(ruled.background().color(), QColor(204, 204, 204));   // 20 % black over white
            QVERIFY(!probe::blockOf(*document, "plain").hasProperty(rtf::BordersProperty));
        }
    }

    // As Word writes a numbered list: the list table, \\ls on each item, \\listtext before it.
    void lists()
    {
        const QByteArray tables =
            "{\\*\\listtable{\\list{\\listlevel\\levelnfc4\\levelstartat3{\\leveltext\\'03(\\'00);}{\\levelnumbers\\'02;}"
            "\\fi-360\\li720}\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}";
        QTextDocument* original = read("{\\rtf1\\deff0" + tables
                                           + "{\\listtext (c)\\tab}\\pard\\fi-360\\li720\\ls1 first\\par"
                                             "{\\listtext (d)\\tab}\\pard\\fi-360\\li720\\ls1 second\\par"
                                             "\\pard\\fi-360\\li720\\ls1 unmarked\\par\\pard after\\par}",
                                       this);
        const QTextList* list = listOf(*original, "first");
        QVERIFY(list);
        QCOMPARE(list->count(), 3);
        QCOMPARE(listOf(*original, "second"), list);
        QVERIFY(!listOf(*original, "after"));
        QCOMPARE(list->format().numberPrefix(), QStringLiteral("("));
        QCOMPARE(list->format().numberSuffix(), QStringLiteral(")"));
        QCOMPARE(list->format().intProperty(rtf::ListShownStyleProperty), int(QTextListFormat::ListLowerAlpha));
        QCOMPARE(list->format().intProperty(rtf::ListStartProperty), 3);
        // The file's marker stays as the item's first characters, as Word shows it.
        QCOMPARE(original->find(QStringLiteral("first")).block().text(), QStringLiteral("(c)\tfirst"));

        const QByteArray written = rtf::writeRtf(*original);
        QVERIFY2(written.contains("{\\*\\listtable{\\list\\listtemplateid1\\listsimple{\\listlevel\\levelnfc4"
                                  "\\leveljc0\\levelfollow0\\levelstartat3{\\leveltext\\'03(\\'00);}{\\levelnumbers\\'02;}}"),
                 written.constData());
        QVERIFY(written.contains("\\ls1\\ilvl0 {\\listtext\\pard\\plain \\f0\\fs24 (c)\\tab}{\\f0\\fs24 first}"));
        QTextDocument* again = reread(*original, this);
        QCOMPARE(again->find(QStringLiteral("second")).block().text(), QStringLiteral("(d)\tsecond"));
        QCOMPARE(listOf(*again, "second")->count(), 3);
    }

    // Where a writer puts an item's \\listtext: blanks before it stay after the
    // marker, which stands first as Word shows it; after the item's text it is no
    // marker, and the list draws its own number.
    void markerTextWhereverTheFilePutsIt_data()
    {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("markerLength");
        QTest::addColumn<QString>("again");   // the number the list drew is the marker of Penmark's file
        QTest::newRow("first") << QByteArray("{\\listtext 1.\\tab}Item") << "1.\tItem" << 3 << "1.\tItem";
        QTest::newRow("after blanks") << QByteArray("  {\\listtext 1.\\tab}Item") << "1.\t  Item" << 3 << "1.\t  Item";
        QTest::newRow("after text") << QByteArray("Item{\\listtext 1.\\tab}") << "Item" << 0 << "1.\tItem";
    }
    void markerTextWhereverTheFilePutsIt()
    {
        QFETCH(QByteArray, item);
        QFETCH(QString, text);
        QFETCH(int, markerLength);
        QFETCH(QString, again);
        QTextDocument* document = read(
            "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}"
            "\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
            "\\pard\\fi-360\\li720\\ls1 " + item + "\\par}",
            this);
        const QTextBlock block = document->firstBlock();
        QVERIFY(block.textList());
        QCOMPARE(block.text(), text);
        QCOMPARE(block.blockFormat().intProperty(rtf::ListMarkerLengthProperty), markerLength);
        QCOMPARE(reread(*document, this)->firstBlock().text(), again);
    }

    // A list of two levels numbered "1.", "1.1." as Word writes it: the levels'
    // texts are kept and the levels go back into one list of the list table.
    void levelsOfOneListStayOneList()
    {
        const QByteArray tables =
            "{\\*\\listtable{\\list\\listtemplateid5"
            "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}\\fi-360\\li360}"
            "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'04\\'00.\\'01.;}{\\levelnumbers\\'01\\'03;}\\fi-432\\li792}"
            "\\listid9}}{\\*\\listoverridetable{\\listoverride\\listid9\\listoverridecount0\\ls1}}";
        QTextDocument* original = read("{\\rtf1" + tables
                                           + "{\\listtext 1.\\tab}\\pard\\fi-360\\li360\\ls1 top\\par"
                                             "{\\listtext 1.1.\\tab}\\pard\\fi-432\\li792\\ls1\\ilvl1 inner\\par"
                                             "{\\listtext 1.2.\\tab}\\pard\\fi-432\\li792\\ls1\\ilvl1 again\\par"
                                             "{\\listtext 2.\\tab}\\pard\\fi-360\\li360\\ls1 next\\par}",
                                       this);
        const QTextList* top = listOf(*original, "top");
        const QTextList* inner = listOf(*original, "inner");
        QVERIFY(top && inner && top != inner);
        QCOMPARE(listOf(*original, "next"), top);
        QCOMPARE(inner->format().stringProperty(rtf::ListLevelTextProperty), QStringLiteral("\u0000.\u0001."));
        QCOMPARE(inner->format().intProperty(rtf::ListLevelProperty), 1);

        for (const QByteArray& written : {rtf::writeRtf(*original), rtf::writeRtf(*reread(*original, this))}) {
            QVERIFY2(written.contains("{\\list\\listtemplateid1{\\listlevel\\levelnfc0\\leveljc0\\levelfollow0\\levelstartat1"
                                      "{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}{\\listlevel\\levelnfc0\\leveljc0"
                                      "\\levelfollow0\\levelstartat1{\\leveltext\\'04\\'00.\\'01.;}{\\levelnumbers\\'01\\'03;}}"),
                     written.constData());
            QCOMPARE(written.count("{\\listlevel"), 9);   // a list of levels has nine, as Word's
            const QRegularExpression again(QStringLiteral("\\\\ls1\\\\ilvl1 \\{\\\\listtext\\\\pard\\\\plain \\\\f\\d\\\\fs24 1\\.2\\.\\\\tab\\}"));
            QVERIFY2(again.match(QString::fromLatin1(written)).hasMatch(), written.constData());
            QVERIFY(!written.contains("\\ls2"));
        }
    }

    // Without \\listtext, as generators write lists, a level that shows the numbers
    // above it ("2.1.", "2.1.i") gets them written out, counted as Word counts: a
    // level starts again under each new item above it.
    void levelsShowTheNumbersAbove()
    {
        const QByteArray tables =
            "{\\*\\listtable{\\list"
            "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}"
            "{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'04\\'00.\\'01.;}{\\levelnumbers\\'01\\'03;}}"
            "{\\listlevel\\levelnfc2\\levelstartat1{\\leveltext\\'05\\'00.\\'01.\\'02;}{\\levelnumbers\\'01\\'03\\'05;}}"
            "\\listid9}}{\\*\\listoverridetable{\\listoverride\\listid9\\listoverridecount0\\ls1}}";
        QTextDocument* document = read("{\\rtf1" + tables
                                           + "\\pard\\ls1 a\\par\\pard\\ls1\\ilvl1 b\\par\\pard\\ls1\\ilvl2 c\\par"
                                             "\\pard\\ls1\\ilvl2 d\\par\\pard\\ls1 e\\par\\pard\\ls1\\ilvl1 f\\par}",
                                       this);
        QStringList texts;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            texts << block.text();
        QCOMPARE(texts, (QStringList{"a", "1.1.\tb", "1.1.i\tc", "1.1.ii\td", "e", "2.1.\tf"}));
        QVERIFY(listOf(*document, "d"));
        QCOMPARE(listOf(*document, "d"), listOf(*document, "c"));
        // Penmark's file states every number as its item's marker, the ones the list drew too.
        QCOMPARE(reread(*document, this)->toPlainText(),
                 QStringLiteral("1.\ta\n1.1.\tb\n1.1.i\tc\n1.1.ii\td\n2.\te\n2.1.\tf"));
    }

    // Regression: a bookmark Word puts before an item's \\listtext went with the
    // marker, which the writer writes from the list, and was lost.
    void aBookmarkBeforeTheMarkerIsKept()
    {
        QTextDocument* original = read(
            "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}}"
            "\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
            "\\pard before\\par{\\*\\bkmkstart Intro}{\\listtext\\pard\\plain 1.\\tab}\\pard\\fi-360\\li720\\ls1 first{\\*\\bkmkend Intro} more\\par}",
            this);
        const QByteArray written = rtf::writeRtf(*original);
        QVERIFY2(written.contains("{\\*\\bkmkstart Intro}"), written.constData());
        QVERIFY(written.indexOf("bkmkstart") < written.indexOf("first"));
        QVERIFY(written.contains("{\\*\\bkmkend Intro}"));
    }

    // As WordPad and Word 95 number paragraphs: each describes its own level (\\pn).
    void olderParagraphNumbering()
    {
        QTextDocument* original = read(
            "{\\rtf1\\deff0{\\pntext 1.\\tab}\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}\\fi-360\\li720 one\\par"
            "{\\pntext 2.\\tab}\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta .}}\\fi-360\\li720 two\\par"
            "{\\pntext\\'b7\\tab}\\pard{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}\\fi-360\\li720 dot\\par}",
            this);
        const QTextList* numbers = listOf(*original, "one");
        QVERIFY(numbers);
        QCOMPARE(listOf(*original, "two"), numbers);
        QCOMPARE(numbers->format().numberSuffix(), QStringLiteral("."));
        QCOMPARE(numbers->format().intProperty(rtf::ListShownStyleProperty), int(QTextListFormat::ListDecimal));
        const QTextList* bullets = listOf(*original, "dot");
        QVERIFY(bullets && bullets != numbers);
        QCOMPARE(bullets->format().intProperty(rtf::ListShownStyleProperty), int(QTextListFormat::ListDisc));
        const QByteArray written = rtf::writeRtf(*original);
        QVERIFY2(written.contains("\\ls1\\ilvl0 {\\listtext\\pard\\plain \\f0\\fs24 2.\\tab}{\\f0\\fs24 two}"),
                 written.constData());
        QVERIFY(written.contains("\\ls2\\ilvl0 "));
    }

    void keepingTogether()
    {
        QTextDocument* original =
            read("{\\rtf1\\pard\\keepn\\keep\\widctlpar\\contextualspace head\\par\\pard\\nowidctlpar body\\par}", this);
        for (QTextDocument* document : {original, reread(*original, this)}) {
            const QTextBlockFormat head = probe::blockOf(*document, "head");
            QVERIFY(head.boolProperty(rtf::KeepWithNextProperty));
            QVERIFY(head.boolProperty(rtf::KeepTogetherProperty));
            QVERIFY(head.boolProperty(rtf::WidowControlProperty));
            QVERIFY(head.boolProperty(rtf::ContextualSpacingProperty));
            QVERIFY(!probe::blockOf(*document, "body").boolProperty(rtf::KeepWithNextProperty));
            QVERIFY(!probe::blockOf(*document, "body").boolProperty(rtf::WidowControlProperty));
        }
    }

    // \widowctrl asks it of every paragraph, \nowidctlpar refuses it; saved, each paragraph says it itself.
    void widowControl_data()
    {
        QTest::addColumn<QByteArray>("documentWords");
        QTest::addColumn<QByteArray>("paragraphWords");
        QTest::addColumn<bool>("controlled");
        QTest::newRow("neither") << QByteArray() << QByteArray() << false;
        QTest::newRow("the paragraph's") << QByteArray() << QByteArray("\\widctlpar") << true;
        QTest::newRow("the document's") << QByteArray("\\widowctrl") << QByteArray() << true;
        QTest::newRow("the document's, refused") << QByteArray("\\widowctrl") << QByteArray("\\nowidctlpar") << false;
        QTest::newRow("the document's, reset by \\pard") << QByteArray("\\widowctrl") << QByteArray("\\nowidctlpar\\pard")
                                                      << true;
    }

    void widowControl()
    {
        QFETCH(QByteArray, documentWords);
        QFETCH(QByteArray, paragraphWords);
        QFETCH(bool, controlled);
        QTextDocument* original = read("{\\rtf1" + documentWords + "\\pard" + paragraphWords + " text\\par}", this);
        for (QTextDocument* document : {original, reread(*original, this)})
            QCOMPARE(probe::blockOf(*document, "text").boolProperty(rtf::WidowControlProperty), controlled);
    }

    void sectionBreaks_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<bool>("newPage");
        QTest::newRow("new page by default") << QByteArray("\\sect\\sectd") << true;
        QTest::newRow("\\sbkpage") << QByteArray("\\sect\\sectd\\sbkpage") << true;
        QTest::newRow("\\sbkodd") << QByteArray("\\sect\\sectd\\sbkodd") << true;
        QTest::newRow("continuous") << QByteArray("\\sect\\sectd\\sbknone") << false;
        QTest::newRow("\\pagebb") << QByteArray("\\par\\pard\\pagebb") << true;
    }
    void sectionBreaks()
    {
        QFETCH(QByteArray, words);
        QFETCH(bool, newPage);
        QTextDocument* original = read("{\\rtf1\\pard one" + words + " two\\par}", this);
        // Penmark's save keeps the section and how it starts.
        for (QTextDocument* document : {original, reread(*original, this)}) {
            QCOMPARE(document->toPlainText(), QStringLiteral("one\ntwo"));
            QCOMPARE(bool(probe::blockOf(*document, "two").pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore),
                     newPage);
            QVERIFY(!(probe::blockOf(*document, "one").pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore));
        }
    }

    // A page or section break in the paragraph a table ends stays: the table starts the new page.
    void breakBeforeATableStays_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::newRow("page break") << QByteArray("\\pard{\\page}\\par");
        QTest::newRow("section break") << QByteArray("\\sect\\sectd\\pard\\par");
    }
    void breakBeforeATableStays()
    {
        QFETCH(QByteArray, words);
        QTextDocument* original =
            read("{\\rtf1\\pard one\\par" + words + "\\trowd\\cellx2000\\pard\\intbl cell\\cell\\row\\pard after\\par}", this);
        for (QTextDocument* document : {original, reread(*original, this)}) {
            print::Paginator pages(*document);
            QCOMPARE(pages.pageCount(), 2);
            QVERIFY(pages.firstCharacterOfPage(2) <= document->toPlainText().indexOf(QStringLiteral("cell")));
        }
    }

    void pageSetup_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<rtf::PageSetup>("page");
        rtf::PageSetup letter;
        letter.paperWidth = 12240;
        letter.paperHeight = 15840;
        letter.marginLeft = letter.marginRight = 1800;
        letter.marginTop = letter.marginBottom = 1440;
        QTest::newRow("Word's letter") << QByteArray("\\paperw12240\\paperh15840\\margl1800\\margr1800\\margt1440\\margb1440")
                                       << letter;
        rtf::PageSetup turned;
        turned.paperWidth = 16838;
        turned.paperHeight = 11906;
        turned.marginLeft = 1134;
        turned.landscape = true;
        QTest::newRow("the first section's landscape A4")
            << QByteArray("\\paperw11906\\paperh16838\\sectd\\lndscpsxn\\pgwsxn16838\\pghsxn11906\\marglsxn1134 x\\sect"
                          "\\sectd\\pgwsxn11906\\pghsxn16838\\marglsxn99")
            << turned;
        rtf::PageSetup margins;
        margins.marginTop = 0;
        margins.marginBottom = 31680;
        QTest::newRow("margins out of range") << QByteArray("\\margt-50\\margb999999") << margins;
    }
    void pageSetup()
    {
        QFETCH(QByteArray, words);
        QFETCH(rtf::PageSetup, page);
        rtf::ReadResult result;
        QTextDocument* document = read("{\\rtf1" + words + " text\\par}", this, &result);
        QVERIFY(result.page.has_value());
        QCOMPARE(*result.page, page);
        // Written back, the same page is read.
        rtf::ReadResult again;
        read(rtf::writeRtf(*document, page), this, &again);
        QVERIFY(again.page.has_value());
        QCOMPARE(*again.page, page);
    }

    void noPageNamed()
    {
        rtf::ReadResult result;
        QTextDocument* document = read("{\\rtf1 text\\par}", this, &result);
        QVERIFY(!result.page.has_value());
        QVERIFY(!rtf::writeRtf(*document).contains("\\paperw"));
    }

    void characterLooks()
    {
        QTextDocument* original = read("{\\rtf1\\fs24 {\\caps all}{\\scaps small}{\\expndtw40 wide}{\\expnd-4 narrow}"
                                       "{\\charscalex80 thin}{\\up6 raised}{\\dn4 lowered}{\\outl\\shad\\embo\\impr odd}"
                                       " plain\\par}",
                                       this);
        for (QTextDocument* document : {original, reread(*original, this)}) {
            QCOMPARE(probe::formatOf(*document, "all").fontCapitalization(), QFont::AllUppercase);
            QCOMPARE(probe::formatOf(*document, "small").fontCapitalization(), QFont::SmallCaps);
            QCOMPARE(probe::formatOf(*document, "wide").fontLetterSpacingType(), QFont::AbsoluteSpacing);
            QCOMPARE(probe::formatOf(*document, "wide").fontLetterSpacing(), twipsToDoc(40));
            QCOMPARE(probe::formatOf(*document, "narrow").fontLetterSpacing(), twipsToDoc(-20));
            QCOMPARE(probe::formatOf(*document, "thin").fontStretch(), 80);
            QCOMPARE(probe::formatOf(*document, "raised").baselineOffset(), 25.0);
            QCOMPARE(probe::formatOf(*document, "lowered").baselineOffset(), -100.0 * 4 / 24);
            QCOMPARE(probe::formatOf(*document, "raised").verticalAlignment(), QTextCharFormat::AlignNormal);
            const QTextCharFormat odd = probe::formatOf(*document, "odd");
            for (const int property : {rtf::OutlineProperty, rtf::ShadowProperty, rtf::EmbossProperty, rtf::ImprintProperty})
                QVERIFY(odd.boolProperty(property));
            const QTextCharFormat plain = probe::formatOf(*document, "plain");
            QCOMPARE(plain.fontCapitalization(), QFont::MixedCase);
            QVERIFY(!plain.boolProperty(rtf::OutlineProperty));
            QCOMPARE(plain.baselineOffset(), 0.0);
        }
    }
};

QTEST_MAIN(TestRtfLayout)
#include "tst_rtf_layout.moc"
