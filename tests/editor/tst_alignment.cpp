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
        QTest::addColumn<int>("controlValue");
        QTest::addColumn<QString>("button");
        QTest::newRow("Ляво") << 0 << int(platform::AlignLeft) << "LeftAlign";
        QTest::newRow("Дясно") << 1 << int(platform::AlignRight) << "RightAlign";
        QTest::newRow("Център") << 2 << int(platform::AlignCenter) << "CenterAlign";
    }
    void menuItemsMapToTheirAlignment()
    {
        QFETCH(int, menuIndex);
        QFETCH(int, controlValue);
        QFETCH(QString, button);
        f->select(2, 0);
        editor::setAlignment(f->controls, editor::alignmentCodeOfMenu(menuIndex).value());
        QCOMPARE(f->text().selAlignment(), std::optional<int>(controlValue));
        for (int index = 0; index < 3; ++index)
            QCOMPARE(f->controls.alignMenu[index]->isChecked(), index == menuIndex);
        for (const char* key : {"LeftAlign", "CenterAlign", "RightAlign"})
            QCOMPARE(f->window->action(QString::fromLatin1(key))->isChecked(), button == QLatin1String(key));
        // Only the paragraph with the caret.
        f->select(8, 0);
        QCOMPARE(f->text().selAlignment(), std::optional<int>(platform::AlignLeft));
    }

    void buttonCodesAndMenuCodesAgree()
    {
        QCOMPARE(editor::alignmentCodeOfMenu(0), std::optional<int>(editor::AlignCodeLeft));
        QCOMPARE(editor::alignmentCodeOfMenu(1), std::optional<int>(editor::AlignCodeRight));
        QCOMPARE(editor::alignmentCodeOfMenu(2), std::optional<int>(editor::AlignCodeCenter));
        QCOMPARE(editor::alignmentCodeOfMenu(3), std::nullopt);
        editor::setAlignment(f->controls, editor::AlignCodeCenter);
        QVERIFY(f->controls.alignMenu[2]->isChecked());
        QCOMPARE(f->text().selAlignment(), std::optional<int>(platform::AlignCenter));
    }

    void leftAfterCenterLeavesOnlyLeftChecked()
    {
        editor::setAlignment(f->controls, editor::AlignCodeCenter);
        // A checkable item toggles itself before its command runs.
        f->controls.alignMenu[0]->toggle();
        editor::setAlignment(f->controls, editor::AlignCodeLeft);
        QVERIFY(f->controls.alignMenu[0]->isChecked());
        QVERIFY(!f->controls.alignMenu[1]->isChecked());
        QVERIFY(!f->controls.alignMenu[2]->isChecked());
    }

    void clickingThePressedButtonKeepsItPressed()
    {
        QAction* left = f->window->action(QStringLiteral("LeftAlign"));
        QVERIFY(left->isChecked());
        left->toggle();
        editor::setAlignment(f->controls, editor::AlignCodeLeft);
        QVERIFY(left->isChecked());
    }

    void aSelectionOverSeveralParagraphsGetsOneAlignment()
    {
        f->select(3, 10);
        editor::setAlignment(f->controls, editor::AlignCodeRight);
        QCOMPARE(f->text().selAlignment(), std::optional<int>(platform::AlignRight));
        f->select(0, f->text().length());
        QCOMPARE(f->text().selAlignment(), std::optional<int>(platform::AlignRight));
    }

    void anUnknownCodeDoesNothing()
    {
        editor::setAlignment(f->controls, 3);
        QCOMPARE(f->text().selAlignment(), std::optional<int>(platform::AlignLeft));
        QVERIFY(f->window->action(QStringLiteral("LeftAlign"))->isChecked());
    }

private:
    std::unique_ptr<EditorFixture> f;
};

QTEST_MAIN(TestAlignment)
#include "tst_alignment.moc"
