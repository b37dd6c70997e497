// Find-next, F3 and the menu command "Търси" with the real find dialog and a
// document editor; only the message boxes are answered by the test.
#include "dialog_driver.h"
#include "search_fixture.h"
#include "platform/rich_text_box.h"
#include "platform/units.h"
#include "search/find_next.h"
#include "search/frm_find_word.h"
#include "search/search_state.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

using namespace penmark;
using namespace penmark::testing;

namespace {


// Types pattern into the dialog and presses "Следващ".
std::function<void(QDialog*)> searchFor(const QString& pattern)
{
    return [pattern](QDialog* dialog) {
        type(dialog, "Text1", pattern);
        click(dialog, "cmdNext");
    };
}

} // namespace

class TestFind : public QObject, private SearchFixture {
    Q_OBJECT
private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void repeatedF3WalksOverlappingHitsThenStartsAgain()
    {
        text->setText(QStringLiteral("aaaa"));
        select(*text, 0, 2);
        QList<int> starts;   // -1 for the miss message
        for (int i = 0; i < 5; ++i) {
            const qsizetype messages = prompter->shown.size();
            search::handleF3(*text, state, *prompter, nullptr);
            starts.append(prompter->shown.size() > messages ? -1 : text->selStart());
        }
        QCOMPARE(starts, (QList<int>{0, 1, 2, -1, 0}));
        QCOMPARE(prompter->texts(), QStringList{NotFound});
        QCOMPARE(state.FindPos, 1);
    }

    void f3SearchesTheSelectionAfterTheLastHit()
    {
        text->setText(QStringLiteral("дума\nдруго\nдума\nдума"));
        state.FindPos = 7;
        select(*text, 0, 4);
        search::handleF3(*text, state, *prompter, nullptr);
        QCOMPARE(text->selStart(), 11);   // after the last hit, not after the selection
        QCOMPARE(state.FindPos, 12);
        state.FindPos = 17;
        select(*text, 0, 4);
        search::handleF3(*text, state, *prompter, nullptr);
        QCOMPARE(prompter->texts(), QStringList{NotFound});   // though the word stands above
        QCOMPARE(state.FindPos, 0);
    }

    void findIsExact_data()
    {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("expected");   // selStart of the hit, -1 for a miss
        QTest::newRow("cyrillic capitals") << "АБВ абв" << "абв" << 4;
        QTest::newRow("cyrillic only capitals") << "АБВ" << "абв" << -1;
        QTest::newRow("latin only capitals") << "ABC" << "abc" << -1;
        QTest::newRow("no whole-word test") << "преди" << "ед" << 2;
        QTest::newRow("empty document") << "" << "а" << -1;
        QTest::newRow("across paragraphs") << "ab\ncd\nbc" << "b\nc" << 1;
        QTest::newRow("tab") << "a b\ta\tb" << "\tb" << 5;
        QTest::newRow("outside the BMP") << "😀 x 😀y" << "😀y" << 5;
    }
    void findIsExact()
    {
        QFETCH(QString, document);
        QFETCH(QString, pattern);
        QFETCH(int, expected);
        text->setText(document);
        state.FindText = pattern;
        search::findNext(*text, state, *prompter, nullptr);
        if (expected < 0) {
            QCOMPARE(prompter->texts(), QStringList{NotFound});
            QCOMPARE(state.FindPos, 0);
            return;
        }
        QVERIFY(prompter->shown.isEmpty());
        QCOMPARE(text->selStart(), expected);
        QCOMPARE(text->selText(), pattern);
        QCOMPARE(state.FindPos, expected + 1);
    }

    void f3WithoutSelectionAsksAndGoesOnFromTheHit()
    {
        text->setText(QStringLiteral("едно две едно две"));
        auto run = whenDialogOpens(searchFor(QStringLiteral("две")));
        search::handleF3(*text, state, *prompter, nullptr);
        QVERIFY(run->opened);
        QVERIFY(!run->leftOpen);
        QCOMPARE(text->selStart(), 5);
        QCOMPARE(text->selLength(), 3);
        QCOMPARE(state.FindText, QStringLiteral("две"));
        QCOMPARE(state.FindPos, 6);
        search::handleF3(*text, state, *prompter, nullptr);
        QCOMPARE(text->selStart(), 14);
        QVERIFY(prompter->shown.isEmpty());
    }

    void f3WithoutSelectionCancelledDoesNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Отказ") << false;
        QTest::newRow("close box") << true;
    }
    void f3WithoutSelectionCancelledDoesNothing()
    {
        QFETCH(bool, closeBox);
        text->setText(QStringLiteral("текст"));
        state.FindText = QStringLiteral("текст");
        text->setSelStart(2);
        auto run = whenDialogOpens([closeBox](QDialog* dialog) {
            if (closeBox)
                dialog->close();
            else
                click(dialog, "cmdCancel");
        });
        search::handleF3(*text, state, *prompter, nullptr);
        QVERIFY(run->opened);
        QVERIFY(!run->leftOpen);
        QVERIFY(state.FindText.isEmpty());
        QVERIFY(prompter->shown.isEmpty());
        QCOMPARE(text->selStart(), 2);
        QCOMPARE(text->selLength(), 0);
    }

    // The dialog's hit stays: the command does not go back to the first occurrence.
    void findCommandKeepsTheDialogsHit()
    {
        text->setText(QStringLiteral("ред ред ред"));
        select(*text, 0, 3);
        auto run = whenDialogOpens([](QDialog* dialog) { click(dialog, "cmdNext"); });
        search::findCommand(*text, state, *prompter, nullptr);
        QVERIFY(!run->leftOpen);
        QCOMPARE(text->selStart(), 4);
        QCOMPARE(text->selLength(), 3);
        QCOMPARE(state.FindPos, 5);
        search::handleF3(*text, state, *prompter, nullptr);
        QCOMPARE(text->selStart(), 8);
        QVERIFY(prompter->shown.isEmpty());
    }

    // A stale last hit must not decide where the dialog's hit is taken from.
    void findCommandIgnoresAStaleFindPos()
    {
        text->setText(QStringLiteral("x ред x ред x ред"));
        state.FindPos = 14;
        select(*text, 2, 3);
        whenDialogOpens([](QDialog* dialog) { click(dialog, "cmdNext"); });
        search::findCommand(*text, state, *prompter, nullptr);
        QCOMPARE(text->selStart(), 8);
        QVERIFY(prompter->shown.isEmpty());
    }

    void findCommandWithOneOccurrenceStaysOpenOnTheMiss()
    {
        text->setText(QStringLiteral("само веднъж"));
        select(*text, 5, 6);
        auto run = whenDialogOpens([this](QDialog* dialog) {
            click(dialog, "cmdNext");
            QCOMPARE(prompter->texts(), QStringList{NotFound});
            QVERIFY(dialog->isVisible());
            click(dialog, "cmdCancel");
        });
        search::findCommand(*text, state, *prompter, nullptr);
        QVERIFY(!run->leftOpen);
        // After "Отказ" the selected text is still looked for, from the last hit.
        QCOMPARE(text->selStart(), 5);
        QCOMPARE(state.FindText, QStringLiteral("веднъж"));
        QCOMPARE(state.FindPos, 6);
    }

    void findCommandWithoutSelectionLeavesTheHitForF3()
    {
        text->setText(QStringLiteral("ляво дясно ляво"));
        whenDialogOpens(searchFor(QStringLiteral("ляво")));
        search::findCommand(*text, state, *prompter, nullptr);
        QCOMPARE(text->selStart(), 0);
        QCOMPARE(text->selText(), QStringLiteral("ляво"));
        search::handleF3(*text, state, *prompter, nullptr);
        QCOMPARE(text->selStart(), 11);
    }

    void findCommandWithASelectionAcrossParagraphs()
    {
        text->setText(QStringLiteral("ab\ncd\nab\ncd"));
        select(*text, 1, 3);
        auto run = whenDialogOpens([](QDialog* dialog) { click(dialog, "cmdNext"); });
        search::findCommand(*text, state, *prompter, nullptr);
        QVERIFY(!run->leftOpen);
        QCOMPARE(text->selStart(), 7);
        QCOMPARE(text->selText(), QStringLiteral("b\nc"));
        QVERIFY(prompter->shown.isEmpty());
    }

    void findCommandCancelledSearchesTheSelectionFromTheLastHit()
    {
        text->setText(QStringLiteral("аб аб аб"));
        state.FindPos = 3;
        select(*text, 0, 2);
        whenDialogOpens([](QDialog* dialog) { click(dialog, "cmdCancel"); });
        search::findCommand(*text, state, *prompter, nullptr);
        QCOMPARE(text->selStart(), 3);
        QCOMPARE(state.FindPos, 4);
    }

    void dialogRefusesAnEmptyTextAndMisses()
    {
        text->setText(QStringLiteral("нещо"));
        auto run = whenDialogOpens([this](QDialog* dialog) {
            click(dialog, "cmdNext");
            QCOMPARE(prompter->texts(), QStringList{QStringLiteral("Няма данни за търсене")});
            type(dialog, "Text1", QStringLiteral("друго"));
            click(dialog, "cmdNext");
            QCOMPARE(prompter->texts().last(), NotFound);
            type(dialog, "Text1", QStringLiteral("що"));
            click(dialog, "cmdNext");
        });
        search::findCommand(*text, state, *prompter, nullptr);
        QVERIFY(!run->leftOpen);
        QCOMPARE(text->selStart(), 2);
        QCOMPARE(prompter->shown.size(), 2);
    }

    // No button answers Enter.
    void enterInTheDialogDoesNothing()
    {
        text->setText(QStringLiteral("нещо"));
        auto run = whenDialogOpens([this](QDialog* dialog) {
            type(dialog, "Text1", QStringLiteral("що"));
            QTest::keyClick(textBox(dialog, "Text1"), Qt::Key_Return);
            QVERIFY(dialog->isVisible());
            QCOMPARE(text->selLength(), 0);
            click(dialog, "cmdCancel");
        });
        search::findCommand(*text, state, *prompter, nullptr);
        QVERIFY(!run->leftOpen);
        QVERIFY(prompter->shown.isEmpty());
    }

    // The dialog opened with the focus on "Следващ", and the first keys typed were lost.
    void whatIsTypedAtOnceIsLookedFor_data()
    {
        QTest::addColumn<int>("selected");   // characters selected at the start when the dialog opens
        QTest::newRow("nothing selected") << 0;
        QTest::newRow("the selection is typed over") << 4;
    }
    void whatIsTypedAtOnceIsLookedFor()
    {
        QFETCH(int, selected);
        text->setText(QStringLiteral("кото куче котка"));
        select(*text, 0, selected);
        auto run = whenDialogOpens([this](QDialog* dialog) {
            QTRY_COMPARE(QApplication::focusWidget(), textBox(dialog, "Text1"));
            for (const QChar letter : QStringLiteral("куче")) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
                QApplication::sendEvent(QApplication::focusWidget(), &press);
            }
            QCOMPARE(textBox(dialog, "Text1")->text(), QStringLiteral("куче"));
            click(dialog, "cmdNext");
            QCOMPARE(text->selStart(), 5);   // the dialog's hit, before the command goes on
            QCOMPARE(text->selLength(), 4);
        });
        search::findCommand(*text, state, *prompter, nullptr);
        QVERIFY(run->opened);
        QVERIFY(!run->leftOpen);
    }

    // The dialog's first search starts one after the first occurrence anywhere.
    void dialogStartsAfterTheFirstOccurrence()
    {
        text->setText(QStringLiteral("ум ум ум"));
        select(*text, 6, 2);
        search::FrmFindWord dialog(*text, state, *prompter);
        QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), QStringLiteral("ум"));
        QCOMPARE(state.FindText, QStringLiteral("ум"));
        QCOMPARE(dialog.startPos(), 2);
        dialog.cmdNextClick();
        QCOMPARE(text->selStart(), 3);
        QCOMPARE(dialog.startPos(), 5);
        QCOMPARE(dialog.hitPosition(), 4);
    }

    void dialogHasItsControls()
    {
        search::FrmFindWord dialog(*text, state, *prompter);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Търси изрази"));
        QCOMPARE(button(&dialog, "cmdNext")->text(), QStringLiteral("Следващ"));
        QCOMPARE(button(&dialog, "cmdCancel")->text(), QStringLiteral("Отказ"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Търсен израз"));
        QVERIFY(!button(&dialog, "cmdNext")->autoDefault());
        QVERIFY(!button(&dialog, "cmdCancel")->autoDefault());
        QCOMPARE(button(&dialog, "cmdNext")->nextInFocusChain(), textBox(&dialog, "Text1"));
        QCOMPARE(textBox(&dialog, "Text1")->nextInFocusChain(), button(&dialog, "cmdCancel"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const double dpi = platform::units::logicalDpiX(&dialog);
        QVERIFY(dialog.width() >= platform::units::twipsToPixels(3600, dpi) - 1);
        QVERIFY(dialog.height() >= platform::units::twipsToPixels(1740, platform::units::logicalDpiY(&dialog)) - 1);
        QVERIFY(button(&dialog, "cmdNext")->width() >= platform::units::twipsToPixels(1395, dpi) - 1);
        QVERIFY(textBox(&dialog, "Text1")->width() >= platform::units::twipsToPixels(3255, dpi) - 1);
        QVERIFY(button(&dialog, "cmdNext")->width() >= button(&dialog, "cmdNext")->sizeHint().width());
    }

    // Longer than a line edit holds by default: the whole selection is looked for.
    void findCommandWithALongSelection()
    {
        const QString chunk = QString(40000, QLatin1Char('x')) + QStringLiteral("край");
        text->setText(chunk + QStringLiteral(" ") + QString(40000, QLatin1Char('x')) + QStringLiteral(" ") + chunk);
        select(*text, 0, int(chunk.size()));
        auto run = whenDialogOpens([](QDialog* dialog) { click(dialog, "cmdNext"); });
        search::findCommand(*text, state, *prompter, nullptr);
        QVERIFY(!run->leftOpen);
        QVERIFY(prompter->shown.isEmpty());
        QCOMPARE(text->selStart(), 80006);
        QCOMPARE(text->selLength(), int(chunk.size()));
        QCOMPARE(state.FindText, chunk);
    }

    // Several megabytes: correct hits at the end, no hang.
    void findsInALargeDocument()
    {
        QString big;
        for (int i = 0; i < 40000; ++i)
            big += QStringLiteral("Ред %1 с малко текст на български език и още думи.\n").arg(i);
        big += QStringLiteral("край");
        text->setText(big);
        select(*text, int(big.size()) - 4, 4);
        search::handleF3(*text, state, *prompter, nullptr);
        QCOMPARE(text->selStart(), int(big.size()) - 4);
        search::handleF3(*text, state, *prompter, nullptr);
        QCOMPARE(prompter->texts(), QStringList{NotFound});
    }

    // In the window, the hit is brought into view.
    void aHitOutOfSightIsScrolledTo()
    {
        platform::RichTextBox box;
        box.setText(QStringLiteral("ред\n").repeated(500) + QStringLiteral("край"));
        box.resize(300, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.document()->documentLayout()->documentSize();   // laid out to the end, not bit by bit
        QCoreApplication::processEvents();
        QVERIFY(!box.viewport()->rect().contains(box.cursorRect(QTextCursor(box.document()->lastBlock()))));
        state.FindText = QStringLiteral("край");
        search::findNext(box.editor(), state, *prompter, nullptr);
        QCOMPARE(box.selStart(), 2000);
        QVERIFY(box.verticalScrollBar()->value() > 0);
        QVERIFY(box.viewport()->rect().contains(box.cursorRect()));
    }
};

QTEST_MAIN(TestFind)
#include "tst_find.moc"
