// The font families the font lists show, from the real font database of this machine.
#include "platform/box_font.h"
#include "platform/font_families.h"
#include "platform/font_substitutes.h"
#include "platform/printer.h"

#include <QFontDatabase>
#include <QSet>
#include <QtTest>

using namespace penmark;

class TestFontFamilies : public QObject {
    Q_OBJECT
private slots:
    // Regression: a family from two foundries stood twice in the lists, as
    // "C059 [UKWN]" and "C059 [urw]", and neither is a name a document uses.
    void eachFamilyOnceWithoutItsFoundry()
    {
        const QStringList families = platform::fontFamilies();
        QVERIFY(!families.isEmpty());
        QCOMPARE(QSet<QString>(families.begin(), families.end()).size(), families.size());
        for (const QString& family : families)
            QVERIFY2(!family.contains(QLatin1Char('[')), qPrintable(family));
        // Every family of the database is there, a tagged one under its bare name,
        // which finds it and is what a font of that name is shown in.
        for (const QString& listed : QFontDatabase::families()) {
            if (families.contains(listed) || platform::isBoxFontFamily(listed))
                continue;
            const QString bare = listed.left(listed.indexOf(QStringLiteral(" [")));
            QVERIFY2(listed.endsWith(QLatin1Char(']')) && families.contains(bare), qPrintable(listed));
            QCOMPARE(platform::displayFamily(bare), bare);
        }
    }

    // The boxes a PDF gets for characters no font has are installed for the program
    // alone: the font lists leave them out.
    void boxFontsAreNoChoice()
    {
        const QString family = platform::newBoxFontFamily();
        const int id = QFontDatabase::addApplicationFontFromData(
            platform::makeBoxFont(family, {0x6F22}, platform::BoxFontMetrics()));
        QVERIFY(QFontDatabase::families().contains(family));
        QVERIFY(!platform::fontFamilies().contains(family));
        QFontDatabase::removeApplicationFont(id);
    }

    void thePrinterListsTheSameFonts()
    {
        const platform::Printer printer;
        QCOMPARE(printer.fonts(), platform::fontFamilies());
    }
};

QTEST_MAIN(TestFontFamilies)
#include "tst_font_families.moc"
