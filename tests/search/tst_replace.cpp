// The replace dialog over a document editor: single replacements, replace
// all as one pass and one undo step, formatting kept around and under each hit.
#include "dialog_driver.h"
#include "search_fixture.h"
#include "platform/units.h"
#include "search/frm_replace.h"
#include "search/search_state.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

using namespace penmark;
using namespace penmark::testing;

namespace {

const QString NothingToReplace = QStringLiteral("Няма данни за замяна");

std::function<void(QDialog*)> fillIn(const QString& pattern, const QString& replacement, const QByteArray& buttonName)
{
    return [=](QDialog* dialog) {
        textBox(dialog, "Text1")->setText(pattern);
        textBox(dialog, "Text2")->setText(replacement);
        click(dialog, buttonName.constData());
    };
}

QTextCharFormat formatAt(QTextDocument& document, int position)
{
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

class TestReplace : public QObject, private SearchFixture {
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void replaceAllReplacesEachOccurrenceOnce_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a by aa") << "aaa" << "a" << "aa" << "aaaaaa";
        QTest::newRow("ab by b") << "aab" << "ab" << "b" << "ab";
        QTest::newRow("aa in aaaa") << "aaaa" << "aa" << "b" << "bb";
        QTest::newRow("odd overlap") << "aaaaa" << "aa" << "b" << "bba";
        QTest::newRow("case matters") << "абв АБВ абв" << "абв" << "x" << "x АБВ x";
        QTest::newRow("absent") << "нищо" << "друго" << "x" << "нищо";
        QTest::newRow("empty document") << "" << "a" << "b" << "";
        QTest::newRow("across paragraphs") << "a\nb a\nb" << "a\nb" << "-" << "- -";
        QTest::newRow("line break in replacement") << "a b a" << "a" << "x\ny" << "x\ny b x\ny";
        QTest::newRow("tab") << "a\tb\tc" << "\t" << "  " << "a  b  c";
        QTest::newRow("outside the BMP") << "😀a😀" << "😀" << "ж😀ж" << "ж😀жaж😀ж";
        QTest::newRow("longer text") << "ден и нощ" << "и" << "или" << "ден или нощ";
    }
    void replaceAllReplacesEachOccurrenceOnce()
    {
        QFETCH(QString, document);
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, expected);
        text->setText(document);
        text->document().clearUndoRedoStacks();
        auto run = whenDialogOpens(fillIn(pattern, replacement, "cmdReplaceAll"));
        search::replaceCommand(*text, state, *prompter, nullptr);
        QVERIFY(run->opened);
        QVERIFY(!run->leftOpen);   // closes, hit or not
        QCOMPARE(text->text(), expected);
        QVERIFY(prompter->shown.isEmpty());
        const bool changed = expected != document;
        QCOMPARE(text->document().isUndoAvailable(), changed);
        if (!changed)
            return;
        text->document().undo();   // one step for the whole
        QCOMPARE(text->text(), document);
        QVERIFY(!text->document().isUndoAvailable());
    }

    void replaceAllStartsAtTheTop()
    {
        text->setText(QStringLiteral("дом дом дом"));
        select(*text, 8, 3);
        whenDialogOpens([](QDialog* dialog) {
            textBox(dialog, "Text2")->setText(QStringLiteral("къща"));
            click(dialog, "cmdNext");
            click(dialog, "cmdReplaceAll");
        });
        search::replaceCommand(*text, state, *prompter, nullptr);
        QCOMPARE(text->text(), QStringLiteral("къща къща къща"));
        QCOMPARE(text->selStart(), 14);   // after the last replacement
        QCOMPARE(text->selLength(), 0);
    }

