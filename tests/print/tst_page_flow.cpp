// How text flows onto the printed page: small files as Word and TextEdit write them,
// made into a PDF through the one paginator and read back with poppler. The places
// expected are LibreOffice's for the same files (its PDF read the same way, once).
#include "pdf_probe.h"

#include "layout/page_settings.h"
#include "platform/document_io.h"
#include "platform/font_substitutes.h"
#include "print/pdf_export.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace penmark;

namespace {

// Where LibreOffice puts a word: its page and the top left corner of its box, in points.
struct Place {
    QString word;
    int page = 1;
    double x = 0, y = 0;
};
using Places = QList<Place>;

// pdftotext measures a box from the font's own ascent, which differs between the
// Liberation fonts and their URW twins by up to a point and a half; two points are
// well under a line.
constexpr double Tolerance = 2.0;

const QByteArray Fonts = "{\\fonttbl{\\f0\\fswiss Liberation Sans;}{\\f1\\fswiss Helvetica;}{\\f2\\froman Times;}"
                         "{\\f3\\fmodern Courier;}}";
const QByteArray A4 = "\\paperw11906\\paperh16838\\margl850\\margr850\\margt850\\margb850 ";

QByteArray file(const QByteArray& body, const QByteArray& page = A4)
{
    return "{\\rtf1\\ansi\\deff0" + Fonts + page + body + "}";
}

// The PDF Penmark makes of an RTF file, as `penmark --convert-to pdf` makes it.
QString pdfOf(const QTemporaryDir& dir, const QByteArray& rtf)
{
    const QString input = dir.filePath(QStringLiteral("flow.rtf"));
    const QString output = dir.filePath(QStringLiteral("flow.pdf"));
    QFile source(input);
    if (!source.open(QIODevice::WriteOnly) || source.write(rtf) != rtf.size())
        return {};
    source.close();
    QTextDocument document;
    std::optional<rtf::PageSetup> page;
    if (!platform::loadDocument(document, input, platform::FileType::Detect, &page).ok)
        return {};
    // Each file starts from the portrait page the program starts with, as a conversion does.
    layout::PageSettings settings;
    settings.orientation = platform::Orientation::Portrait;
    settings.takeFromFile(page);
    return print::writePdf(document, settings, output, nullptr) ? output : QString();
}

// A page ten lines of 12 points high: single lines, then a paragraph of `lines`
// lines broken by \line, then one more. Words given to the document and to each paragraph.
QByteArray acrossAPage(const QByteArray& documentWords, const QByteArray& paragraphWords, int singles, int lines)
{
    QByteArray body = documentWords + "\\f0\\fs24 ";
    for (int i = 1; i <= singles; ++i)
        body += "\\pard" + paragraphWords + " Single" + QByteArray::number(i) + "\\par";
    body += "\\pard" + paragraphWords + " ";
    for (int i = 1; i <= lines; ++i)
        body += (i > 1 ? "\\line Line" : "Line") + QByteArray::number(i);
    body += "\\par\\pard" + paragraphWords + " After\\par";
    return file(body, "\\paperw8000\\paperh4500\\margl850\\margr850\\margt850\\margb850 ");
}

} // namespace

Q_DECLARE_METATYPE(Places)

