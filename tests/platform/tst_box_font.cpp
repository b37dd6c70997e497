// The box fonts that stand in for missing glyphs, read back by FreeType through
// Qt: each character its own glyph, measured as the font it stands in for.
#include "platform/box_font.h"

#include <QFontDatabase>
#include <QRawFont>
#include <QTest>

using namespace penmark;
using platform::BoxFontMetrics;

Q_DECLARE_METATYPE(penmark::platform::BoxFontMetrics)

namespace {

// Kana, an ideograph, a Hangul syllable and an emoji beyond the first plane, in order.
const QList<char32_t> Characters = {0x3042, 0x3043, 0x6F22, 0xAC00, 0x1F60A};

} // namespace

class TestBoxFont : public QObject {
    Q_OBJECT

private slots:
    void measuresAsTheFontItStandsIn_data()
    {
        QTest::addColumn<BoxFontMetrics>("metrics");
        QTest::newRow("DejaVu Sans's missing glyph") << BoxFontMetrics{2048, 1229, 1901, 483, 0};
        QTest::newRow("a font of 1000 units with a line gap") << BoxFontMetrics{1000, 500, 880, 120, 90};
        QTest::newRow("a narrow box") << BoxFontMetrics{2048, 300, 1600, 400, 0};
    }
    void measuresAsTheFontItStandsIn()
    {
        QFETCH(BoxFontMetrics, metrics);
        const QRawFont font(platform::makeBoxFont(QStringLiteral("Test Boxes"), Characters, metrics), metrics.unitsPerEm);
        QVERIFY(font.isValid());
        QCOMPARE(font.familyName(), QStringLiteral("Test Boxes"));
        QCOMPARE(qRound(font.unitsPerEm()), metrics.unitsPerEm);
        QCOMPARE(qRound(font.ascent()), metrics.ascent);
        QCOMPARE(qRound(font.descent()), metrics.descent);
        QCOMPARE(qRound(font.leading()), metrics.lineGap);
        QList<quint32> glyphs;
        for (const char32_t c : Characters) {
            QVERIFY(font.supportsCharacter(c));
            const QList<quint32> glyph = font.glyphIndexesForString(QString::fromUcs4(&c, 1));
            QCOMPARE(glyph.size(), 1);
            const QList<QPointF> advance = font.advancesForGlyphIndexes(glyph, QRawFont::UseDesignMetrics);
            QCOMPARE(qRound(advance.first().x()), metrics.advance);
            QVERIFY(!font.pathForGlyph(glyph.first()).isEmpty());
            glyphs += glyph;
        }
        // A glyph a character: that is what lets a PDF map each box back to its text.
        QCOMPARE(QSet<quint32>(glyphs.begin(), glyphs.end()).size(), Characters.size());
        QVERIFY(!font.supportsCharacter(U'A'));
        QVERIFY(!font.supportsCharacter(char32_t(0x3044)));
    }

    // More characters than glyph numbers go: the font keeps the first ones, and stays a font.
    void holdsAsManyAsAFontCan()
    {
        QList<char32_t> many;
        for (char32_t c = 0x20000; c < 0x20000 + char32_t(platform::MaxBoxCharacters) + 100; ++c)
            many.append(c);
        const QRawFont font(platform::makeBoxFont(QStringLiteral("Many Boxes"), many, BoxFontMetrics()), 2048);
        QVERIFY(font.isValid());
        QVERIFY(font.supportsCharacter(many.first()));
        QVERIFY(font.supportsCharacter(many.at(platform::MaxBoxCharacters - 1)));
        QVERIFY(!font.supportsCharacter(many.last()));
        QVERIFY(QRawFont(platform::makeBoxFont(QStringLiteral("No Boxes"), {}, BoxFontMetrics()), 2048).isValid());
    }

    void installsAsAFamily()
    {
        const int id = QFontDatabase::addApplicationFontFromData(
            platform::makeBoxFont(QStringLiteral("Installed Boxes"), Characters, BoxFontMetrics()));
        QVERIFY(id >= 0);
        QCOMPARE(QFontDatabase::applicationFontFamilies(id), QStringList{QStringLiteral("Installed Boxes")});
        QVERIFY(QFontDatabase::removeApplicationFont(id));
    }
};

QTEST_MAIN(TestBoxFont)
#include "tst_box_font.moc"
