// The page setup dialog: what it shows, the margins OK stores and the ones it refuses,
// the steps, the orientation and the printer's own setup.
#include "layout/dlg_page_setup.h"
#include "layout/page_settings.h"
#include "layout/up_down_buttons.h"
#include "platform/printer.h"
#include "platform/scripted_prompter.h"
#include "../search/dialog_driver.h"
#include "centimetre_rounding_rows.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

using namespace penmark;

class TestDlgPageSetup : public QObject {
    Q_OBJECT

    int redraws = 0;
    // The session's pieces the dialog works on; init() starts them afresh.
    platform::Printer printer;
    layout::PageSettings settings;
    platform::ScriptedPrompter prompter;

    // A dialog on the stack: its close must not delete it.
    std::unique_ptr<layout::DlgPageSetup> open()
    {
        auto dialog =
            std::make_unique<layout::DlgPageSetup>(settings, printer, prompter, nullptr, [this] { ++redraws; });
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        dialog->show();
        return dialog;
    }

    void fill(layout::DlgPageSetup& dialog, const QStringList& texts)
    {
        for (int i = 0; i < 4; ++i)
            dialog.box(i)->setText(texts.at(i));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Bulgarian, QLocale::Bulgaria)); }

    void init()
    {
        settings = layout::PageSettings();
        prompter = platform::ScriptedPrompter();
        printer.setOrientation(platform::Orientation::Portrait);
        printer.setPaperSize(QPageSize(QPageSize::A4));
        redraws = 0;
    }

    void opensWithTheSettingsInTheUsersLocale()
    {
        auto dialog = open();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(dialog->box(i)->text(), QStringLiteral("1,5"));
        QVERIFY(dialog->portrait()->isChecked());
        QCOMPARE(settings.orientation, platform::Orientation::Portrait);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Параметри на странницата"));

        printer.setOrientation(platform::Orientation::Landscape);
        auto turned = open();
        QVERIFY(turned->landscape()->isChecked());
        QCOMPARE(settings.orientation, platform::Orientation::Landscape);
    }

    void storedTwips_data() { tests::addCentimetreRoundingRows(); }
    void storedTwips()
    {
        QFETCH(float, cm);
        QFETCH(int, pageSetupTwips);
        QCOMPARE(int(layout::pageSetupTwips(cm)), pageSetupTwips);
    }

    void okStoresTheMarginsAndRedraws()
    {
        auto dialog = open();
        fill(*dialog, {QStringLiteral("1,23"), QStringLiteral("2,5"), QStringLiteral("2"), QStringLiteral("0,5")});
        dialog->landscape()->click();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        const layout::PageSettings& s = settings;
        QCOMPARE(s.marginTopCm, 1.23f);
        QCOMPARE(s.marginTopTwips, 697);
        QCOMPARE(s.marginBottomTwips, 1418);
        QCOMPARE(s.marginLeftTwips, 1134);
        QCOMPARE(s.marginRightTwips, 284);
        QCOMPARE(s.orientation, platform::Orientation::Landscape);
        QCOMPARE(redraws, 1);
        QVERIFY(!dialog->isVisible());

        printer.setOrientation(platform::Orientation::Landscape);
        auto again = open();
        QCOMPARE(again->box(0)->text(), QStringLiteral("1,2"));
    }

    // "2.5" was refused with "Невалидна мярка." where the locale writes "2,5".
    void eitherDecimalSeparatorIsTaken_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("point") << "2.5";
        QTest::newRow("comma") << "2,5";
        QTest::newRow("blanks around") << " 2.5 ";
    }
    void eitherDecimalSeparatorIsTaken()
    {
        QFETCH(QString, typed);
        auto dialog = open();
        for (int i = 0; i < 4; ++i) {
            dialog->box(i)->selectAll();
            QTest::keyClicks(dialog->box(i), typed);
        }
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(prompter.shown.isEmpty());
        const layout::PageSettings& s = settings;
        for (int twips : {s.marginTopTwips, s.marginBottomTwips, s.marginLeftTwips, s.marginRightTwips})
            QCOMPARE(twips, 1418);
        QCOMPARE(s.marginTopCm, 2.5f);
    }

    void badMeasuresAreRefused_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("focus");
        const QString ok = QStringLiteral("1,5");
        QTest::newRow("empty top") << QStringList{QString(), ok, ok, ok} << false << 0;
        QTest::newRow("letters at the bottom") << QStringList{ok, QStringLiteral("abc"), QStringLiteral("x"), ok} << false << 1;
        QTest::newRow("negative left") << QStringList{ok, ok, QStringLiteral("-1"), ok} << false << 2;
        QTest::newRow("two separators") << QStringList{ok, QStringLiteral("1,2.5"), ok, ok} << false << 1;
        QTest::newRow("too big to store") << QStringList{ok, ok, ok, QStringLiteral("57,8")} << false << 3;
        QTest::newRow("top and bottom fill the paper") << QStringList{QStringLiteral("15"), QStringLiteral("14,7"), ok, ok} << false << 0;
        QTest::newRow("left and right fill the paper") << QStringList{ok, ok, QStringLiteral("11"), QStringLiteral("11")} << false << 2;
        QTest::newRow("fits upright, not turned") << QStringList{QStringLiteral("11"), QStringLiteral("11"), ok, ok} << true << 0;
    }
    void badMeasuresAreRefused()
    {
        QFETCH(QStringList, texts);
        QFETCH(bool, landscape);
        QFETCH(int, focus);
        auto dialog = open();
        fill(*dialog, texts);
        (landscape ? dialog->landscape() : dialog->portrait())->click();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Невалидна мярка.")});
        QCOMPARE(prompter.shown.first().icon, platform::Icon::Exclamation);
        QCOMPARE(dialog->focusWidget(), dialog->box(focus));
        QVERIFY(dialog->isVisible());
        QCOMPARE(redraws, 0);
        QCOMPARE(settings.marginTopTwips, 850);
        QCOMPARE(settings.marginLeftTwips, 850);
    }

    void zeroAndNearlyFullMarginsPass()
    {
        auto dialog = open();
        fill(*dialog, {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("10")});
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        QVERIFY(prompter.shown.isEmpty());
        QCOMPARE(settings.marginTopTwips, 0);
        QCOMPARE(settings.marginLeftTwips, 5670);
    }

    void steps_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QString>("after");
        QTest::newRow("down from 1,5") << QStringLiteral("1,5") << false << QStringLiteral("1,4");
        QTest::newRow("down from 0,1") << QStringLiteral("0,1") << false << QStringLiteral("0");
        QTest::newRow("down at 0") << QStringLiteral("0") << false << QStringLiteral("0");
        QTest::newRow("up from 1,5") << QStringLiteral("1,5") << true << QStringLiteral("1,6");
        QTest::newRow("up at 99") << QStringLiteral("99") << true << QStringLiteral("99");
    }
    void steps()
    {
        QFETCH(QString, before);
        QFETCH(bool, up);
        QFETCH(QString, after);
        auto dialog = open();
        for (int i = 0; i < 4; ++i) {
            dialog->box(i)->setText(before);
            layout::UpDownButtons* steps = dialog->steps(i);
            (up ? steps->upButton() : steps->downButton())->click();
            QCOMPARE(dialog->box(i)->text(), after);
        }
    }

    void orientationIsStoredAtOnceEvenOnCancel()
    {
        auto dialog = open();
        dialog->landscape()->click();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        QCOMPARE(settings.orientation, platform::Orientation::Landscape);
        QCOMPARE(settings.marginTopTwips, 850);
        QCOMPARE(redraws, 0);
    }

    // "Принтер" showed Qt's page setup, with margins of its own that nothing used, and
    // no way to choose the printer. Now: the installed printers, their paper, the orientation.
    void thePrinterButtonChoosesPrinterAndPaper_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("OK") << true;
        QTest::newRow("Отказ") << false;
    }
    void thePrinterButtonChoosesPrinterAndPaper()
    {
        QFETCH(bool, confirmed);
        auto dialog = open();
        const QPageSize a5(QPageSize::A5);
        const int a4Width = printer.width();
        auto run = testing::whenDialogOpens([&](QDialog* setup) {
            QCOMPARE(setup->objectName(), QStringLiteral("DlgPrinterSetup"));
            auto* printers = setup->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
            const QStringList installed = QPrinterInfo::availablePrinterNames();
            if (installed.isEmpty()) {
                QCOMPARE(printers->count(), 1);
                QVERIFY(!printers->isEnabled());
            } else {
                QStringList listed;
                for (int i = 0; i < printers->count(); ++i)
                    listed << printers->itemText(i);
                listed.sort();
                QStringList expected = installed;
                expected.sort();
                QCOMPARE(listed, expected);
            }
            QVERIFY2(setup->findChildren<QLineEdit*>().isEmpty(), "no margins to type");
            QVERIFY(setup->findChildren<QAbstractSpinBox*>().isEmpty());
            auto* papers = setup->findChild<QComboBox*>(QStringLiteral("cboPaper"));
            QCOMPARE(papers->currentText(), QPageSize(QPageSize::A4).name());
            const int index = papers->findText(a5.name());
            QVERIFY(index >= 0);
            papers->setFocus();
            papers->setCurrentIndex(index);
            auto* landscape = setup->findChild<QRadioButton*>(QStringLiteral("optLandscape"));
            QTest::mouseClick(landscape, Qt::LeftButton, {}, QPoint(6, landscape->height() / 2));   // on its circle
            QVERIFY(landscape->isChecked());
            QTest::mouseClick(setup->findChild<QPushButton*>(confirmed ? "cmdOK" : "cmdCancel"), Qt::LeftButton);
        });
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdPrinter")), Qt::LeftButton);
        QVERIFY(run->opened && !run->leftOpen);
        if (confirmed) {
            QVERIFY(printer.paperSize().isEquivalentTo(a5));
            QCOMPARE(printer.orientation(), platform::Orientation::Landscape);
            QCOMPARE(printer.width(), 11906);   // A5 turned: 210 mm across
        } else {
            QCOMPARE(printer.width(), a4Width);
            QCOMPARE(printer.orientation(), platform::Orientation::Portrait);
        }
        // The page's own orientation and margins are the page setup's, untouched.
        QCOMPARE(settings.orientation, platform::Orientation::Portrait);
        QVERIFY(dialog->portrait()->isChecked());
        QCOMPARE(dialog->box(0)->text(), QStringLiteral("1,5"));
    }

    void printerSetupTurnsOnlyThePrinter()
    {
        auto dialog = open();
        std::optional<platform::Orientation> askedWith;
        dialog->showPrinterSetup = [&](QWidget*, platform::Orientation orientation) {
            askedWith = orientation;
            return std::optional(platform::Orientation::Landscape);
        };
        dialog->findChild<QPushButton*>(QStringLiteral("cmdPrinter"))->click();
        QCOMPARE(askedWith, platform::Orientation::Portrait);
        QCOMPARE(printer.orientation(), platform::Orientation::Landscape);
        QCOMPARE(settings.orientation, platform::Orientation::Portrait);
        QVERIFY(dialog->portrait()->isChecked());

        printer.setOrientation(platform::Orientation::Portrait);
        dialog->showPrinterSetup = [](QWidget*, platform::Orientation) -> std::optional<platform::Orientation> {
            return std::nullopt;
        };
        dialog->findChild<QPushButton*>(QStringLiteral("cmdPrinter"))->click();
        QCOMPARE(printer.orientation(), platform::Orientation::Portrait);
    }
};

QTEST_MAIN(TestDlgPageSetup)
#include "tst_dlg_page_setup.moc"
