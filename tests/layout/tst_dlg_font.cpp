// The font dialog: opens showing the selection's attributes, a mixed one as mixed;
// OK applies only what the user set, Cancel changes nothing.
#include "app/application_setup.h"
#include "layout/dlg_font.h"
#include "platform/font_families.h"
#include "platform/rich_text_box.h"
#include "platform/scripted_prompter.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPushButton>
#include <QScrollBar>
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

// A click on the box's mark; the box itself spans the dialog, beyond its caption.
void press(QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    const QRect mark = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, {}, mark.center());
}

} // namespace

class TestDlgFont : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    void init()
    {
        prompter = platform::ScriptedPrompter();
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
        layout::showFontDialog(text->editor(), prompter, nullptr);
        QCOMPARE(shown.bold, std::optional<bool>(true));
        QCOMPARE(shown.italic, std::optional<bool>(false));
        QCOMPARE(shown.color, std::optional<platform::Rgb>(255));
        QCOMPARE(shown.size, std::optional<double>(14.25));
        QCOMPARE(shown.name, std::optional<QString>(QStringLiteral("Times New Roman")));
        QVERIFY(!text->document()->isModified());
    }

    // Regression: the dialog showed the first character's attributes, so on a selection
    // partly bold and starting bold "Получер" stood ticked and OK could not make it all bold.
    void aMixedSelectionShowsMixedAndKeepsWhatTheUserLeaves()
    {
        text->setSelStart(4);
        text->setSelLength(10);
        QCOMPARE(text->selBold(), std::nullopt);
        layout::FontChoice shown;
        Qt::CheckState boldShown = Qt::Unchecked;
        answerNextDialog(
            [&boldShown](layout::DlgFont& d) {
                boldShown = d.boldBox()->checkState();
                press(d.italicBox());
            },
            true, &shown);
        layout::showFontDialog(text->editor(), prompter, nullptr);
        QCOMPARE(boldShown, Qt::PartiallyChecked);
        QCOMPARE(shown.bold, std::nullopt);
        QCOMPARE(shown.color, std::nullopt);
        QCOMPARE(shown.name, std::optional<QString>(QStringLiteral("Times New Roman")));
        // Only italic was set; bold and colour stay mixed.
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

    // Every attribute mixed: each shows as mixed, and the one the user sets becomes
    // one value over the whole selection while the others stay mixed.
    void aMixedAttributeTheUserSetsBecomesUniform_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("clicks");
        QTest::newRow("bold ticked") << "bold" << 1;
        QTest::newRow("bold cleared") << "bold" << 2;
        QTest::newRow("bold left mixed again") << "bold" << 3;
        QTest::newRow("italic ticked") << "italic" << 1;
        QTest::newRow("underline ticked") << "underline" << 1;
        QTest::newRow("strike-through ticked") << "strike" << 1;
        QTest::newRow("name typed") << "name" << 0;
        QTest::newRow("size typed") << "size" << 0;
        QTest::newRow("colour chosen") << "colour" << 0;
        QTest::newRow("nothing set") << "" << 0;
    }
    void aMixedAttributeTheUserSetsBecomesUniform()
    {
        QFETCH(QString, field);
        QFETCH(int, clicks);
        text->setSelStart(0);
        text->setSelLength(8);
        text->setSelItalic(true);
        text->setSelUnderline(true);
        text->setSelStrikeThru(true);
        text->setSelFontName(QStringLiteral("Courier New"));
        text->setSelFontSize(20);
        text->setSelStart(4);
        text->setSelLength(10);
        text->document()->setModified(false);
        prompter.colors.enqueue(QColor(0, 0, 255));
        QStringList shownMixed;
        answerNextDialog(
            [&](layout::DlgFont& d) {
                const QList<std::pair<QString, QCheckBox*>> boxes = {
                    {"bold", d.boldBox()}, {"italic", d.italicBox()}, {"underline", d.underlineBox()},
                    {"strike", d.strikeOutBox()}};
                for (const auto& [name, box] : boxes) {
                    if (box->checkState() == Qt::PartiallyChecked)
                        shownMixed.append(name);
                    if (name == field)
                        for (int i = 0; i < clicks; ++i)
                            press(box);
                }
                if (d.nameBox()->currentText().isEmpty())
                    shownMixed.append("name");
                if (d.sizeBox()->text().isEmpty())
                    shownMixed.append("size");
                if (d.colorButton()->icon().isNull())
                    shownMixed.append("colour");
                if (field == "name") {
                    d.nameBox()->lineEdit()->setFocus();
                    QTest::keyClicks(d.nameBox()->lineEdit(), QStringLiteral("Arial"));
                } else if (field == "size") {
                    d.sizeBox()->setFocus();
                    QTest::keyClicks(d.sizeBox(), QStringLiteral("11"));
                } else if (field == "colour") {
                    QTest::mouseClick(d.colorButton(), Qt::LeftButton);
                }
            },
            true);
        layout::showFontDialog(text->editor(), prompter, nullptr);
        QCOMPARE(shownMixed, (QStringList{"bold", "italic", "underline", "strike", "name", "size", "colour"}));
        const std::optional<bool> bold = clicks == 1 ? std::optional(true) : clicks == 2 ? std::optional(false) : std::nullopt;
        QCOMPARE(text->selBold(), field == "bold" ? bold : std::nullopt);
        QCOMPARE(text->selItalic(), field == "italic" ? std::optional(true) : std::nullopt);
        QCOMPARE(text->selUnderline(), field == "underline" ? std::optional(true) : std::nullopt);
        QCOMPARE(text->selStrikeThru(), field == "strike" ? std::optional(true) : std::nullopt);
        QCOMPARE(text->selFontName(), field == "name" ? std::optional(QStringLiteral("Arial")) : std::nullopt);
        QCOMPARE(text->selFontSize(), field == "size" ? std::optional(11.0) : std::nullopt);
        QCOMPARE(text->selColor(), field == "colour" ? std::optional<platform::Rgb>(0xFF0000) : std::nullopt);
        const bool changed = field != "" && !(field == "bold" && clicks == 3);
        QCOMPARE(text->document()->isModified(), changed);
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
        layout::showFontDialog(text->editor(), prompter, nullptr);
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
        layout::showFontDialog(text->editor(), prompter, nullptr);
        QVERIFY(!text->document()->isModified());
        QCOMPARE(text->selBold(), std::nullopt);
    }

    // The dialog reads the formats aside: the user's selection and the view stay where
    // they were, also when the selection lies out of sight.
    void theSelectionAndTheScrollingStay_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("Отказ") << false;
        QTest::newRow("OK without changes") << true;
    }
    void theSelectionAndTheScrollingStay()
    {
        QFETCH(bool, accept);
        text->setText(QStringLiteral("ред с текст\n").repeated(400));
        text->document()->setModified(false);
        text->resize(300, 200);
        text->show();
        QVERIFY(QTest::qWaitForWindowExposed(text.get()));
        text->setSelStart(12);
        text->setSelLength(9);
        QScrollBar* bar = text->verticalScrollBar();
        text->document()->documentLayout()->documentSize();   // laid out to the end, not bit by bit
        QCoreApplication::processEvents();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum() / 2);
        const int scrolled = bar->value();
        answerNextDialog({}, accept);
        layout::showFontDialog(text->editor(), prompter, nullptr);
        QCOMPARE(text->selStart(), 12);
        QCOMPARE(text->selLength(), 9);
        QCOMPARE(bar->value(), scrolled);
        QCOMPARE(text->horizontalScrollBar()->value(), 0);
        QVERIFY(!text->document()->isModified());
    }

    void theDialogSpeaksBulgarian()
    {
        const layout::FontChoice arial{QStringLiteral("Arial"), 12, false, false, false, false, 0};
        layout::DlgFont dialog(arial, prompter);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Шрифтове"));
        QCOMPARE(dialog.cancelButton()->text(), QStringLiteral("Отказ"));
        QCOMPARE(dialog.boldBox()->text(), QStringLiteral("Получер"));
        QCOMPARE(dialog.strikeOutBox()->text(), QStringLiteral("Зачеркнат"));
        QCOMPARE(dialog.choice().name, std::optional<QString>(QStringLiteral("Arial")));
        // Each family once, under the name a document uses.
        QStringList listed;
        for (int i = 0; i < dialog.nameBox()->count(); ++i)
            listed.append(dialog.nameBox()->itemText(i));
        QCOMPARE(listed, platform::fontFamilies());
    }

private:
    platform::ScriptedPrompter prompter;   // the session's, answering for the user
    std::unique_ptr<platform::RichTextBox> text;
};

QTEST_MAIN(TestDlgFont)
#include "tst_dlg_font.moc"
