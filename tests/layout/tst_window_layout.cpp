// The main window's geometry and ruler scale, in twips, for known papers.
#include "layout/page_settings.h"
#include "layout/window_layout.h"
#include "centimetre_rounding_rows.h"

#include <QtTest>

using namespace penmark::layout;

class TestWindowLayout : public QObject {
    Q_OBJECT
private slots:
    void startMarginsRoundHalfToEven()
    {
        PageSettings settings;
        settings.resetMargins();
        QCOMPARE(settings.marginLeftTwips, 850);
        QCOMPARE(settings.marginTopTwips, 850);
        QCOMPARE(settings.marginLeftCm, 1.5f);
        QCOMPARE(settings.orientation, penmark::platform::Orientation::Unset);
    }

    void cmToTwips_data() { penmark::tests::addCentimetreRoundingRows(); }
    void cmToTwips()
    {
        QFETCH(float, cm);
        QFETCH(int, cmToTwips);
        QCOMPARE(int(penmark::layout::cmToTwips(cm)), cmToTwips);
    }

    void a4PortraitWithDefaultMargins()
    {
        PageSettings settings;
        const WindowLayout l = computeWindowLayout(11906, settings);
        QCOMPARE(l.textLeft, 850);
        QCOMPARE(l.textWidth, 10486);
        QCOMPARE(l.windowWidth, 12306);
        QCOMPARE(l.rulerContWidth, 12306);
        QCOMPARE(l.textRulerLeft, 830);
        QCOMPARE(l.textRulerWidth, 10486);
        QCOMPARE(l.pageRulerLeft, 0);
        QCOMPARE(l.pageRulerWidth, 12586);
    }

    void landscapeWidensEverythingByTheDifferenceOfTheSides()
    {
        PageSettings settings;
        const WindowLayout portrait = computeWindowLayout(11906, settings);
        const WindowLayout landscape = computeWindowLayout(16838, settings);
        const int difference = 16838 - 11906;
        QCOMPARE(landscape.textWidth - portrait.textWidth, difference);
        QCOMPARE(landscape.windowWidth - portrait.windowWidth, difference);
        QCOMPARE(landscape.textRulerWidth - portrait.textRulerWidth, difference);
        QCOMPARE(landscape.pageRulerWidth - portrait.pageRulerWidth, difference);
    }

    void twoCentimetreMarginsNarrowTheColumn()
    {
        PageSettings settings;
        settings.setMarginsCm(1.5f, 1.5f, 2.0f, 2.0f);
        QCOMPARE(computeWindowLayout(11906, settings).textWidth, 11906 - 2268 + 280);
    }

    void scaleOnAThousandTwipStrip()
    {
        const std::vector<RulerMark> marks = rulerScale(8, 1000, 240);
        // Two whole centimetre groups: the second is drawn in full past the edge, no third begins.
        QCOMPARE(int(marks.size()), 16);
        QCOMPARE(marks.front().x, 70.875);
        const RulerMark& one = marks.at(7);
        QVERIFY(one.hasLabel);
        QCOMPARE(one.label, QStringLiteral(" 1"));
        QCOMPARE(one.labelX, 527.0);
        const RulerMark& two = marks.at(15);
        QCOMPARE(two.x, 1134.0);
        QCOMPARE(two.labelX, 1094.0);
        QCOMPARE(two.label, QStringLiteral(" 2"));
    }

    void tickHeights()
    {
        const std::vector<RulerMark> marks = rulerScale(8, 600, 240);
        QCOMPARE(marks.at(3).yTop, 120.0);   // the half centimetre: half the height
        QCOMPARE(marks.at(0).yTop, 180.0);   // others: a quarter
        QCOMPARE(marks.at(7).yTop, 180.0);   // the whole centimetre tick is short too
        for (const RulerMark& mark : marks)
            QCOMPARE(mark.yBottom, 240.0);
        QCOMPARE(int(std::count_if(marks.begin(), marks.end(), [](const RulerMark& m) { return m.hasLabel; })), 1);
    }

    void numbersFromTenStandEightyTwipsLeft()
    {
        const std::vector<RulerMark> marks = rulerScale(8, 11 * 567, 240);
        std::vector<RulerMark> labels;
        std::copy_if(marks.begin(), marks.end(), std::back_inserter(labels), [](const RulerMark& m) { return m.hasLabel; });
        QCOMPARE(int(labels.size()), 11);
        QCOMPARE(labels.at(8).label, QStringLiteral(" 9"));
        QCOMPARE(labels.at(8).x - labels.at(8).labelX, 40.0);
        QCOMPARE(labels.at(9).label, QStringLiteral(" 10"));
        QCOMPARE(labels.at(9).x - labels.at(9).labelX, 80.0);
        QCOMPARE(labels.at(9).x, 5670.0);
    }
};

QTEST_APPLESS_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
