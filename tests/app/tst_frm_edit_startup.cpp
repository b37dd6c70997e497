// The main window right after start: its controls, default state and the layout
// that follows the paper, measured in twips through the screen's resolution.
// Also run with QT_SCALE_FACTOR=2 to check the same numbers at 200% scaling.
#include "app/application_setup.h"
#include "app/frm_edit.h"
#include "layout/page_settings.h"
#include "layout/ruler_strip.h"
#include "platform/font_substitutes.h"
#include "platform/printer.h"
#include "platform/rich_text_box.h"
#include "platform/units.h"

#include "isolated_settings.h"
#include "session_window.h"
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace penmark;

namespace {

// Pixel geometry back in twips, within the rounding of one pixel.
double twips(int pixels, const QWidget* widget)
{
    return platform::units::pixelsToTwips(pixels, platform::units::logicalDpiX(widget));
}

void compareTwips(int pixels, const QWidget* widget, double expected)
{
    const double onePixel = platform::units::pixelsToTwips(1, platform::units::logicalDpiX(widget));
    QVERIFY2(std::abs(twips(pixels, widget) - expected) <= onePixel,
             qPrintable(QStringLiteral("%1 twips, expected %2").arg(twips(pixels, widget)).arg(expected)));
}

} // namespace

class TestFrmEditStartup : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        penmark::test_settings::isolate();
        app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void init()
    {
        window.open();
    }
    void cleanup() { window.reset(); }

    void startsWithItsDefaultState()
    {
        QCOMPARE(window->windowTitle(), QStringLiteral("Penmark"));
        const QStringList sizes = {"8", "10", "12", "14", "16", "18", "20", "22", "24", "26", "28", "36", "48", "72"};
        QStringList listed;
        for (int i = 0; i < window->cFontSize()->count(); ++i)
            listed << window->cFontSize()->itemText(i);
        QCOMPARE(listed, sizes);
        QVERIFY(window->cFontName()->count() > 0);
        QCOMPARE(window->cFontName()->count(), window.session().printer().fonts().size());
        const layout::PageSettings& settings = window.session().pageSettings();
        for (int margin : {settings.marginTopTwips, settings.marginBottomTwips, settings.marginLeftTwips,
                           settings.marginRightTwips})
            QCOMPARE(margin, 850);
        QVERIFY(!window->image1()->isVisible());
        // The staging area for inserted files is a document, not a hidden widget.
        QVERIFY(!window->findChild<QWidget*>(QStringLiteral("TxtCopy")));
        QVERIFY(window->txtCopy()->text().isEmpty());
        QCOMPARE(window->cmdPrimer()->text(), QStringLiteral("Пример"));
    }

    void typingStartsInTimesNewRoman()
    {
        QCOMPARE(window->text()->selFontName().value(), QStringLiteral("Times New Roman"));
        QCOMPARE(window->text()->selFontSize().value(), 14.25);
        QCOMPARE(window->text()->selBold().value(), false);
        QCOMPARE(QFontInfo(window->text()->document()->defaultFont()).family(), QStringLiteral("Liberation Serif"));
    }

    void windowsFontNamesShowInTheirMetricTwins_data()
    {
        QTest::addColumn<QString>("documentFont");
        QTest::addColumn<QString>("shownIn");
        QTest::newRow("Times New Roman") << "Times New Roman" << "Liberation Serif";
        QTest::newRow("Times New Roman Cyr") << "Times New Roman Cyr" << "Liberation Serif";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans";
        QTest::newRow("Arial Cyr") << "Arial Cyr" << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New" << "Liberation Mono";
        QTest::newRow("Courier New Cyr") << "Courier New Cyr" << "Liberation Mono";
    }
    void windowsFontNamesShowInTheirMetricTwins()
    {
        QFETCH(QString, documentFont);
        QFETCH(QString, shownIn);
        QCOMPARE(platform::displayFamily(documentFont), shownIn);
    }

    void qtsOwnButtonsSpeakBulgarian()
    {
        QMessageBox box;
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отказ"));
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("Добре"));
    }

    void runningTheStartUpAgainListsEachEntryOnce()
    {
        const int fonts = window->cFontName()->count();
        window->formLoad();
        window->formLoad();
        QCOMPARE(window->cFontName()->count(), fonts);
        QCOMPARE(window->cFontSize()->count(), 14);
    }

    // Each button is its command's action, carries the toolbar's key as its name, and
    // shows its tooltip and the theme's picture.
    void toolbarsCarryTheirKeysAndTooltips()
    {
        int buttons = 0;
        for (const app::CommandRow& row : app::CommandTable::commands()) {
            if (!*row.toolKey)
                continue;
            const QString key = QString::fromLatin1(row.toolKey);
            auto* button = window->findChild<QToolButton*>(key);
            QVERIFY2(button, row.toolKey);
            QCOMPARE(button->defaultAction(), window->action(row.command));
            QCOMPARE(button->toolTip(), app::toolTipOf(row));
            QVERIFY2(!button->icon().isNull(), "toolbar icons come from the icon theme");
            ++buttons;
        }
        QCOMPARE(buttons, 17);   // the keys of the three toolbars
    }

    // The page setup button once showed the theme's pale symbolic picture and looked
    // disabled beside the others: every enabled button's picture carries dark ink.
    void toolbarIconsReadAsActive()
    {
        for (QToolBar* bar : {window->fileTools(), window->editTools(), window->formatTools()}) {
            for (QAction* button : bar->actions()) {
                if (button->icon().isNull())
                    continue;
                const QImage picture = button->icon().pixmap(QSize(22, 22), QIcon::Normal).toImage();
                double ink = 0;
                int inked = 0;
                for (int y = 0; y < picture.height(); ++y) {
                    for (int x = 0; x < picture.width(); ++x) {
                        const QColor pixel = picture.pixelColor(x, y);
                        if (pixel.alpha() > 128) {
                            ink += pixel.lightness();
                            ++inked;
                        }
                    }
                }
                QVERIFY2(inked > 0, qPrintable(button->objectName()));
                const double lightness = ink / inked;
                QVERIFY2(lightness < 150, qPrintable(QStringLiteral("%1: %2").arg(button->objectName()).arg(lightness)));
            }
        }
    }

    void formatButtonsStandInOrderAfterThePlaceholder()
    {
        const QList<QAction*> buttons = window->formatTools()->actions();
        const int bold = buttons.indexOf(window->action(app::Command::Bold));
        QVERIFY(bold >= 1);
        QList<QAction*> expected;
        for (const app::Command command : {app::Command::Bold, app::Command::Italic, app::Command::Underline,
                                           app::Command::AlignLeft, app::Command::AlignCenter, app::Command::AlignRight})
            expected << window->action(command);
        QCOMPARE(buttons.mid(bold, 6), expected);
        QVERIFY(window->action(app::Command::AlignLeft)->isChecked());
        // "Bullets and &Numbering" opens its dialog (a change beyond the menus as first designed).
        QVERIFY(window->action(app::Command::BulletsNumbering) && window->action(app::Command::BulletsNumbering)->isEnabled());
    }

    void layoutFollowsA4PortraitWithDefaultMargins()
    {
        showAndActivate();
        QCOMPARE(window.session().pageSettings().orientation, platform::Orientation::Portrait);
        QCOMPARE(window.session().printer().width(), 11906);
        compareTwips(window->text()->x(), window.get(), 850);
        compareTwips(window->text()->width(), window.get(), 10486);
        compareTwips(window->width(), window.get(), 12306);
        compareTwips(window->hRuler()->width(), window.get(), 12586);
        compareTwips(window->dRuler()->x(), window.get(), 830);
        compareTwips(window->dRuler()->width(), window.get(), 10486);
    }

    void rulerNumbersLandWhereTheScaleSays()
    {
        showAndActivate();
        const auto& marks = window->hRuler()->marks();
        QVERIFY(!marks.empty());
        QCOMPARE(marks.at(7).labelX, 527.0);
        // The painted strip shows a black tick at the first centimetre (567 twips).
        const QImage image = window->hRuler()->grab().toImage();
        const double dpr = image.devicePixelRatio();
        const int x = int(std::round(platform::units::twipsToPixels(567, platform::units::logicalDpiX(window.get())) * dpr));
        const int y = image.height() - 2;
        bool ink = false;
        for (int dx = -1; dx <= 1; ++dx)
            ink = ink || qGray(image.pixel(qBound(0, x + dx, image.width() - 1), y)) < 80;
        QVERIFY2(ink, "a tick at 1 cm on the page strip");
    }

    void landscapeWidensTheColumn()
    {
        window.session().pageSettings().orientation = platform::Orientation::Landscape;
        showAndActivate();
        QCOMPARE(window.session().printer().orientation(), platform::Orientation::Landscape);
        compareTwips(window->text()->width(), window.get(), window.session().printer().width() - 1700 + 280);
    }

    void layingOutNeverChangesTheDocument()
    {
        showAndActivate();
        platform::RichTextBox* text = window->text();
        text->setText(QStringLiteral("Здравей, свят"));
        text->document()->setModified(false);
        text->setSelStart(0);
        text->setSelLength(7);
        window->cFontSize()->setEditText(QStringLiteral("28"));
        window->drawMeAgain();
        window->resize(window->width(), window->height() + 40);
        QCoreApplication::processEvents();
        QCOMPARE(text->selFontSize().value(), 14.25);
        QVERIFY(!text->document()->isModified());
    }

    void resizeMovesTheFocusIntoTheText()
    {
        showAndActivate();
        window->cFontSize()->setFocus();
        window->resize(window->width(), window->height() + 50);
        QCoreApplication::processEvents();
        QTRY_VERIFY(window->text()->hasFocus());
    }

private:
    void showAndActivate()
    {
        window->resize(800, 600);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->drawMeAgain();
    }

    SessionWindow window;
};

QTEST_MAIN(TestFrmEditStartup)
#include "tst_frm_edit_startup.moc"
