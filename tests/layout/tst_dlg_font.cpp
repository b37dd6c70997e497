// The font dialog: opens preset from the selection's first character, OK applies
// only what the user changed, Cancel changes nothing.
#include "app/application_setup.h"
#include "layout/dlg_font.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace penmark;

namespace {

// Answers the next font dialog as a user would, once it is on the screen.
void answerNextDialog(std::function<void(layout::DlgFont&)> act, bool accept, layout::FontChoice* shown = nullptr)
{
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<layout::DlgFont*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        if (shown)
            *shown = dialog->choice();
        if (act)
            act(*dialog);
        QTest::mouseClick(accept ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
    });
}

} // namespace

class TestDlgFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    void init()
    {
        text = std::make_unique<platform::RichTextBox>();
        text->setText(QStringLiteral("red bold and plain"));
        text->setSelStart(0);
        text->setSelLength(8);
        text->setSelBold(true);
        text->setSelColor(255);
        text->document()->clearUndoRedoStacks();
        text->document()->setModified(false);
    }
    void cleanup() { text.reset(); }

    void opensShowingTheCaretsAttributesAndOkWithoutChangesKeepsAll()
    {
        text->setSelStart(2);
        layout::FontChoice shown;
        answerNextDialog({}, true, &shown);
        layout::showFontDialog(*text, nullptr);
        QVERIFY(shown.bold);
        QCOMPARE(shown.color, 255);
        QCOMPARE(shown.size, 14.25);
        QCOMPARE(shown.name, QStringLiteral("Times New Roman"));
        QVERIFY(!text->document()->isModified());
    }

    // Regression: a selection mixing values kept the dialog from opening at all.
    void aMixedSelectionOpensFromItsFirstCharacter()
    {
        text->setSelStart(4);
        text->setSelLength(10);
        QCOMPARE(text->selBold(), std::nullopt);
        layout::FontChoice shown;
        answerNextDialog([](layout::DlgFont& d) { d.italicBox()->setChecked(true); }, true, &shown);
        layout::showFontDialog(*text, nullptr);
        QVERIFY(shown.bold);
        QCOMPARE(shown.color, 255);
        // Only italic was changed; bold and colour stay mixed.
        QCOMPARE(text->selItalic(), std::optional<bool>(true));
        QCOMPARE(text->selBold(), std::nullopt);
        QCOMPARE(text->selColor(), std::nullopt);
        QCOMPARE(text->selStart(), 4);
        QCOMPARE(text->selLength(), 10);
        // One undo step takes the whole change back.
        text->undo();
        QVERIFY(!text->document()->isUndoAvailable());
        text->setSelStart(4);
        text->setSelLength(10);
        QCOMPARE(text->selItalic(), std::optional<bool>(false));
    }

    void onlyTheChangedAttributeIsApplied_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("name") << "name";
        QTest::newRow("size") << "size";
        QTest::newRow("strike-through") << "strike";
        QTest::newRow("underline") << "underline";
        QTest::newRow("colour") << "colour";
    }
    void onlyTheChangedAttributeIsApplied()
    {
        QFETCH(QString, field);
        platform::ScriptedPrompter prompter;
        prompter.colors.enqueue(QColor(0, 0, 255));
        text->setSelStart(0);
        text->setSelLength(3);
        answerNextDialog(
            [field](layout::DlgFont& d) {
                if (field == "name")
                    d.nameBox()->setEditText(QStringLiteral("Courier New"));
                else if (field == "size")
                    d.sizeBox()->setValue(20);
                else if (field == "strike")
                    d.strikeOutBox()->setChecked(true);
                else if (field == "underline")
                    d.underlineBox()->setChecked(true);
                else
                    QTest::mouseClick(d.colorButton(), Qt::LeftButton);
            },
            true);
        layout::showFontDialog(*text, nullptr);
        QCOMPARE(text->selFontName().value(), field == "name" ? QStringLiteral("Courier New") : QStringLiteral("Times New Roman"));
        QCOMPARE(text->selFontSize().value(), field == "size" ? 20.0 : 14.25);
        QCOMPARE(text->selStrikeThru().value(), field == "strike");
        QCOMPARE(text->selUnderline().value(), field == "underline");
        QCOMPARE(text->selColor().value(), field == "colour" ? 0xFF0000 : 255);
        QCOMPARE(text->selBold().value(), true);
        QCOMPARE(text->selItalic().value(), false);
    }

    void cancelChangesNothing()
    {
        text->setSelStart(0);
        text->setSelLength(18);
        answerNextDialog(
            [](layout::DlgFont& d) {
                d.boldBox()->setChecked(false);
                d.sizeBox()->setValue(30);
            },
            false);
        layout::showFontDialog(*text, nullptr);
        QVERIFY(!text->document()->isModified());
        QCOMPARE(text->selBold(), std::nullopt);
    }

    void theDialogSpeaksBulgarian()
    {
        layout::DlgFont dialog(layout::FontChoice{QStringLiteral("Arial"), 12, false, false, false, false, 0});
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Шрифтове"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Отказ"));
        QCOMPARE(dialog.boldBox()->text(), QStringLiteral("Получер"));
        QCOMPARE(dialog.strikeOutBox()->text(), QStringLiteral("Зачеркнат"));
        QCOMPARE(dialog.choice().name, QStringLiteral("Arial"));
    }

private:
    std::unique_ptr<platform::RichTextBox> text;
};

QTEST_MAIN(TestDlgFont)
#include "tst_dlg_font.moc"
