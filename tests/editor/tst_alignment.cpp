// SetAlignment from the menu and the buttons: the paragraphs, the check marks
// and the pressed buttons move together.
#include "editor/alignment.h"
#include "editor_fixture.h"

#include <QAction>
#include <QMenu>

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

    // The submenu lists "Ляво", "Дясно", "Център", top to bottom; each item applies its
    // alignment and is checked alone, in the menu and on the toolbar alike.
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
        const QList<QAction*> items = menuItems();
        QCOMPARE(items.size(), 3);
        items.at(menuIndex)->trigger();
        QCOMPARE(f->text().selAlignment(), std::optional(alignment));
        for (int index = 0; index < 3; ++index)
            QCOMPARE(items.at(index)->isChecked(), index == menuIndex);
        for (const app::Command key : {app::Command::AlignLeft, app::Command::AlignCenter, app::Command::AlignRight})
            QCOMPARE(f->window->action(key)->isChecked(), int(key) == button);
        // Only the paragraph with the caret.
        f->select(8, 0);
        QCOMPARE(f->text().selAlignment(), std::optional(platform::Alignment::Left));
    }

    void buttonsAndMenuItemsAgree()
    {
        const QList<QAction*> items = menuItems();
        QCOMPARE(items.value(0), f->controls.leftAlign);
        QCOMPARE(items.value(1), f->controls.rightAlign);
        QCOMPARE(items.value(2), f->controls.centerAlign);
        editor::setAlignment(f->controls, platform::Alignment::Center);
        QVERIFY(items.at(2)->isChecked());
        QCOMPARE(f->text().selAlignment(), std::optional(platform::Alignment::Center));
    }

    void leftAfterCenterLeavesOnlyLeftChecked()
    {
        const QList<QAction*> items = menuItems();
        editor::setAlignment(f->controls, platform::Alignment::Center);
        // A checkable item toggles itself before its command runs.
        items.at(0)->toggle();
        editor::setAlignment(f->controls, platform::Alignment::Left);
        QVERIFY(items.at(0)->isChecked());
        QVERIFY(!items.at(1)->isChecked());
        QVERIFY(!items.at(2)->isChecked());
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
    // The items of the window's Alignment submenu, top to bottom.
    QList<QAction*> menuItems() const
    {
        const char* name = app::CommandTable::row(app::Menu::Alignment).objectName;
        const auto* menu = f->window->findChild<QMenu*>(QString::fromLatin1(name));
        return menu ? menu->actions() : QList<QAction*>();
    }

    std::unique_ptr<EditorFixture> f;
};

QTEST_MAIN(TestAlignment)
#include "tst_alignment.moc"
