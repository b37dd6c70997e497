// SetAlignment from the menu and the buttons: the paragraphs, the check marks
// and the pressed buttons move together.
#include "editor/alignment.h"
#include "editor_fixture.h"

#include <QAction>

using namespace penmark;

class TestAlignment : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init()
    {
        f = std::make_unique<EditorFixture>();
        f->text().setText(QStringLiteral("first\nsecond\nthird"));
    }
    void cleanup() { f.reset(); }

    void menuItemsMapToTheirAlignment_data()
    {
        QTest::addColumn<int>("menuIndex");
        QTest::addColumn<platform::Alignment>("alignment");
        QTest::addColumn<int>("button");
        QTest::newRow("Ляво") << 0 << platform::Alignment::Left << int(app::Command::AlignLeft);
        QTest::newRow("Дясно") << 1 << platform::Alignment::Right << int(app::Command::AlignRight);
        QTest::newRow("Център") << 2 << platform::Alignment::Center << int(app::Command::AlignCenter);
    }
    void menuItemsMapToTheirAlignment()
    {
        QFETCH(int, menuIndex);
        QFETCH(platform::Alignment, alignment);
        QFETCH(int, button);
        f->select(2, 0);
        editor::setAlignment(f->controls, editor::alignmentOfMenu(menuIndex).value());
        QCOMPARE(f->text().selAlignment(), std::optional(alignment));
        for (int index = 0; index < 3; ++index)
            QCOMPARE(f->controls.alignMenu[index]->isChecked(), index == menuIndex);
        for (const app::Command key : {app::Command::AlignLeft, app::Command::AlignCenter, app::Command::AlignRight})
            QCOMPARE(f->window->action(key)->isChecked(), int(key) == button);
        // Only the paragraph with the caret.
        f->select(8, 0);
        QCOMPARE(f->text().selAlignment(), std::optional(platform::Alignment::Left));
    }

    void buttonsAndMenuItemsAgree()
    {
        QCOMPARE(editor::alignmentOfMenu(0), std::optional(platform::Alignment::Left));
        QCOMPARE(editor::alignmentOfMenu(1), std::optional(platform::Alignment::Right));
        QCOMPARE(editor::alignmentOfMenu(2), std::optional(platform::Alignment::Center));
        QCOMPARE(editor::alignmentOfMenu(3), std::nullopt);
        editor::setAlignment(f->controls, platform::Alignment::Center);
        QVERIFY(f->controls.alignMenu[2]->isChecked());
        QCOMPARE(f->text().selAlignment(), std::optional(platform::Alignment::Center));
    }

    void leftAfterCenterLeavesOnlyLeftChecked()
    {
        editor::setAlignment(f->controls, platform::Alignment::Center);
        // A checkable item toggles itself before its command runs.
        f->controls.alignMenu[0]->toggle();
        editor::setAlignment(f->controls, platform::Alignment::Left);
        QVERIFY(f->controls.alignMenu[0]->isChecked());
        QVERIFY(!f->controls.alignMenu[1]->isChecked());
        QVERIFY(!f->controls.alignMenu[2]->isChecked());
    }

    void clickingThePressedButtonKeepsItPressed()
    {
        QAction* left = f->window->action(app::Command::AlignLeft);
        QVERIFY(left->isChecked());
        left->toggle();
        editor::setAlignment(f->controls, platform::Alignment::Left);
        QVERIFY(left->isChecked());
    }

    void aSelectionOverSeveralParagraphsGetsOneAlignment()
    {
        f->select(3, 10);
        editor::setAlignment(f->controls, platform::Alignment::Right);
        QCOMPARE(f->text().selAlignment(), std::optional(platform::Alignment::Right));
        f->select(0, f->text().length());
        QCOMPARE(f->text().selAlignment(), std::optional(platform::Alignment::Right));
    }

    // Justified text has neither a menu item nor a button.
    void justifiedTextIsNotSetHere()
    {
        editor::setAlignment(f->controls, platform::Alignment::Justify);
        QCOMPARE(f->text().selAlignment(), std::optional(platform::Alignment::Left));
        QVERIFY(f->window->action(app::Command::AlignLeft)->isChecked());
    }

private:
    std::unique_ptr<EditorFixture> f;
};

QTEST_MAIN(TestAlignment)
#include "tst_alignment.moc"
