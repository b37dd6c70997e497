// The room left between East Asian letters and the letters and digits of other
// scripts in the layout for paper: where it goes and how wide it is.
#include "rtf_text.h"

#include "platform/rtf/rtf_reader.h"
#include "platform/units.h"
#include "print/asian_spacing.h"

#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace penmark;

namespace {

// The text with '|' after each character spaced from the next, and that room in points.
QString markRoom(const QTextDocument& document, QList<double>& points)
{
    QString marked;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            const bool spaced = format.hasProperty(QTextFormat::FontLetterSpacing)
                                && format.fontLetterSpacingType() == QFont::AbsoluteSpacing;
            for (const char32_t c : it.fragment().text().toUcs4()) {
                marked += QString::fromUcs4(&c, 1);
                if (!spaced)
                    continue;
                marked += QLatin1Char('|');
                points.append(platform::units::twipsToPoints(platform::units::docToTwips(format.fontLetterSpacing())));
            }
        }
    }
    return marked;
}

} // namespace

class TestAsianSpacing : public QObject {
    Q_OBJECT

private slots:
    void roomBetweenScripts_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QList<double>>("points");
        QTest::newRow("Latin letters around a kanji") << QByteArray("\\fs20 xx漢xx") << "xx|漢|xx" << QList<double>{2, 2};
        QTest::newRow("digits, at each side's own size")
            << QByteArray("{\\fs20 第}{\\fs40 2}{\\fs20 版}") << "第|2|版" << QList<double>{2, 4};
        QTest::newRow("Cyrillic and Hangul") << QByteArray("\\fs24 жи한글") << "жи|한글" << QList<double>{2.4};
        QTest::newRow("spaces and punctuation get none")
            << QByteArray("\\fs24 x 漢 x, x「漢」x, x、x") << "x 漢 x, x「漢」x, x、x" << QList<double>{};
        QTest::newRow("the prolonged sound mark and full-width letters are East Asian")
            << QByteArray("\\fs24 バージョンＡ漢") << "バージョンＡ漢" << QList<double>{};
        QTest::newRow("an ideograph beyond the first plane") << QByteArray("\\fs24 a𠀋b") << "a|𠀋|b" << QList<double>{2.4, 2.4};
        QTest::newRow("added to the letter spacing of the character")
            << QByteArray("\\fs20\\expnd4\\expndtw20 x漢") << "x|漢|" << QList<double>{3, 1};
    }
    void roomBetweenScripts()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, marked);
        QFETCH(QList<double>, points);
        QTextDocument document;
        rtf::readRtfDocument(document, rtf_text::escaped("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Sans;}}\\pard " + body + "\\par}"));
        print::spaceAsianFromOtherLetters(document);
        QList<double> found;
        QCOMPARE(markRoom(document, found), marked);
        QCOMPARE(found.size(), points.size());
        for (qsizetype i = 0; i < found.size(); ++i)
            QVERIFY2(qAbs(found.at(i) - points.at(i)) < 0.01, qPrintable(QString::number(found.at(i))));
    }
};

QTEST_MAIN(TestAsianSpacing)
#include "tst_asian_spacing.moc"
