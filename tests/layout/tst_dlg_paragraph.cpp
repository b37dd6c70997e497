// The paragraph dialog: indents of the selection shown in centimetres in the
// user's locale, written back in twips with the chosen alignment, the up/down
// steps with their equality stops, and the invalid-measurement message.
#include "layout/dlg_paragraph.h"
#include "layout/up_down_buttons.h"
#include "platform/document_editor.h"
#include "platform/scripted_prompter.h"
#include "platform/user_locale.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QToolButton>
#include <QtTest>

using namespace penmark;

namespace {

QString local(const char* number)
{
    return QString::fromLatin1(number).replace(QLatin1Char('.'), QLocale().decimalPoint());
}

} // namespace

class TestDlgParagraph : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::applyUserLocale(); }

    void init()
    {
        prompter = platform::ScriptedPrompter();
        box = std::make_unique<platform::DocumentEditor>();
        box->setText(QStringLiteral("първи\nвтори\nтрети"));
        box->selectAll();
    }
    void cleanup()
    {
        delete dialog.data();
        box.reset();
    }

    void opensWithTheSelectionsIndents_data()
    {
        QTest::addColumn<int>("twips");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1 cm") << 567 << local("1.0");
        QTest::newRow("850 twips") << 850 << local("1.5");
        QTest::newRow("none") << 0 << local("0.0");
        QTest::newRow("negative") << -567 << local("-1.0");
    }
    void opensWithTheSelectionsIndents()
    {
        QFETCH(int, twips);
        QFETCH(QString, shown);
        box->setSelIndent(twips);
        box->setSelRightIndent(twips);
        openDialog();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Параграф"));
        QCOMPARE(dialog->txtLeftIndent()->text(), shown);
        QCOMPARE(dialog->txtRightIndent()->text(), shown);
        QCOMPARE(dialog->txtHangingIndent()->text(), local("0.0"));
    }

    void mixedSelectionShowsZeroAndNoAlignment()
    {
        box->setSelStart(0);
        box->setSelIndent(567);
        box->setSelAlignment(platform::Alignment::Center);
        box->selectAll();
        openDialog();
        QCOMPARE(dialog->txtLeftIndent()->text(), local("0.0"));
        QCOMPARE(dialog->comAlign()->currentIndex(), -1);
        QCOMPARE(dialog->comAlign()->count(), 3);
        QCOMPARE(dialog->comAlign()->itemText(2), QStringLiteral("Център"));
    }

    void okWritesIndentsAndAlignmentAsOneStep()
    {
        box->setSelAlignment(platform::Alignment::Right);
        box->document().clearUndoRedoStacks();
        openDialog();
        QCOMPARE(dialog->comAlign()->currentIndex(), 1);
        dialog->txtLeftIndent()->setText(QStringLiteral("2"));
        dialog->txtRightIndent()->setText(local("0.5"));
        dialog->txtHangingIndent()->setText(local("-1"));
        dialog->comAlign()->setCurrentIndex(2);
        clickOk();
        QVERIFY(dialog.isNull());
        QCOMPARE(box->selIndent(), 1134);
        QCOMPARE(box->selRightIndent(), 284);
        QCOMPARE(box->selHangingIndent(), -567);
        QCOMPARE(box->selAlignment(), platform::Alignment::Center);
        box->document().undo();
        QCOMPARE(box->selIndent(), 0);
        QCOMPARE(box->selRightIndent(), 0);
        QCOMPARE(box->selHangingIndent(), 0);
        QCOMPARE(box->selAlignment(), platform::Alignment::Right);
        QVERIFY(!box->document().isUndoAvailable());
    }

    // "0.5" in the hanging box was once dropped without a word in a comma locale.
    void eitherDecimalSeparatorIsTaken_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("point") << "0.5";
        QTest::newRow("comma") << "0,5";
        QTest::newRow("negative with a point") << "-0.5";
    }
    void eitherDecimalSeparatorIsTaken()
    {
        QFETCH(QString, typed);
        openDialog();
        for (QLineEdit* field : {dialog->txtLeftIndent(), dialog->txtRightIndent(), dialog->txtHangingIndent()}) {
            field->selectAll();
            QTest::keyClicks(field, typed);
            QCOMPARE(field->text(), typed);
        }
        clickOk();
        QVERIFY(prompter.shown.isEmpty());
        const int twips = typed.startsWith(QLatin1Char('-')) ? -284 : 284;
        QCOMPARE(box->selIndent(), twips);
        QCOMPARE(box->selRightIndent(), twips);
        QCOMPARE(box->selHangingIndent(), twips);
    }

    void hangingThatIsNotANumberLeavesOnlyThatIndent()
    {
        box->setSelHangingIndent(283);
        openDialog();
        dialog->txtLeftIndent()->setText(QStringLiteral("1"));
        dialog->txtRightIndent()->setText(QStringLiteral("3"));
        dialog->txtHangingIndent()->setText(QStringLiteral("x"));
        clickOk();
        QVERIFY(dialog.isNull());
        QCOMPARE(box->selIndent(), 567);
        QCOMPARE(box->selRightIndent(), 1701);
        QCOMPARE(box->selHangingIndent(), 283);
    }

    void invalidLeftOrRightKeepsTheDialogOpen_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("focused");
        QTest::newRow("empty left") << QString() << QStringLiteral("1") << QStringLiteral("txtLeftIndent");
        QTest::newRow("left before right") << QStringLiteral("abc") << QStringLiteral("x") << QStringLiteral("txtLeftIndent");
        QTest::newRow("right") << QStringLiteral("1") << QStringLiteral("1cm") << QStringLiteral("txtRightIndent");
        QTest::newRow("infinite") << QStringLiteral("inf") << QStringLiteral("1") << QStringLiteral("txtLeftIndent");
    }
    void invalidLeftOrRightKeepsTheDialogOpen()
    {
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, focused);
        openDialog();
        QApplication::setActiveWindow(dialog);
        dialog->txtLeftIndent()->setText(left);
        dialog->txtRightIndent()->setText(right);
        clickOk();
        QVERIFY(!dialog.isNull());
        QVERIFY(dialog->isVisible());
        QCOMPARE(prompter.shown.size(), 1);
        QCOMPARE(prompter.shown[0].text, QStringLiteral("This is not a valid measurement."));
        QCOMPARE(prompter.shown[0].icon, platform::Icon::Exclamation);
        QCOMPARE(prompter.shown[0].buttons, platform::Buttons::Ok);
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        QCOMPARE(box->selIndent(), 0);
    }

    void hugeIndentsAreKeptWithinTheControlsRange()
    {
        openDialog();
        dialog->txtLeftIndent()->setText(QStringLiteral("1e300"));
        clickOk();
        QCOMPARE(box->selIndent(), 32767);
    }

    void stepsByATenthWithEqualityStops_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("expected");
        QTest::newRow("down from 1.5") << local("1.5") << false << local("1.4");
        QTest::newRow("up from 1.5 typed with a point") << QStringLiteral("1.5") << true << local("1.6");
        QTest::newRow("down from 0.1") << local("0.1") << false << QStringLiteral("0");
        QTest::newRow("down from 0 goes negative") << QStringLiteral("0") << false << local("-0.1");
        QTest::newRow("down stops at -99") << QStringLiteral("-99") << false << QStringLiteral("-99");
        QTest::newRow("down from -98.9 reaches -99") << local("-98.9") << false << QStringLiteral("-99");
        QTest::newRow("up from 98.9") << local("98.9") << true << QStringLiteral("99");
        QTest::newRow("up stops at 99") << QStringLiteral("99") << true << QStringLiteral("99");
        QTest::newRow("up past a stop goes on") << local("99.05") << true << local("99.15");
        QTest::newRow("not a number stays") << QStringLiteral("x") << true << QStringLiteral("x");
    }
    void stepsByATenthWithEqualityStops()
    {
        QFETCH(QString, start);
        QFETCH(bool, up);
        QFETCH(QString, expected);
        openDialog();
        const QList<std::pair<layout::UpDownButtons*, QLineEdit*>> pairs = {
            {dialog->udLeft(), dialog->txtLeftIndent()},
            {dialog->udRight(), dialog->txtRightIndent()},
            {dialog->udHanging(), dialog->txtHangingIndent()}};
        for (const auto& [steps, box] : pairs) {
            box->setText(start);
            QTest::mouseClick(up ? steps->upButton() : steps->downButton(), Qt::LeftButton);
            QCOMPARE(box->text(), expected);
        }
    }

    void cancelChangesNothing()
    {
        box->document().setModified(false);
        openDialog();
        dialog->txtLeftIndent()->setText(QStringLiteral("3"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
        QCOMPARE(box->selIndent(), 0);
        QVERIFY(!box->document().isModified());
    }

private:
    void openDialog()
    {
        dialog = new layout::DlgParagraph(*box, prompter);
        dialog->show();
    }
    void clickOk()
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    platform::ScriptedPrompter prompter;   // the session's, answering for the user
    std::unique_ptr<platform::DocumentEditor> box;
    QPointer<layout::DlgParagraph> dialog;
};

QTEST_MAIN(TestDlgParagraph)
#include "tst_dlg_paragraph.moc"
