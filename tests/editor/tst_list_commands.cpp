// Lists read from a file keep their own markers, in the file's look; Enter in
// such a list gives the new item the next marker and the items below follow, on
// the real window with the real keys.
#include "editor/list_commands.h"
#include "editor_fixture.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextList>

using namespace penmark;

namespace {

// A numbered list as Word writes it: the list table, and each item's number as \listtext.
const QByteArray WordList =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}{\\f1 Liberation Sans;}}"
    "{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}{\\levelnumbers\\'01;}"
    "\\fi-360\\li720}\\listid7}}{\\*\\listoverridetable{\\listoverride\\listid7\\listoverridecount0\\ls1}}"
    "{\\listtext\\f1 1.\\tab}\\pard\\fi-360\\li720\\ls1\\f0 one\\par"
    "{\\listtext\\f1 2.\\tab}\\pard\\fi-360\\li720\\ls1\\f0 two\\par"
    "{\\listtext\\f1 3.\\tab}\\pard\\fi-360\\li720\\ls1\\f0 three\\par"
    "\\pard after}";

QStringList paragraphs(const QTextDocument& document)
{
    QStringList found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        found << block.text();
    return found;
}

} // namespace

class TestListCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init()
    {
        f = std::make_unique<EditorFixture>();
        f->text().setTextRtf(WordList);
        f->text().setFocus();
    }
    void cleanup() { f.reset(); }

    void nextMarker_data()
    {
        QTest::addColumn<QString>("marker");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("next");
        QTest::newRow("decimal") << "3." << int(QTextListFormat::ListDecimal) << "4.";
        QTest::newRow("a digit more") << "9)" << int(QTextListFormat::ListDecimal) << "10)";
        QTest::newRow("the last of two levels") << "1.9." << int(QTextListFormat::ListDecimal) << "1.10.";
        QTest::newRow("letters") << "(c)" << int(QTextListFormat::ListLowerAlpha) << "(d)";
        QTest::newRow("past z") << "z." << int(QTextListFormat::ListLowerAlpha) << "aa.";
        QTest::newRow("capitals") << "B." << int(QTextListFormat::ListUpperAlpha) << "C.";
        QTest::newRow("roman") << "iv." << int(QTextListFormat::ListLowerRoman) << "v.";
        QTest::newRow("capital roman") << "XIX" << int(QTextListFormat::ListUpperRoman) << "XX";
        QTest::newRow("a bullet stays") << QString(QChar(0xB7)) << int(QTextListFormat::ListDisc) << QString(QChar(0xB7));
        QTest::newRow("no number stays") << "-" << int(QTextListFormat::ListDecimal) << "-";
    }
    void nextMarker()
    {
        QFETCH(QString, marker);
        QFETCH(int, style);
        QFETCH(QString, next);
        QCOMPARE(editor::nextMarker(marker, style), next);
    }

    // Regression: the new item took the marker's length from the item above, and
    // its first typed characters were saved as its number.
    void enterGivesTheNextItemTheNextNumber()
    {
        QTextCursor cursor(f->text().document()->find(QStringLiteral("one")));
        cursor.clearSelection();
        f->text().setTextCursor(cursor);
        QTest::keyClick(&f->text(), Qt::Key_Return);
        QTest::keyClicks(&f->text(), "new");
        QCOMPARE(paragraphs(*f->text().document()),
                 (QStringList{"1.\tone", "2.\tnew", "3.\ttwo", "4.\tthree", "after"}));
        const QTextBlock added = f->text().document()->findBlockByNumber(1);
        QCOMPARE(added.textList(), f->text().document()->firstBlock().textList());
        // The number in the file's look, the typed text in the text's.
        QCOMPARE(QTextCursor(f->text().document()->find(QStringLiteral("2."))).charFormat().fontFamilies(),
                 QVariant(QStringList{"Liberation Sans"}));
        QCOMPARE(QTextCursor(f->text().document()->find(QStringLiteral("new"))).charFormat().fontFamilies(),
                 QVariant(QStringList{"Liberation Serif"}));

        const QByteArray saved = f->text().textRtf();
        QVERIFY2(saved.contains("2.\\tab}{\\f2\\fs24 new}") || saved.contains("2.\\tab}{\\f1\\fs24 new}"),
                 saved.constData());
        platform::DocumentEditor again;
        again.setTextRtf(saved);
        QCOMPARE(paragraphs(again.document()).mid(0, 4), paragraphs(*f->text().document()).mid(0, 4));   // the items

        // One step undoes the new item, the numbers with it.
        f->text().undo();   // the typing
        f->text().undo();   // the Enter
        QCOMPARE(paragraphs(*f->text().document()), (QStringList{"1.\tone", "2.\ttwo", "3.\tthree", "after"}));
    }

    // Enter in an item left empty ends the list there, as in Word.
    void enterInAnEmptyItemEndsTheList()
    {
        QTextCursor cursor(f->text().document()->find(QStringLiteral("three")));
        cursor.clearSelection();
        f->text().setTextCursor(cursor);
        QTest::keyClick(&f->text(), Qt::Key_Return);
        QTest::keyClick(&f->text(), Qt::Key_Return);
        const QTextBlock ended = f->text().document()->findBlockByNumber(3);
        QCOMPARE(ended.text(), QString());
        QVERIFY(!ended.textList());
        QTest::keyClicks(&f->text(), "plain");
        QVERIFY(!f->text().textRtf().contains("{\\listtext\\pard\\plain \\f1\\fs24 4."));
        QCOMPARE(paragraphs(*f->text().document()), (QStringList{"1.\tone", "2.\ttwo", "3.\tthree", "plain", "after"}));
    }

    // Backspace at the start of an item's text takes its number away and leaves the
    // list, its indents kept, as in Word; the items below move up a number.
    void backspaceAtAnItemsStartLeavesTheList_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("the first") << "one" << QStringList{"one", "1.\ttwo", "2.\tthree", "after"};
        QTest::newRow("a middle one") << "two" << QStringList{"1.\tone", "two", "2.\tthree", "after"};
        QTest::newRow("the last") << "three" << QStringList{"1.\tone", "2.\ttwo", "three", "after"};
    }
    void backspaceAtAnItemsStartLeavesTheList()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, after);
        QTextCursor cursor(f->text().document()->find(item));
        cursor.setPosition(cursor.selectionStart());
        f->text().setTextCursor(cursor);
        QTest::keyClick(&f->text(), Qt::Key_Backspace);
        QCOMPARE(paragraphs(*f->text().document()), after);
        QVERIFY(!f->text().textCursor().block().textList());
        const QByteArray saved = f->text().textRtf();
        // A plain paragraph: no list words before its text.
        const QRegularExpression plain(QStringLiteral("\\\\pard\\\\li720\\\\fi-360 \\{\\\\f\\d\\\\fs24 %1\\}").arg(item));
        QVERIFY2(plain.match(QString::fromLatin1(saved)).hasMatch(), saved.constData());
        f->text().undo();
        QCOMPARE(paragraphs(*f->text().document()), (QStringList{"1.\tone", "2.\ttwo", "3.\tthree", "after"}));
    }

private:
    std::unique_ptr<EditorFixture> f;
};

QTEST_MAIN(TestListCommands)
#include "tst_list_commands.moc"
