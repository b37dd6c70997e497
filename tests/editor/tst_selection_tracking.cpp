// The font boxes and the style and alignment buttons follow the selection on
// mouse-up and focus gain, and only then.
#include "editor/selection_tracking.h"
#include "editor_fixture.h"

#include <QAction>
#include <QComboBox>

using namespace penmark;

class TestSelectionTracking : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init()
    {
        f = std::make_unique<EditorFixture>();
        f->text().setText(QStringLiteral("plain bold mixed"));
        f->select(6, 4);
        f->text().setSelBold(true);
        f->select(11, 2);
        f->text().setSelFontSize(20);
        f->select(0, 0);
    }
    void cleanup() { f.reset(); }

    void aClickShowsTheSizeAsAWholeNumber()
    {
        f->select(1, 0);
        QTest::mouseClick(f->text().viewport(), Qt::LeftButton, {}, f->text().cursorRect().center());
        QCOMPARE(f->text().selFontSize(), std::optional<double>(14.25));
        QCOMPARE(f->controls.fontSize->currentText(), QStringLiteral("14"));
        QCOMPARE(f->controls.fontName->currentText(), QStringLiteral("Times New Roman"));
    }

    void mixedValuesLeaveBoxesAndButtons_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("bold");
        QTest::newRow("all bold") << 6 << 4 << "14" << true;
        QTest::newRow("partly bold") << 4 << 4 << "14" << false;
        QTest::newRow("two sizes") << 9 << 4 << "previous" << false;
    }
    void mixedValuesLeaveBoxesAndButtons()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, size);
        QFETCH(bool, bold);
        f->controls.fontSize->setEditText(QStringLiteral("previous"));
        f->select(start, length);
        emit f->text().mouseUp(Qt::LeftButton, {}, {});
        QCOMPARE(f->controls.fontSize->currentText(), size);
        QCOMPARE(f->controls.bold->isChecked(), bold);
    }

    void alignmentButtonsFollowAUniformSelection_data()
    {
        QTest::addColumn<platform::Alignment>("alignment");
        QTest::addColumn<int>("pressed");
        QTest::newRow("left") << platform::Alignment::Left << int(app::Command::AlignLeft);
        QTest::newRow("right") << platform::Alignment::Right << int(app::Command::AlignRight);
        QTest::newRow("center") << platform::Alignment::Center << int(app::Command::AlignCenter);
    }
    void alignmentButtonsFollowAUniformSelection()
    {
        QFETCH(platform::Alignment, alignment);
        QFETCH(int, pressed);
        f->text().setSelAlignment(alignment);
        emit f->text().mouseUp(Qt::RightButton, Qt::ShiftModifier, {});
        for (const app::Command button : {app::Command::AlignLeft, app::Command::AlignCenter, app::Command::AlignRight})
            QCOMPARE(f->window->action(button)->isChecked(), int(button) == pressed);
    }

    void mixedAlignmentLeavesTheButtons()
    {
        f->text().setText(QStringLiteral("one\ntwo"));
        f->select(0, 0);
        f->text().setSelAlignment(platform::Alignment::Center);
        f->window->action(app::Command::AlignRight)->setChecked(true);
        f->window->action(app::Command::AlignLeft)->setChecked(false);
        f->select(0, 6);
        emit f->text().mouseUp(Qt::LeftButton, {}, {});
        QVERIFY(f->window->action(app::Command::AlignRight)->isChecked());
        QVERIFY(!f->window->action(app::Command::AlignLeft)->isChecked());
        QVERIFY(!f->window->action(app::Command::AlignCenter)->isChecked());
    }

    void keyboardMovesChangeNothing()
    {
        f->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f->window.get()));
        f->text().setFocus();
        f->select(3, 0);
        emit f->text().mouseUp(Qt::LeftButton, {}, {});
        QCOMPARE(f->controls.fontSize->currentText(), QStringLiteral("14"));
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(&f->text(), Qt::Key_Right);
        QCOMPARE(f->text().selFontSize(), std::optional<double>(20));
        QTest::keyClicks(&f->text(), QStringLiteral("typed"));
        QCOMPARE(f->controls.fontSize->currentText(), QStringLiteral("14"));
        QVERIFY(!f->controls.bold->isChecked());
    }

    void focusUpdatesTheBoxesButNotTheButtons()
    {
        f->select(7, 0);
        f->controls.bold->setChecked(false);
        f->controls.fontSize->setEditText(QStringLiteral("9"));
        editor::updateOnFocus(f->controls);
        QCOMPARE(f->controls.fontSize->currentText(), QStringLiteral("14"));
        QVERIFY(!f->controls.bold->isChecked());
    }

    void aValueJustAppliedSurvivesOneFocusGain()
    {
        f->controls.fontSize->setEditText(QStringLiteral("9,5"));
        f->controls.fontBoxChanged = true;
        editor::updateOnFocus(f->controls);
        QCOMPARE(f->controls.fontSize->currentText(), QStringLiteral("9,5"));
        QVERIFY(!f->controls.fontBoxChanged);
        editor::updateOnFocus(f->controls);
        QCOMPARE(f->controls.fontSize->currentText(), QStringLiteral("14"));
    }

    void trackingNeverEditsTheDocument()
    {
        f->text().document()->setModified(false);
        f->select(0, 16);
        emit f->text().mouseUp(Qt::LeftButton, {}, {});
        editor::updateOnFocus(f->controls);
        f->select(3, 0);
        emit f->text().mouseUp(Qt::LeftButton, {}, {});
        QVERIFY(!f->text().document()->isModified());
        QVERIFY(!f->controls.fontBoxChanged);
    }

private:
    std::unique_ptr<EditorFixture> f;
};

QTEST_MAIN(TestSelectionTracking)
#include "tst_selection_tracking.moc"
