// Right-to-left paragraphs, as Word writes Hebrew: their direction, the side they
// are aligned to and their indents, read, written back, and put on paper.
#include "document_probe.h"
#include "print/pdf_probe.h"
#include "test_files.h"

#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/units.h"
#include "layout/page_settings.h"
#include "print/page_geometry.h"
#include "print/paginator.h"
#include "print/pdf_export.h"

#include <QTemporaryDir>
#include <QTest>

using namespace penmark;
using platform::units::twipsToDoc;

namespace {

QByteArray wordFile()
{
    return test_files::readFile(QStringLiteral(PENMARK_TEST_DATA "/rtf/word-right-to-left.rtf"));
}

// Which side of the page a paragraph's lines keep to, whatever the direction.
enum class Side { Left, Right, Centre, Both };

Side sideOf(const QTextBlockFormat& format)
{
    const Qt::Alignment align = format.alignment();
    if (align & Qt::AlignJustify)
        return Side::Both;
    if (align & Qt::AlignHCenter)
        return Side::Centre;
    // Without AlignAbsolute, Qt turns left and right round in a right-to-left paragraph.
    const bool turned = format.layoutDirection() == Qt::RightToLeft && !(align & Qt::AlignAbsolute);
    return bool(align & Qt::AlignRight) != turned ? Side::Right : Side::Left;
}

} // namespace

Q_DECLARE_METATYPE(Side)

