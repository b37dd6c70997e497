// Centimetres to twips, a row a measure and a column a function: cmToTwips, which
// the window's margins go through, and pageSetupTwips, which the page setup's OK
// stores. They part where the float product rounds to a half at one decimal.
#pragma once

#include <QTest>

namespace penmark::tests {

inline void addCentimetreRoundingRows()
{
    QTest::addColumn<float>("cm");
    QTest::addColumn<int>("cmToTwips");
    QTest::addColumn<int>("pageSetupTwips");
    QTest::newRow("1.5 -> 850.5 -> 850") << 1.5f << 850 << 850;
    QTest::newRow("0.5 -> 283.5 -> 284") << 0.5f << 284 << 284;
    QTest::newRow("2.5 -> 1417.5 -> 1418") << 2.5f << 1418 << 1418;
    QTest::newRow("2 cm") << 2.0f << 1134 << 1134;
    QTest::newRow("1.23 -> 697.4 -> 697") << 1.23f << 697 << 697;
    QTest::newRow("0") << 0.0f << 0 << 0;
    QTest::newRow("57.7") << 57.7f << 32716 << 32716;
    QTest::newRow("0.49993 -> 283.46: 283, or 283.5 at one decimal -> 284") << 0.49993f << 283 << 284;
}

} // namespace penmark::tests
