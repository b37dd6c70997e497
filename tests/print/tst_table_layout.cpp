// Tables on the printed page as word processors lay them out: the space and the
// blank lines around a table, and rows as tall as the file asks. Seen in the
// exported PDF, measured against the same text laid out without a table.
#include "pdf_probe.h"

#include "platform/rtf/rtf_reader.h"
#include "print/pdf_export.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace penmark;

namespace {

QByteArray document(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman\\fcharset204 Liberation Serif;}}\\f0\\fs24\n" + body
           + "\\pard\\par}";
}

// A one-cell table holding the word.
QByteArray table(const QByteArray& word, const QByteArray& row = QByteArray())
{
    return "\\trowd\\trgaph108\\trleft-108" + row + "\\cellx4000\\pard\\intbl " + word + "\\cell\\row\n";
}

// How far below the first word the second stands on page 1, in points.
double distance(const QByteArray& body, const QString& upper, const QString& lower)
{
    QTextDocument text;
    rtf::readRtfDocument(text, document(body));
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QString error;
    if (!print::writePdf(text, pdf, &error))
        return -1;
    const double top = pdf_probe::wordTop(pdf, 1, upper), bottom = pdf_probe::wordTop(pdf, 1, lower);
    constexpr double A4HeightInPoints = 841.89;
    return top < 0 || bottom < 0 ? -1 : (bottom - top) * A4HeightInPoints;
}

} // namespace

class TestTableLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!pdf_probe::available())
            QSKIP("poppler-utils are not installed");
    }

    // Regression: Qt gives no height to an empty paragraph beside a table and drops
    // the spacing between a table and the paragraphs around it.
    void theSpaceAroundATableIsKept_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("withoutTable");   // the same lines as paragraphs
        QTest::newRow("a blank line between two tables")
            << table("upper") + "\\pard\\par\n" + table("lower")
            << QByteArray("\\pard upper\\par\\pard\\par\\pard lower\\par\n");
        QTest::newRow("a blank line after a table")
            << table("upper") + "\\pard\\par\\pard lower\\par\n"
            << QByteArray("\\pard upper\\par\\pard\\par\\pard lower\\par\n");
        QTest::newRow("a blank line before a table")
            << "\\pard upper\\par\\pard\\par\n" + table("lower")
            << QByteArray("\\pard upper\\par\\pard\\par\\pard lower\\par\n");
        QTest::newRow("space after the paragraph above a table")
            << "\\pard\\sa480 upper\\par\n" + table("lower")
            << QByteArray("\\pard\\sa480 upper\\par\\pard lower\\par\n");
        QTest::newRow("space before the paragraph under a table")
            << table("upper") + "\\pard\\sb480 lower\\par\n"
            << QByteArray("\\pard upper\\par\\pard\\sb480 lower\\par\n");
        QTest::newRow("space before a cell's first paragraph")
            << "\\pard upper\\par\n" + table("\\sb480 lower")
            << QByteArray("\\pard upper\\par\\pard\\sb480 lower\\par\n");
        QTest::newRow("space after a cell's last paragraph")
            << table("\\sa480 upper") + "\\pard lower\\par\n"
            << QByteArray("\\pard\\sa480 upper\\par\\pard lower\\par\n");
        QTest::newRow("a table in a cell after the cell's paragraph")
            << QByteArray("\\trowd\\cellx5000\\pard\\intbl\\itap1 upper\\par\n"
                          "\\pard\\intbl\\itap2 lower\\nestcell\n"
                          "{\\*\\nesttableprops\\trowd\\cellx3000\\nestrow}{\\nonesttables\\par}\n"
                          "\\pard\\intbl\\itap1 \\cell\\row\n")
            << QByteArray("\\pard upper\\par\\pard lower\\par\n");
    }
    void theSpaceAroundATableIsKept()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, withoutTable);
        const double expected = distance(withoutTable, QStringLiteral("upper"), QStringLiteral("lower"));
        const double actual = distance(body, QStringLiteral("upper"), QStringLiteral("lower"));
        QVERIFY(expected > 0);
        QVERIFY2(qAbs(actual - expected) < 1, qPrintable(QStringLiteral("%1 points, not %2").arg(actual).arg(expected)));
    }

    // Rows at least or exactly an inch tall: the next line starts an inch under the
    // row's top, and a cell aligned to the bottom keeps its text at the row's foot.
    void aRowStandsAsTallAsTheFileAsks_data()
    {
        QTest::addColumn<QByteArray>("height");
        QTest::newRow("at least") << QByteArray("\\trrh1440");
        QTest::newRow("exactly") << QByteArray("\\trrh-1440");
    }
    void aRowStandsAsTallAsTheFileAsks()
    {
        QFETCH(QByteArray, height);
        const QByteArray body = "\\trowd\\trgaph108" + height + "\\cellx3000\\clvertalb\\cellx6000"
                                "\\pard\\intbl top\\cell foot\\cell\\row\\pard next\\par\n";
        const double inch = 72;
        const double rowHeight = distance(body, QStringLiteral("top"), QStringLiteral("next"));
        QVERIFY2(qAbs(rowHeight - inch) < 1, qPrintable(QString::number(rowHeight)));
        const double line = distance("\\pard top\\par\\pard next\\par\n", QStringLiteral("top"), QStringLiteral("next"));
        const double foot = distance(body, QStringLiteral("top"), QStringLiteral("foot"));
        QVERIFY2(qAbs(foot - (inch - line)) < 1, qPrintable(QString::number(foot)));
    }

    // The grid the window shows over a table without lines is not the document's:
    // the page holds the text alone.
    void aTableWithoutLinesPrintsNoGrid()
    {
        QTextDocument text;
        rtf::readRtfDocument(text, document(table("A") + "\\trowd\\cellx4000\\cellx8000\\pard\\intbl B\\cell C\\cell\\row\n"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        QString error;
        QVERIFY2(print::writePdf(text, pdf, &error), qPrintable(error));
        const QRect ink = pdf_probe::inkBounds(pdf_probe::pageImage(pdf, 1, 72));
        // Two lines of 12-point text, and nothing above, below or beside them.
        QVERIFY2(ink.height() < 30, qPrintable(QString::number(ink.height())));
        QVERIFY2(ink.width() < 220, qPrintable(QString::number(ink.width())));
    }

    // A table inside a cell wider than the cell is narrowed to it: the outer row keeps
    // the file's edges, where LibreOffice keeps them too ("Right" 150 points into the
    // column in its PDF), and the inner words stay in their cell. Regression: the inner
    // table's fixed columns widened its cell and pushed the next one off the paper.
    void aTableInACellFitsTheCell()
    {
        QByteArray nested = "\\pard\\intbl\\itap2 ";
        for (int i = 1; i <= 5; ++i)
            nested += "N" + QByteArray::number(i) + "\\nestcell ";
        nested += "{\\*\\nesttableprops\\trowd\\trgaph36\\trleft0\\cellx1900\\cellx3765\\cellx5630\\cellx7495\\cellx9360"
                  "\\nestrow}\n";
        QTextDocument text;
        rtf::readRtfDocument(text, document("\\pard Margin\\par\\trowd\\trgaph36\\trleft0\\cellx3000\\cellx6000\n" + nested
                                            + "\\pard\\intbl\\itap1 Left\\cell Right\\cell\\row\n"));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
        QString error;
        QVERIFY2(print::writePdf(text, pdf, &error), qPrintable(error));
        const double column = pdf_probe::wordPlace(pdf, 1, QStringLiteral("Margin")).x();
        const double right = pdf_probe::wordPlace(pdf, 1, QStringLiteral("Right")).x();
        QCOMPARE_LT(qAbs(right - column - 150.0), 3.0);
        for (int i = 1; i <= 5; ++i) {
            const double inner = pdf_probe::wordPlace(pdf, 1, QStringLiteral("N%1").arg(i)).x();
            QVERIFY2(inner > column && inner < right, qPrintable(QStringLiteral("N%1 at %2").arg(i).arg(inner)));
        }
    }
};

QTEST_MAIN(TestTableLayout)
#include "tst_table_layout.moc"
