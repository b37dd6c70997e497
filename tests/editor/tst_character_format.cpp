// The font boxes, the style buttons and the colour button, driven by real key
// presses and list choices on the main window's own boxes.
#include "editor/character_format.h"
#include "editor_fixture.h"
#include "platform/scripted_prompter.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

using namespace penmark;

class TestCharacterFormat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        setUpOnce();
        QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    }
    void init()
    {
        f = std::make_unique<EditorFixture>();
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        f->text().setText(QStringLiteral("some text here"));
        f->text().document()->clearUndoRedoStacks();
        f->select(5, 4);
    }
    void cleanup() { f.reset(); }

    void enterAppliesATypedSizeWithinItsLimits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("applied");
        QTest::newRow("below") << "3" << "5" << 5.0;
        QTest::newRow("above") << "500" << "200" << 200.0;
        QTest::newRow("limit 5") << "5" << "5" << 5.0;
        QTest::newRow("limit 200") << "200" << "200" << 200.0;
        QTest::newRow("decimal comma") << "10,5" << "10,5" << 10.5;
        QTest::newRow("a list entry typed") << "18" << "18" << 18.0;
        QTest::newRow("not a number") << "abc" << "abc" << 14.25;
        QTest::newRow("decimal point is not Bulgarian") << "10.5" << "10.5" << 14.25;
    }
    void enterAppliesATypedSizeWithinItsLimits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(double, applied);
        f->controls.fontSize->setFocus();
        f->controls.fontSize->lineEdit()->selectAll();
        QTest::keyClicks(f->controls.fontSize->lineEdit(), typed);
        QCOMPARE(f->text().selFontSize(), std::optional<double>(14.25));
        QTest::keyClick(f->controls.fontSize->lineEdit(), Qt::Key_Return);
        QCOMPARE(f->controls.fontSize->currentText(), shown);
        QCOMPARE(f->text().selFontSize(), std::optional<double>(applied));
        const bool appliedSomething = applied != 14.25;
        // The flag lets the typed text survive the focus's return to the text, which consumes it.
        QCOMPARE(f->text().hasFocus(), appliedSomething);
        QVERIFY(!f->controls.fontBoxChanged);
        QCOMPARE(f->text().document()->availableUndoSteps() > 0, appliedSomething);
    }

    void aChosenSizeAppliesWithoutLimits()
    {
        const int index = f->controls.fontSize->findText(QStringLiteral("72"));
        f->controls.fontSize->setCurrentIndex(index);
        emit f->controls.fontSize->activated(index);
        QCOMPARE(f->text().selFontSize(), std::optional<double>(72));
        QVERIFY(f->controls.fontBoxChanged);
        QVERIFY(f->text().hasFocus());
    }

    void aNameChosenFromTheListApplies()
    {
        QComboBox* box = f->controls.fontName;
        const int index = box->count() - 1;
        QVERIFY(index >= 0);
        box->showPopup();
        box->setCurrentIndex(index);
        emit box->activated(index);
        box->hidePopup();
        QCOMPARE(f->text().selFontName(), std::optional<QString>(box->itemText(index)));
        QCOMPARE(box->currentText(), box->itemText(index));
    }

    void aNameStepsWithTheArrowKeys()
    {
        QComboBox* box = f->controls.fontName;
        box->setFocus();
        box->setCurrentIndex(0);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(f->text().selFontName(), std::optional<QString>(box->itemText(1)));
    }

    // Typing an existing name and pressing Enter, or leaving the box, applies nothing.
    void aTypedNameNeverApplies()
    {
        QComboBox* box = f->controls.fontName;
        const QString existing = box->itemText(box->count() / 2);
        box->setFocus();
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), existing);
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        f->text().setFocus();
        QCOMPARE(f->text().selFontName(), std::optional<QString>(QStringLiteral("Times New Roman")));
        QVERIFY(!f->controls.fontBoxChanged);
        QVERIFY(!f->text().document()->isUndoAvailable());
    }

    void styleButtonsToggle_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("button");
        QTest::newRow("bold") << int(editor::Style::Bold) << int(app::Command::Bold);
        QTest::newRow("italic") << int(editor::Style::Italic) << int(app::Command::Italic);
        QTest::newRow("underline") << int(editor::Style::Underline) << int(app::Command::Underline);
    }
    void styleButtonsToggle()
    {
        QFETCH(int, style);
        QFETCH(int, button);
        const auto read = [&] {
            switch (editor::Style(style)) {
            case editor::Style::Bold: return f->text().selBold();
            case editor::Style::Italic: return f->text().selItalic();
            case editor::Style::Underline: return f->text().selUnderline();
            }
            return std::optional<bool>();
        };
        editor::toggleStyle(f->controls, editor::Style(style));
        QCOMPARE(read(), std::optional<bool>(true));
        QVERIFY(f->window->action(app::Command(button))->isChecked());
        editor::toggleStyle(f->controls, editor::Style(style));
        QCOMPARE(read(), std::optional<bool>(false));
        // A selection that is partly on turns on as a whole.
        f->select(0, 7);
        QCOMPARE(read(), std::optional<bool>(false));
        f->select(3, 0);
        editor::toggleStyle(f->controls, editor::Style(style));
        f->select(5, 4);
        editor::toggleStyle(f->controls, editor::Style(style));
        f->select(0, 9);
        QCOMPARE(read(), std::nullopt);
        editor::toggleStyle(f->controls, editor::Style(style));
        QCOMPARE(read(), std::optional<bool>(true));
    }

    void theColourButtonAppliesAConfirmedColour()
    {
        platform::ScriptedPrompter prompter;
        prompter.colors.enqueue(QColor(Qt::red));
        prompter.colors.enqueue(std::nullopt);
        editor::chooseFontColor(f->controls, prompter, f->window.get());
        QCOMPARE(f->text().selColor(), std::optional<platform::Rgb>(255));
        const int steps = f->text().document()->availableUndoSteps();
        editor::chooseFontColor(f->controls, prompter, f->window.get());
        QCOMPARE(f->text().selColor(), std::optional<platform::Rgb>(255));
        QCOMPARE(f->text().document()->availableUndoSteps(), steps);
        QVERIFY(f->text().hasFocus());
    }

private:
    std::unique_ptr<EditorFixture> f;
};

QTEST_MAIN(TestCharacterFormat)
#include "tst_character_format.moc"