    // Bold and italic text around a hit, a coloured hit: the replacement is coloured
    // like the text it replaced and nothing around it changes.
    void replaceAllKeepsTheFormatting()
    {
        text->setText(QStringLiteral("начало дума край дума"));
        select(*text, 0, 6);
        text->setSelBold(true);
        select(*text, 7, 4);
        text->setSelColor(0x0000FF);
        select(*text, 12, 4);
        text->setSelItalic(true);
        select(*text, 17, 1);
        text->setSelUnderline(true);
        text->setSelStart(0);
        whenDialogOpens(fillIn(QStringLiteral("дума"), QStringLiteral("слово"), "cmdReplaceAll"));
        search::replaceCommand(*text, state, *prompter, nullptr);
        QCOMPARE(text->text(), QStringLiteral("начало слово край слово"));
        QTextDocument& document = text->document();
        QVERIFY(formatAt(document, 0).fontWeight() == QFont::Bold);
        QVERIFY(formatAt(document, 5).fontWeight() == QFont::Bold);
        QVERIFY(formatAt(document, 6).fontWeight() != QFont::Bold);
        for (int i = 7; i < 12; ++i)
            QCOMPARE(formatAt(document, i).foreground().color(), QColor(255, 0, 0));
        QVERIFY(formatAt(document, 12).foreground().color() != QColor(255, 0, 0));
        QVERIFY(formatAt(document, 13).fontItalic());
        QVERIFY(formatAt(document, 16).fontItalic());
        for (int i = 18; i < 23; ++i)   // the first replaced character was underlined
            QVERIFY(formatAt(document, i).fontUnderline());
    }

    // A hit that runs over two formats takes the first one.
    void replaceAllOverAFormatBoundary()
    {
        text->setText(QStringLiteral("xaby xaby"));
        select(*text, 1, 1);
        text->setSelBold(true);
        select(*text, 2, 1);
        text->setSelItalic(true);
        whenDialogOpens(fillIn(QStringLiteral("ab"), QStringLiteral("QQQ"), "cmdReplaceAll"));
        search::replaceCommand(*text, state, *prompter, nullptr);
        QCOMPARE(text->text(), QStringLiteral("xQQQy xQQQy"));
        QTextDocument& document = text->document();
        for (int i = 1; i < 4; ++i) {
            QVERIFY(formatAt(document, i).fontWeight() == QFont::Bold);
            QVERIFY(!formatAt(document, i).fontItalic());
        }
        QVERIFY(formatAt(document, 0).fontWeight() != QFont::Bold);
        QVERIFY(formatAt(document, 4).fontWeight() != QFont::Bold);
        QVERIFY(formatAt(document, 7).fontWeight() != QFont::Bold);
    }