class TestPageFlow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!pdf_probe::available())
            QSKIP("poppler's tools are not installed");
        platform::installWindowsFontSubstitutes();
    }

    void wordsStandWhereLibreOfficePutsThem_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<Places>("places");
        // TextEdit opens its files with a blank line of tiny type and space before it.
        QTest::newRow("an empty first paragraph keeps its space and its size")
            << file("\\pard\\sb280\\sa60\\fs6 \\par\\pard\\sa20\\fs28 First line\\par Second line\\par")
            << Places{{"First", 1, 42.60, 62.80}, {"Second", 1, 42.60, 79.90}};
        // Regression: a page break before the first paragraph printed a blank first page.
        QTest::newRow("a page break before the first paragraph")
            << file("\\pard\\pagebb\\f0\\fs24 First\\par\\pard\\f0\\fs24 Second\\par")
            << Places{{"First", 1, 42.60, 42.40}, {"Second", 1, 42.60, 56.20}};
        // Helvetica, Times and Courier stand in Liberation here and in URW fonts elsewhere, whose lines are taller.
        QTest::newRow("lines single, multiple, at least and exact")
            << file("\\pard\\f1\\fs24 Sans\\line Sans2\\line Sans3\\par"
                    "\\pard\\sl360\\slmult1\\f2 Serif\\line Serif2\\line Serif3\\par"
                    "\\pard\\sl200\\slmult0\\f3 Mono\\line Mono2\\line Mono3\\par"
                    "\\pard\\sl-300\\slmult0\\f0 Exact\\line Exact2\\line Exact3\\par"
                    "\\pard\\sl276\\slmult1\\f0\\fs20 Multiple\\line Multiple2\\line Multiple3\\par"
                    "\\pard\\sl400\\slmult0\\f1\\fs20 Least\\line Least2\\line Least3\\par End\\par")
            << Places{{"Sans3", 1, 42.60, 71.10},     {"Serif3", 1, 42.60, 128.10}, {"Mono3", 1, 42.60, 177.60},
                      {"Exact3", 1, 42.60, 224.30},   {"Multiple3", 1, 42.60, 265.00}, {"Least3", 1, 42.60, 326.10},
                      {"End", 1, 42.60, 346.10}};
        // No \deff and no \f: Times New Roman, and 12 points without \fs.
        QTest::newRow("the default font and size")
            << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Liberation Sans;}{\\f1\\fmodern Liberation Mono;}}" + A4
                          + "\\pard Alpha beta gamma\\par Delta\\par}")
            << Places{{"beta", 1, 74.89, 42.30}, {"gamma", 1, 97.88, 42.30}, {"Delta", 1, 42.60, 56.10}};
        // A file that sets up its page has margins of an inch where it names none.
        QTest::newRow("the margins a file leaves out")
            << file("\\pard Left\\par\\pard\\qr Right\\par", "\\paperw11906\\paperh16838 ")
            << Places{{"Left", 1, 72.10, 71.90}, {"Right", 1, 495.50, 85.70}};
        QTest::newRow("the margins a file names beside those it leaves out")
            << file("\\pard Text\\par", "\\paperw11906\\paperh16838\\margl567 ") << Places{{"Text", 1, 28.50, 71.90}};
        QTest::newRow("a hidden paragraph takes no line")
            << file("\\pard One\\par\\pard{\\v Hidden\\tab text\\par}\\pard{\\v\\par}\\pard Two {\\v hidden} words\\par")
            << Places{{"Two", 1, 42.60, 56.20}, {"words", 1, 71.30, 56.20}};
        // Pairs of one style, the upper with 10 points after, the lower with 5 before, either contextual.
        QTest::newRow("contextual spacing")
            << file("{\\stylesheet{\\s0 Normal;}{\\s1 Body;}{\\s2 Other;}}\\fs24 "
                    "\\pard\\s2 Sep11\\par\\pard\\s1\\sa200\\contextualspace A11\\par\\pard\\s1\\sb100\\contextualspace B11\\par"
                    "\\pard\\s2 Sep10\\par\\pard\\s1\\sa200\\contextualspace A10\\par\\pard\\s1\\sb100 B10\\par"
                    "\\pard\\s2 Sep01\\par\\pard\\s1\\sa200 A01\\par\\pard\\s1\\sb100\\contextualspace B01\\par"
                    "\\pard\\s2 Sep00\\par\\pard\\s1\\sa200 A00\\par\\pard\\s1\\sb100 B00\\par")
            << Places{{"B11", 1, 42.60, 70.00}, {"Sep10", 1, 42.60, 83.80}, {"B10", 1, 42.60, 116.40},
                      {"B01", 1, 42.60, 172.80}, {"B00", 1, 42.60, 229.20}};
        // Word writes \widowctrl for the document and \widctlpar or \nowidctlpar on paragraphs.
        QTest::newRow("an orphan goes over with its paragraph")
            << acrossAPage("", "\\widctlpar", 9, 3)
            << Places{{"Single9", 1, 42.60, 152.80}, {"Line1", 2, 42.60, 42.40}, {"After", 2, 42.60, 83.80}};
        QTest::newRow("a widow takes a line with it")
            << acrossAPage("", "\\widctlpar", 7, 4)
            << Places{{"Line2", 1, 42.60, 152.80}, {"Line3", 2, 42.60, 42.40}, {"After", 2, 42.60, 70.00}};
        QTest::newRow("the document's widow control is every paragraph's")
            << acrossAPage("\\widowctrl", "", 7, 4)
            << Places{{"Line2", 1, 42.60, 152.80}, {"Line3", 2, 42.60, 42.40}, {"After", 2, 42.60, 70.00}};
        QTest::newRow("without widow control a line may stand alone")
            << acrossAPage("", "", 9, 3)
            << Places{{"Line1", 1, 42.60, 166.60}, {"Line2", 2, 42.60, 42.40}, {"After", 2, 42.60, 70.00}};
        QTest::newRow("a paragraph may refuse the document's widow control")
            << acrossAPage("\\widowctrl", "\\nowidctlpar", 7, 4)
            << Places{{"Line3", 1, 42.60, 166.60}, {"Line4", 2, 42.60, 42.40}, {"After", 2, 42.60, 56.20}};
    }

    void wordsStandWhereLibreOfficePutsThem()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(Places, places);
        QTemporaryDir dir;
        const QString pdf = pdfOf(dir, rtf);
        QVERIFY(!pdf.isEmpty());
        for (const Place& expected : places) {
            const QPointF at = pdf_probe::wordPlace(pdf, expected.page, expected.word);
            const QString where = QStringLiteral("%1 at %2,%3 on page %4, LibreOffice %5,%6")
                                      .arg(expected.word)
                                      .arg(at.x())
                                      .arg(at.y())
                                      .arg(expected.page)
                                      .arg(expected.x)
                                      .arg(expected.y);
            QVERIFY2(std::abs(at.x() - expected.x) <= Tolerance && std::abs(at.y() - expected.y) <= Tolerance,
                     qPrintable(where));
        }
    }

    // The paper is the file's to the point, even next to a standard size.
    void paperIsTheFilesOwn_data()
    {
        QTest::addColumn<QByteArray>("page");
        QTest::addColumn<QSizeF>("points");
        QTest::newRow("a little over Letter") << QByteArray("\\paperw12280\\paperh15900 ") << QSizeF(614, 795);
        QTest::newRow("Letter") << QByteArray("\\paperw12240\\paperh15840 ") << QSizeF(612, 792);
        QTest::newRow("A5 turned") << QByteArray("\\paperw11906\\paperh8391\\landscape ") << QSizeF(595.3, 419.55);
        QTest::newRow("none named: A4") << QByteArray() << QSizeF(595.3, 841.9);
    }

    void paperIsTheFilesOwn()
    {
        QFETCH(QByteArray, page);
        QFETCH(QSizeF, points);
        QTemporaryDir dir;
        const QString pdf = pdfOf(dir, file("\\pard Text\\par", page));
        QVERIFY(!pdf.isEmpty());
        const QSizeF size = pdf_probe::pageSize(pdf, 1);
        QVERIFY2(std::abs(size.width() - points.width()) < 0.5 && std::abs(size.height() - points.height()) < 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    }
};

QTEST_MAIN(TestPageFlow)
#include "tst_page_flow.moc"