class TestRtfDirection : public QObject {
    Q_OBJECT

private slots:
    void paragraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<Side>("side");
        QTest::addColumn<int>("leftTwips");
        QTest::addColumn<int>("rightTwips");
        QTest::newRow("right to left, at the right") << "שלום עולם" << Qt::RightToLeft << Side::Right << 0 << 0;
        QTest::newRow("right to left, at the left") << "פסקה מימין" << Qt::RightToLeft << Side::Left << 0 << 0;
        // Qt would take the Hebrew for a right-to-left paragraph and align it right.
        QTest::newRow("Hebrew in a left to right paragraph") << "עברית בפסקה" << Qt::LeftToRight << Side::Left << 0 << 0;
        // \li stands at the start of the line, the right in a right-to-left paragraph.
        QTest::newRow("indents at the start and the end") << "הזחה של חצי" << Qt::RightToLeft << Side::Right << 1440 << 720;
        QTest::newRow("centred") << "פסקה ממורכזת" << Qt::RightToLeft << Side::Centre << 0 << 0;
        QTest::newRow("justified") << "פסקה מיושרת" << Qt::RightToLeft << Side::Both << 0 << 0;
        QTest::newRow("English") << "An English paragraph" << Qt::LayoutDirectionAuto << Side::Both << 0 << 0;
    }
    // What the reader makes of Word's file, and what it reads back from Penmark's own.
    void paragraphs()
    {
        QFETCH(QString, text);
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(Side, side);
        QFETCH(int, leftTwips);
        QFETCH(int, rightTwips);
        QTextDocument original;
        rtf::readRtfDocument(original, wordFile());
        QTextDocument reread;
        rtf::readRtfDocument(reread, rtf::writeRtf(original));
        for (const QTextDocument* document : {&original, &reread}) {
            const QTextBlockFormat format = probe::blockOf(*document, text);
            QVERIFY(format.isValid());
            QCOMPARE(format.layoutDirection(), direction);
            QCOMPARE(sideOf(format), side);
            QCOMPARE(format.leftMargin(), twipsToDoc(leftTwips));
            QCOMPARE(format.rightMargin(), twipsToDoc(rightTwips));
        }
    }

    // The first line of each paragraph on paper: its letters end at the side it keeps to.
    void sidesOnPaper()
    {
        if (!pdf_probe::available())
            QSKIP("poppler's tools are not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("hebrew.pdf"));
        QTextDocument document;
        rtf::readRtfDocument(document, wordFile());
        QVERIFY(print::writePdf(document, pdf, nullptr));
        const print::PageGeometry page = print::documentPaperGeometry(layout::PageSettings());
        const double left = page.marginLeft / platform::units::TwipsPerPoint;
        const double right = (page.paperWidth - page.marginRight) / platform::units::TwipsPerPoint;
        // The tops of the first lines, and where their text begins and ends.
        QMap<int, QPair<double, double>> lines;
        for (const pdf_probe::WordBox& word : pdf_probe::words(pdf, 1)) {
            auto& [from, to] = lines[qRound(word.top)];
            from = from == 0 ? word.left : qMin(from, word.left);
            to = qMax(to, word.right);
        }
        const QList<QPair<double, double>> spans = lines.values();
        QVERIFY(spans.size() >= 5);
        const auto near = [](double a, double b) { return qAbs(a - b) < 1.5; };
        QVERIFY2(near(spans.at(0).second, right), "right to left, at the right");
        QVERIFY2(near(spans.at(1).first, left) && !near(spans.at(1).second, right), "right to left, at the left");
        QVERIFY2(near(spans.at(2).first, left) && !near(spans.at(2).second, right), "Hebrew in a left to right paragraph");
        // The first line starts a quarter inch further in than the paragraph's half inch.
        QVERIFY2(near(spans.at(3).second, right - 54), qPrintable(QString::number(right - spans.at(3).second)));
        QVERIFY2(near(spans.at(5).second + spans.at(5).first, left + right), "centred");
    }

    // A tab stop counts from the start of the line, the right edge, and the text after
    // it starts there; a list item's number hangs out to the right of its text.
    void tabStopsFromTheStart()
    {
        QTextDocument original;
        rtf::readRtfDocument(original, wordFile());
        QTextDocument reread;
        rtf::readRtfDocument(reread, rtf::writeRtf(original));
        for (const QTextDocument* document : {&original, &reread}) {
            const QList<QTextOption::Tab> tabs = probe::blockOf(*document, "אחרי העצירה").tabPositions();
            QCOMPARE(tabs.size(), 1);
            QCOMPARE(tabs.first().position, twipsToDoc(1440));
            QCOMPARE(tabs.first().type, QTextOption::RightTab);   // Qt's name for a stop its text starts from at the right
            const QTextBlockFormat item = probe::blockOf(*document, "פריט ברשימה");
            QCOMPARE(item.rightMargin(), twipsToDoc(360));
            QCOMPARE(item.textIndent(), twipsToDoc(-360));
        }
        if (!pdf_probe::available())
            QSKIP("poppler's tools are not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tabs.pdf"));
        QVERIFY(print::writePdf(original, pdf, nullptr));
        const print::PageGeometry page = print::documentPaperGeometry(layout::PageSettings());
        const double right = (page.paperWidth - page.marginRight) / platform::units::TwipsPerPoint;
        // The last two lines, each cut where a gap wider than a space parts its letters.
        QMap<int, QList<pdf_probe::WordBox>> lines;
        for (const pdf_probe::WordBox& word : pdf_probe::words(pdf, 1))
            lines[qRound(word.top)].append(word);
        const auto pieceEnds = [](QList<pdf_probe::WordBox> line) {
            std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
            QList<double> ends;
            for (qsizetype i = 0; i < line.size(); ++i)
                if (i + 1 == line.size() || line.at(i + 1).left - line.at(i).right > 6)
                    ends.append(line.at(i).right);
            return ends;
        };
        const QList<QList<pdf_probe::WordBox>> all = lines.values();
        QVERIFY(all.size() >= 2);
        const QList<double> tabbed = pieceEnds(all.at(all.size() - 2));
        const QList<double> listed = pieceEnds(all.last());
        QCOMPARE(tabbed.size(), 2);
        QCOMPARE(listed.size(), 2);
        const auto near = [](double a, double b) { return qAbs(a - b) < 1.5; };
        QVERIFY2(near(tabbed.at(0), right - 72), qPrintable(QString::number(right - tabbed.at(0))));
        QVERIFY2(near(tabbed.at(1), right), qPrintable(QString::number(right - tabbed.at(1))));
        QVERIFY2(near(listed.at(0), right - 18), qPrintable(QString::number(right - listed.at(0))));
        QVERIFY2(near(listed.at(1), right), qPrintable(QString::number(right - listed.at(1))));
    }
};

QTEST_MAIN(TestRtfDirection)
#include "tst_rtf_direction.moc"