    void replaceAllInAParagraphWithAPicture()
    {
        text->setText(QStringLiteral("а  а\nа"));
        QTextCursor cursor(&text->document());
        cursor.setPosition(2);
        QTextImageFormat picture;
        picture.setName(QStringLiteral("missing.png"));
        cursor.insertImage(picture);
        whenDialogOpens(fillIn(QStringLiteral("а"), QStringLiteral("бв"), "cmdReplaceAll"));
        search::replaceCommand(*text, state, *prompter, nullptr);
        QCOMPARE(text->text(), QStringLiteral("бв ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" бв\nбв"));
        QVERIFY(formatAt(text->document(), 3).isImageFormat());
        QCOMPARE(formatAt(text->document(), 3).toImageFormat().name(), QStringLiteral("missing.png"));
        text->document().undo();
        QCOMPARE(text->text(), QStringLiteral("а ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" а\nа"));
    }

    // The replacement keeps a picture a picture and makes no picture of the text.
    void replaceAllNextToAPicture()
    {
        text->setText(QStringLiteral("а б а"));
        QTextCursor cursor(&text->document());
        cursor.setPosition(2);
        QTextImageFormat picture;
        picture.setName(QStringLiteral("missing.png"));
        cursor.insertImage(picture);
        const QString withPicture = QStringLiteral("а ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral("б а");
        QCOMPARE(text->text(), withPicture);
        whenDialogOpens(fillIn(QString(QChar(QChar::ObjectReplacementCharacter)) + QStringLiteral("б"),
                               QStringLiteral("в"), "cmdReplaceAll"));
        search::replaceCommand(*text, state, *prompter, nullptr);
        QCOMPARE(text->text(), QStringLiteral("а в а"));
        QVERIFY(!formatAt(text->document(), 2).isImageFormat());
    }

    void emptyTextsAreRefused_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<bool>("closes");
        QTest::newRow("replace, no replacement") << "а" << "" << "cmdReplace" << false;
        QTest::newRow("replace, no pattern") << "" << "б" << "cmdReplace" << false;
        QTest::newRow("all, no replacement") << "а" << "" << "cmdReplaceAll" << true;
        QTest::newRow("all, no pattern") << "" << "б" << "cmdReplaceAll" << true;
    }
    void emptyTextsAreRefused()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, replacement);
        QFETCH(QString, buttonName);
        QFETCH(bool, closes);
        text->setText(QStringLiteral("а а"));
        auto run = whenDialogOpens(fillIn(pattern, replacement, buttonName.toLatin1()));
        search::replaceCommand(*text, state, *prompter, nullptr);
        QCOMPARE(run->leftOpen, !closes);
        QCOMPARE(prompter->texts(), QStringList{NothingToReplace});
        QCOMPARE(text->text(), QStringLiteral("а а"));
    }

    void nextRefusesAnEmptyTextAndMisses()
    {
        text->setText(QStringLiteral("ябълка"));
        auto run = whenDialogOpens([this](QDialog* dialog) {
            click(dialog, "cmdNext");
            textBox(dialog, "Text1")->setText(QStringLiteral("круша"));
            click(dialog, "cmdNext");
            textBox(dialog, "Text1")->setText(QStringLiteral("бъл"));
            click(dialog, "cmdNext");
            QCOMPARE(prompter->texts(), (QStringList{QStringLiteral("Няма данни за търсене"), NotFound}));
            QCOMPARE(text->selStart(), 1);
            QCOMPARE(text->selLength(), 3);
            QVERIFY(dialog->isVisible());
            click(dialog, "cmdCancel");
        });
        search::replaceCommand(*text, state, *prompter, nullptr);
        QVERIFY(!run->leftOpen);
    }

    // "Заменя" replaces the occurrence the dialog shows selected, then selects the next.
    void replaceStepsThroughTheOccurrences()
    {
        text->setText(QStringLiteral("x x x"));
        text->document().clearUndoRedoStacks();
        auto run = whenDialogOpens([this](QDialog* dialog) {
            textBox(dialog, "Text1")->setText(QStringLiteral("x"));
            textBox(dialog, "Text2")->setText(QStringLiteral("yy"));
            click(dialog, "cmdNext");
            QCOMPARE(text->selStart(), 0);
            click(dialog, "cmdReplace");
            QCOMPARE(text->text(), QStringLiteral("yy x x"));
            QCOMPARE(text->selStart(), 3);
            QCOMPARE(text->selLength(), 1);
            click(dialog, "cmdReplace");
            QCOMPARE(text->text(), QStringLiteral("yy yy x"));
            QCOMPARE(text->selStart(), 6);
            QVERIFY(prompter->shown.isEmpty());
            click(dialog, "cmdReplace");   // the last one: replaced, then the miss
            QCOMPARE(text->text(), QStringLiteral("yy yy yy"));
            QCOMPARE(prompter->texts(), QStringList{NotFound});
            click(dialog, "cmdReplace");
            QCOMPARE(prompter->texts(), (QStringList{NotFound, NotFound}));
            QCOMPARE(text->text(), QStringLiteral("yy yy yy"));
            click(dialog, "cmdCancel");
        });
        search::replaceCommand(*text, state, *prompter, nullptr);
        QVERIFY(!run->leftOpen);
        text->document().undo();   // each replacement is one step
        QCOMPARE(text->text(), QStringLiteral("yy yy x"));
    }

    void replaceFindsTheNextOneInsideTheReplacement()
    {
        text->setText(QStringLiteral("ab"));
        whenDialogOpens([this](QDialog* dialog) {
            textBox(dialog, "Text1")->setText(QStringLiteral("a"));
            textBox(dialog, "Text2")->setText(QStringLiteral("ba"));
            click(dialog, "cmdReplace");
            QCOMPARE(text->text(), QStringLiteral("bab"));
            QCOMPARE(text->selStart(), 1);   // the "a" of the inserted "ba"
            QCOMPARE(text->selLength(), 1);
            click(dialog, "cmdCancel");
        });
        search::replaceCommand(*text, state, *prompter, nullptr);
    }

    // Without a hit of its own the dialog's first search begins one after the first
    // occurrence in the document: here the selection is no occurrence of what the
    // user then looks for.
    void replaceWithoutAShownHitStartsAfterTheFirstOccurrence()
    {
        text->setText(QStringLiteral("о о о"));
        select(*text, 0, 3);
        search::FrmReplace dialog(*text, state, *prompter);
        QCOMPARE(dialog.startPos(), 2);
        textBox(&dialog, "Text1")->setText(QStringLiteral("о"));
        textBox(&dialog, "Text2")->setText(QStringLiteral("у"));
        dialog.cmdReplaceClick();
        QCOMPARE(text->text(), QStringLiteral("о у о"));
        QCOMPARE(text->selStart(), 4);
    }

    // Regression: with the fourth "кот" selected, "Заменя" replaced the second, and an
    // only occurrence selected was answered with "not found".
    void replaceTakesTheOccurrenceSelectedAtOpening_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<int>("start");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("nextHit");   // what is selected afterwards, -1 for nothing
        QTest::newRow("the fourth of four") << "кот1 кот2 кот3 кот4" << 15 << "кот1 кот2 кот3 куче4"
                                            << QStringList{NotFound} << -1;
        QTest::newRow("the second of four") << "кот1 кот2 кот3 кот4" << 5 << "кот1 куче2 кот3 кот4"
                                            << QStringList{} << 11;
        QTest::newRow("the first of two") << "кот кот" << 0 << "куче кот" << QStringList{} << 5;
        QTest::newRow("the only one") << "един кот" << 5 << "един куче" << QStringList{NotFound} << -1;
    }
    void replaceTakesTheOccurrenceSelectedAtOpening()
    {
        QFETCH(QString, document);
        QFETCH(int, start);
        QFETCH(QString, after);
        QFETCH(QStringList, messages);
        QFETCH(int, nextHit);
        text->setText(document);
        select(*text, start, 3);
        auto run = whenDialogOpens([](QDialog* dialog) {
            QCOMPARE(textBox(dialog, "Text1")->text(), QStringLiteral("кот"));
            type(dialog, "Text2", QStringLiteral("куче"));
            click(dialog, "cmdReplace");
            click(dialog, "cmdCancel");
        });
        search::replaceCommand(*text, state, *prompter, nullptr);
        QVERIFY(run->opened);
        QVERIFY(!run->leftOpen);
        QCOMPARE(text->text(), after);
        QCOMPARE(prompter->texts(), messages);
        if (nextHit >= 0) {
            QCOMPARE(text->selStart(), nextHit);
            QCOMPARE(text->selText(), QStringLiteral("кот"));
        }
    }

    void singleReplaceKeepsTheFormatting()
    {
        text->setText(QStringLiteral("две думи"));
        select(*text, 4, 4);
        text->setSelItalic(true);
        text->setSelStart(0);
        search::FrmReplace dialog(*text, state, *prompter);
        textBox(&dialog, "Text1")->setText(QStringLiteral("думи"));
        textBox(&dialog, "Text2")->setText(QStringLiteral("букви"));
        dialog.cmdNextClick();
        dialog.cmdReplaceClick();
        QCOMPARE(text->text(), QStringLiteral("две букви"));
        QCOMPARE(prompter->texts(), QStringList{NotFound});
        QVERIFY(formatAt(text->document(), 4).fontItalic());
        QVERIFY(formatAt(text->document(), 8).fontItalic());
        QVERIFY(!formatAt(text->document(), 3).fontItalic());
    }

    // A selection the user moved away from the dialog's hit is not replaced.
    void replaceAfterTheSelectionMovedSearchesFromStartPos()
    {
        text->setText(QStringLiteral("ко ко ко"));
        search::FrmReplace dialog(*text, state, *prompter);
        textBox(&dialog, "Text1")->setText(QStringLiteral("ко"));
        textBox(&dialog, "Text2")->setText(QStringLiteral("та"));
        dialog.cmdNextClick();
        QCOMPARE(dialog.startPos(), 2);
        select(*text, 6, 2);
        dialog.cmdReplaceClick();
        QCOMPARE(text->text(), QStringLiteral("ко та ко"));
    }

    void openingSetsFindTextFromTheSelection_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("expected");
        QTest::newRow("word") << 4 << "дума";
        QTest::newRow("nothing") << 0 << "";
    }
    void openingSetsFindTextFromTheSelection()
    {
        QFETCH(int, length);
        QFETCH(QString, expected);
        text->setText(QStringLiteral("дума"));
        state.FindText = QStringLiteral("старо");
        state.FindPos = 3;
        select(*text, 0, length);
        auto run = whenDialogOpens([](QDialog* dialog) { click(dialog, "cmdCancel"); });
        search::replaceCommand(*text, state, *prompter, nullptr);
        QVERIFY(!run->leftOpen);
        QCOMPARE(state.FindText, expected);
        QCOMPARE(state.FindPos, 3);
        QCOMPARE(text->text(), QStringLiteral("дума"));
    }

    void dialogHasItsControls()
    {
        search::FrmReplace dialog(*text, state, *prompter);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Заменя изрази"));
        const QList<std::pair<const char*, QString>> buttons = {
            {"cmdNext", QStringLiteral("Следващ")},
            {"cmdReplace", QStringLiteral("Заменя")},
            {"cmdReplaceAll", QStringLiteral("Заменя Всички")},
            {"cmdCancel", QStringLiteral("Отказ")},
        };
        for (const auto& [name, caption] : buttons) {
            QVERIFY2(button(&dialog, name), name);
            QCOMPARE(button(&dialog, name)->text(), caption);
            QVERIFY(!button(&dialog, name)->autoDefault());
        }
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Търсен израз"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("Заменящ израз"));
        QCOMPARE(textBox(&dialog, "Text1")->nextInFocusChain(), textBox(&dialog, "Text2"));
        QCOMPARE(textBox(&dialog, "Text2")->nextInFocusChain(), button(&dialog, "cmdNext"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const double dpiX = platform::units::logicalDpiX(&dialog);
        const double dpiY = platform::units::logicalDpiY(&dialog);
        QVERIFY(dialog.width() >= platform::units::twipsToPixels(5415, dpiX) - 1);
        QVERIFY(dialog.height() >= platform::units::twipsToPixels(1800, dpiY) - 1);
        QPushButton* all = button(&dialog, "cmdReplaceAll");
        QVERIFY(all->width() >= all->sizeHint().width());
        QVERIFY(all->width() >= platform::units::twipsToPixels(1635, dpiX) - 1);
    }

    // Several megabytes, tens of thousands of hits: right result, one undo step.
    void replaceAllInALargeDocument()
    {
        QString big;
        for (int i = 0; i < 40000; ++i)
            big += QStringLiteral("Ред %1 с текст на език.\n").arg(i);
        text->setText(big);
        text->document().clearUndoRedoStacks();
        whenDialogOpens(fillIn(QStringLiteral("е"), QStringLiteral("ее"), "cmdReplaceAll"));
        search::replaceCommand(*text, state, *prompter, nullptr);
        QString expected = big;
        expected.replace(QStringLiteral("е"), QStringLiteral("ее"));
        QCOMPARE(text->text(), expected);
        text->document().undo();
        QCOMPARE(text->text(), big);
    }

};

QTEST_MAIN(TestReplace)
#include "tst_replace.moc"
