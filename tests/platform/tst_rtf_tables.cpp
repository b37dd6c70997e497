// Tables through the RTF reader and writer: the columns from every row's cell
// edges, merged cells, borders, shading and padding, read into the model and
// written back, and a table pasted from a web page saved once.
#include "document_probe.h"
#include "document/file_messages.h"
#include "platform/rich_text_mime.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/units.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTextList>

using namespace penmark;
using platform::units::twipsToDoc;

namespace {

void read(QTextDocument& document, const QByteArray& rtf)
{
    const rtf::ReadResult result = rtf::readRtfDocument(document, rtf);
    QVERIFY2(!result.damaged, qPrintable(penmark::document::loadNotesMessage(result.notes)));
}

QTextTable* onlyTable(const QTextDocument& document)
{
    const QList<QTextTable*> tables = probe::tables(document);
    return tables.size() == 1 ? tables[0] : nullptr;
}

// Each row as its cells' "column+span" (and "xrows" when a cell spans rows), as Qt holds them.
QString shape(QTextTable* table)
{
    QStringList rows;
    for (int r = 0; r < table->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->columns();) {
            const QTextTableCell cell = table->cellAt(r, c);
            if (cell.row() == r)
                cells << QStringLiteral("%1+%2%3").arg(c).arg(cell.columnSpan())
                             .arg(cell.rowSpan() > 1 ? QStringLiteral("x%1").arg(cell.rowSpan()) : QString());
            c += qMax(1, cell.columnSpan());
        }
        rows << cells.join(QLatin1Char(' '));
    }
    return rows.join(QLatin1String(" | "));
}

QList<int> widthsInTwips(QTextTable* table)
{
    QList<int> twips;
    for (const QTextLength& length : table->format().columnWidthConstraints())
        twips << qRound(platform::units::docToTwips(length.rawValue()));
    return twips;
}

// Word's way: the row definition, then the row's paragraphs each ending in \cell.
const char* const WordHeader = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}"
                               "{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red217\\green217\\blue217;}\n";

QByteArray word(const char* body) { return QByteArray(WordHeader) + body + "\\pard\\par}"; }

} // namespace

class TestRtfTables : public QObject {
    Q_OBJECT

private slots:
    void rowsMakeOneGridOfColumns_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QString>("texts");   // each cell's text, row by row

        QTest::newRow("a wide cell over two narrow ones")
            << word("\\trowd\\trgaph108\\trleft-108\\cellx4000\\cellx8000\\pard\\intbl\\plain a\\cell b\\cell\\row\n"
                    "\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx4000\\cellx8000\\pard\\intbl c\\cell d\\cell e\\cell\\row\n")
            << QStringLiteral("0+2 2+1 | 0+1 1+1 2+1") << QList<int>{2108, 2000, 4000}
            << QStringLiteral("a b | c d e");
        QTest::newRow("a later row splits a column on the right")
            << word("\\trowd\\cellx2000\\cellx6000\\pard\\intbl a\\cell b\\cell\\row\n"
                    "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl c\\cell d\\cell e\\cell\\row\n"
                    "\\trowd\\cellx6000\\pard\\intbl f\\cell\\row\n")
            << QStringLiteral("0+1 1+2 | 0+1 1+1 2+1 | 0+3") << QList<int>{2000, 2000, 2000}
            << QStringLiteral("a b | c d e | f");
        QTest::newRow("a shorter row leaves the rest empty")
            << word("\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\n"
                    "\\trowd\\cellx2000\\pard\\intbl c\\cell\\row\n")
            << QStringLiteral("0+1 1+1 | 0+1 1+1") << QList<int>{2000, 2000} << QStringLiteral("a b | c ");
        QTest::newRow("edges a few twips apart are one")
            << word("\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\n"
                    "\\trowd\\cellx2006\\cellx3990\\pard\\intbl c\\cell d\\cell\\row\n")
            << QStringLiteral("0+1 1+1 | 0+1 1+1") << QList<int>{2000, 2000} << QStringLiteral("a b | c d");
        QTest::newRow("\\clmgf and \\clmrg: one cell")
            << word("\\trowd\\clmgf\\cellx2000\\clmrg\\cellx4000\\cellx6000\\pard\\intbl merged\\cell\\cell z\\cell\\row\n"
                    "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl a\\cell b\\cell c\\cell\\row\n")
            << QStringLiteral("0+2 2+1 | 0+1 1+1 2+1") << QList<int>{2000, 2000, 2000}
            << QStringLiteral("merged z | a b c");
        QTest::newRow("\\clvmgf and \\clvmrg: one cell over two rows")
            << word("\\trowd\\clvmgf\\cellx2000\\cellx4000\\pard\\intbl tall\\cell a\\cell\\row\n"
                    "\\trowd\\clvmrg\\cellx2000\\cellx4000\\pard\\intbl\\cell b\\cell\\row\n")
            << QStringLiteral("0+1x2 1+1 | 1+1") << QList<int>{2000, 2000} << QStringLiteral("tall a | b");
        // Regression: a row defined only after its cells took the row before's edges,
        // and its second cell stood past the first row's end.
        QTest::newRow("each row defined after its cells")
            << word("\\trowd\\cellx6000\\pard\\intbl one\\cell\\trowd\\cellx6000\\row\n"
                    "\\pard\\intbl a\\cell\\pard\\intbl b\\cell\\trowd\\cellx1000\\cellx6000\\row\n")
            << QStringLiteral("0+2 | 0+1 1+1") << QList<int>{1000, 5000} << QStringLiteral("one | a b");
        QTest::newRow("a row stated before its cells and again after, as Word writes it")
            << word("\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell{\\trowd\\cellx2000\\cellx4000\\row}\n"
                    "\\trowd\\cellx4000\\pard\\intbl c\\cell{\\trowd\\cellx4000\\row}\n")
            << QStringLiteral("0+1 1+1 | 0+2") << QList<int>{2000, 2000} << QStringLiteral("a b | c");
    }
    void rowsMakeOneGridOfColumns()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, shape);
        QFETCH(QList<int>, widths);
        QFETCH(QString, texts);
        QTextDocument document;
        read(document, rtf);
        QTextTable* table = onlyTable(document);
        QVERIFY(table);
        QCOMPARE(::shape(table), shape);
        QCOMPARE(widthsInTwips(table), widths);
        QStringList rows;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); c += qMax(1, table->cellAt(r, c).columnSpan()))
                if (table->cellAt(r, c).row() == r)
                    cells << probe::cellText(table, r, c);
            rows << cells.join(QLatin1Char(' '));
        }
        QCOMPARE(rows.join(QLatin1String(" | ")), texts);
    }

    void cellsTakeTheFilesBordersShadingAndPadding()
    {
        QTextDocument document;
        read(document, word("\\trowd\\trgaph70\\trpaddt30\\trpaddft3"
                            "\\clbrdrt\\brdrs\\brdrw10\\clbrdrb\\brdrdb\\brdrw15\\brdrcf2\\clcbpat3\\clvertalc\\cellx2000"
                            "\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\n"));
        QTextTable* table = onlyTable(document);
        QVERIFY(table);
        QCOMPARE(table->format().border(), 0.0);   // no grid of Penmark's own
        const QTextTableCellFormat bordered = table->cellAt(0, 0).format().toTableCellFormat();
        QCOMPARE(bordered.topBorder(), twipsToDoc(10));
        QCOMPARE(bordered.topBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
        QCOMPARE(bordered.bottomBorderStyle(), QTextFrameFormat::BorderStyle_Double);
        QCOMPARE(bordered.bottomBorderBrush().color(), QColor(255, 0, 0));
        QVERIFY(!bordered.hasProperty(QTextFormat::TableCellLeftBorder));
        QCOMPARE(bordered.background().color(), QColor(217, 217, 217));
        QCOMPARE(bordered.verticalAlignment(), QTextCharFormat::AlignMiddle);
        QCOMPARE(bordered.leftPadding(), twipsToDoc(70));
        QCOMPARE(bordered.topPadding(), twipsToDoc(30));
        const QTextTableCellFormat plain = table->cellAt(0, 1).format().toTableCellFormat();
        QVERIFY(!plain.hasProperty(QTextFormat::TableCellTopBorder));
        QVERIFY(!plain.hasProperty(QTextFormat::BackgroundBrush));
    }

    // Word writes a cell's top padding as \clpadl and its left one as \clpadt; LibreOffice
    // reads them so. A row's text starts on one line: its cells pad their tops alike.
    void cellsPadAsWordWritesThem_data()
    {
        QTest::addColumn<QByteArray>("definition");   // the row's words before each cell's \cellx
        QTest::addColumn<QList<int>>("first");        // top, left, bottom, right padding of cell 1, twips
        QTest::addColumn<QList<int>>("second");
        QTest::newRow("\\clpadl is the top, \\clpadt the left")
            << QByteArray("\\trgaph108|\\clpadl150\\clpadfl3\\clpadt300\\clpadft3|")
            << QList<int>{150, 300, 0, 108} << QList<int>{150, 108, 0, 108};
        QTest::newRow("without units, as LibreOffice takes them")
            << QByteArray("\\trgaph50|\\clpadb80\\clpadr90|") << QList<int>{0, 50, 80, 90} << QList<int>{0, 50, 0, 50};
        QTest::newRow("a null unit leaves the row's")
            << QByteArray("\\trgaph50\\trpaddt20\\trpaddft3|\\clpadl99\\clpadfl0|")
            << QList<int>{20, 50, 0, 50} << QList<int>{20, 50, 0, 50};
        QTest::newRow("the second cell pads the row's top")
            << QByteArray("||\\clpadl200\\clpadfl3\\clpadr40\\clpadfr3")
            << QList<int>{200, 0, 0, 0} << QList<int>{200, 0, 0, 40};
    }
    void cellsPadAsWordWritesThem()
    {
        QFETCH(QByteArray, definition);
        QFETCH(QList<int>, first);
        QFETCH(QList<int>, second);
        const QList<QByteArray> parts = definition.split('|');
        const QByteArray row = "\\trowd" + parts[0] + parts[1] + "\\cellx2000" + parts[2]
                               + "\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\n";
        auto paddings = [](QTextTable* table, int column) {
            const QTextTableCellFormat format = table->cellAt(0, column).format().toTableCellFormat();
            QList<int> twips;
            for (const double doc : {format.topPadding(), format.leftPadding(), format.bottomPadding(), format.rightPadding()})
                twips << qRound(platform::units::docToTwips(doc));
            return twips;
        };
        QTextDocument document;
        read(document, word(row.constData()));
        QTextTable* table = onlyTable(document);
        QVERIFY(table);
        QCOMPARE(paddings(table, 0), first);
        QCOMPARE(paddings(table, 1), second);
        // Written back, they read the same.
        QTextDocument reopened;
        read(reopened, rtf::writeRtf(document));
        QTextTable* again = onlyTable(reopened);
        QVERIFY(again);
        QCOMPARE(paddings(again, 0), first);
        QCOMPARE(paddings(again, 1), second);
    }

    void rowBordersFallToTheCellsEdges()
    {
        QTextDocument document;
        read(document, word("\\trowd\\trbrdrt\\brdrs\\brdrw10\\trbrdrl\\brdrs\\brdrw10\\trbrdrv\\brdrdot\\brdrw5"
                            "\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\n"));
        QTextTable* table = onlyTable(document);
        QVERIFY(table);
        const QTextTableCellFormat first = table->cellAt(0, 0).format().toTableCellFormat();
        const QTextTableCellFormat second = table->cellAt(0, 1).format().toTableCellFormat();
        QCOMPARE(first.leftBorderStyle(), QTextFrameFormat::BorderStyle_Solid);
        QCOMPARE(first.rightBorderStyle(), QTextFrameFormat::BorderStyle_Dotted);
        QCOMPARE(second.leftBorderStyle(), QTextFrameFormat::BorderStyle_Dotted);
        QCOMPARE(second.topBorder(), twipsToDoc(10));
        QVERIFY(!second.hasProperty(QTextFormat::TableCellRightBorder));
    }

    // What is written comes back the same, and each row keeps its own edges.
    void theWriterWritesEachRowsOwnCells_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("written");   // each row's definition, in order

        QTest::newRow("rows of their own edges")
            << word("\\trowd\\trgaph108\\trleft-108\\cellx4000\\cellx8000\\pard\\intbl a\\cell b\\cell\\row\n"
                    "\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx4000\\cellx8000\\pard\\intbl c\\cell d\\cell e\\cell\\row\n")
            << QStringList{"\\trowd\\trgaph108\\trleft-108\\cellx4000\\cellx8000",
                           "\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx4000\\cellx8000"};
        QTest::newRow("no padding the table did not have")
            << word("\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\n")
            << QStringList{"\\trowd\\trgaph0\\cellx2000\\cellx4000"};
        QTest::newRow("merged across and down")
            << word("\\trowd\\clmgf\\clvmgf\\cellx2000\\clmrg\\clvmgf\\cellx4000\\cellx6000\\pard\\intbl big\\cell\\cell z\\cell\\row\n"
                    "\\trowd\\clvmrg\\cellx4000\\cellx6000\\pard\\intbl\\cell y\\cell\\row\n")
            << QStringList{"\\trowd\\trgaph0\\clvmgf\\cellx4000\\cellx6000", "\\trowd\\trgaph0\\clvmrg\\cellx4000\\cellx6000"};
        QTest::newRow("row height and keeping, which Qt has no place for")
            << word("\\trowd\\trkeep\\trrh-400\\cellx2000\\pard\\intbl a\\cell\\row\n")
            << QStringList{"\\trowd\\trgaph0\\trkeep\\trrh-400\\cellx2000"};
        QTest::newRow("borders and shading")
            << word("\\trowd\\trqc\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrdot\\brdrw10\\brdrcf2\\clcbpat3\\cellx2000"
                    "\\pard\\intbl a\\cell\\row\n")
            << QStringList{"\\trowd\\trgaph0\\trqc\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrdot\\brdrw10\\brdrcf1\\clcbpat2\\cellx2000"};
    }
    void theWriterWritesEachRowsOwnCells()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, written);
        QTextDocument document;
        read(document, rtf);
        const QByteArray saved = rtf::writeRtf(document);
        QStringList definitions;
        for (const QByteArray& line : saved.split('\n'))
            if (line.startsWith("\\trowd"))
                definitions << QString::fromLatin1(line);
        QCOMPARE(definitions, written);
        QTextDocument again;
        read(again, saved);
        QCOMPARE(again.toPlainText(), document.toPlainText());
        QCOMPARE(rtf::writeRtf(again), saved);
    }

    // Regression: Qt gives the same spanning cell for each column it covers, and the
    // writer wrote it for each: "MERGED" pasted from a web page came back twice.
    void aPastedMergedCellIsSavedOnce()
    {
        auto* mime = new QMimeData;
        mime->setHtml(QStringLiteral("<table border=\"1\"><tr><td colspan=\"2\">MERGED</td></tr>"
                                     "<tr><td>left</td><td>right</td></tr></table>"));
        QApplication::clipboard()->setMimeData(mime);
        QTextDocument document;
        QTextCursor at(&document);
        platform::insertMime(at, QApplication::clipboard()->mimeData());
        QVERIFY(onlyTable(document));
        QCOMPARE(shape(onlyTable(document)), QStringLiteral("0+2 | 0+1 1+1"));

        const QByteArray saved = rtf::writeRtf(document);
        QCOMPARE(saved.count("MERGED"), 1);
        QVERIFY2(saved.contains("\\clbrdrt\\brdrs"), saved.constData());   // the page's grid, as lines of the cells
        QTextDocument reopened;
        read(reopened, saved);
        QVERIFY(onlyTable(reopened));
        QCOMPARE(shape(onlyTable(reopened)), QStringLiteral("0+2 | 0+1 1+1"));
        QCOMPARE(reopened.toPlainText().count(QStringLiteral("MERGED")), 1);
    }

    void editingAMergedCellKeepsTheTable()
    {
        QTextDocument document;
        read(document, word("\\trowd\\clmgf\\cellx2000\\clmrg\\cellx4000\\pard\\intbl one\\cell\\cell\\row\n"
                            "\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell\\row\n"));
        QTextTable* table = onlyTable(document);
        QVERIFY(table);
        QTextCursor inside = table->cellAt(0, 1).lastCursorPosition();
        inside.insertText(QStringLiteral(" two"));
        inside.insertBlock();
        inside.insertText(QStringLiteral("three"));
        QTextDocument reopened;
        read(reopened, rtf::writeRtf(document));
        QTextTable* again = onlyTable(reopened);
        QVERIFY(again);
        QCOMPARE(shape(again), QStringLiteral("0+2 | 0+1 1+1"));
        QCOMPARE(probe::cellText(again, 0, 0), QStringLiteral("one two\u2029three"));
    }

    // Regression: the paragraph properties of Word's row mark (\pard\intbl\sa... {\row})
    // went to the row's last cell, whose text then stood apart from the others'.
    void theRowMarkFormatsNoCell()
    {
        QTextDocument document;
        read(document, word("\\trowd\\cellx2000\\cellx4000\\pard\\intbl a\\cell b\\cell"
                            "\\pard\\intbl\\sa400\\qc{\\row}\n"));
        QTextTable* table = onlyTable(document);
        QVERIFY(table);
        const QTextBlockFormat last = table->cellAt(0, 1).firstCursorPosition().blockFormat();
        QCOMPARE(last.bottomMargin(), 0.0);
        QVERIFY(!(last.alignment() & Qt::AlignHCenter));
    }

    // Regression: the empty paragraph Qt keeps before a table that opens the document or
    // a cell was saved as a paragraph of its own, so each save and reopen added a blank
    // line above the table; and a cell's paragraph before a table in the cell was saved
    // without its end, so the table's first text joined it.
    void tablesOpeningTheDocumentOrFollowingACellsParagraphStayPut_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a table opening the document")
            << QByteArray("\\trowd\\cellx2000\\pard\\intbl a\\cell\\row\n");
        QTest::newRow("a table in a cell after its paragraph")
            << QByteArray("\\trowd\\cellx5000\\pard\\intbl\\itap1 before\\par\n"
                          "\\pard\\intbl\\itap2 in\\nestcell{\\*\\nesttableprops\\trowd\\cellx2000\\nestrow}{\\nonesttables\\par}\n"
                          "\\pard\\intbl\\itap1 after\\cell\\row\n");
        QTest::newRow("a table opening a cell")
            << QByteArray("\\trowd\\cellx5000\\pard\\intbl\\itap2 in\\nestcell{\\*\\nesttableprops\\trowd\\cellx2000\\nestrow}{\\nonesttables\\par}\n"
                          "\\pard\\intbl\\itap1 after\\cell\\row\n");
    }
    void tablesOpeningTheDocumentOrFollowingACellsParagraphStayPut()
    {
        QFETCH(QByteArray, body);
        QTextDocument document;
        read(document, word(body.constData()));
        const QByteArray saved = rtf::writeRtf(document);
        QTextDocument reopened;
        read(reopened, saved);
        QCOMPARE(reopened.toPlainText(), document.toPlainText());
        QCOMPARE(reopened.blockCount(), document.blockCount());
        QCOMPARE(rtf::writeRtf(reopened), saved);
        // Nothing but the table opens the saved document: no paragraph mark before it.
        const QString beforeTable = QString::fromLatin1(saved.left(saved.indexOf("\\trowd")));
        QVERIFY2(!beforeTable.contains(QRegularExpression(QStringLiteral("\\\\par(?!d)"))), saved.constData());
    }

    // A title typed above a table that opens the document, and a blank line under it,
    // are the user's: saved and read back as they were typed.
    void linesTypedAboveATableOpeningTheDocumentAreKept()
    {
        QTextDocument document;
        read(document, word("\\trowd\\cellx2000\\pard\\intbl a\\cell\\row\n"));
        QTextCursor top(&document);
        top.insertText(QStringLiteral("Заглавие"));
        top.insertBlock();
        QTextDocument reopened;
        read(reopened, rtf::writeRtf(document));
        QCOMPARE(reopened.toPlainText(), document.toPlainText());
        QCOMPARE(reopened.blockCount(), document.blockCount());
    }

    // Word's way of nesting: the inner cells' paragraphs at \itap2 ending in \nestcell,
    // the inner row defined after its cells, and a fallback for other readers.
    void aTableInACellStaysATable()
    {
        QTextDocument document;
        read(document, word("\\trowd\\cellx3000\\cellx6000\n"
                            "\\pard\\intbl\\itap1 before\\par\n"
                            "\\pard\\intbl\\itap2 in1\\nestcell in2\\nestcell\n"
                            "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2500\\nestrow}{\\nonesttables in1 in2\\par}\n"
                            "\\pard\\intbl\\itap2 in3\\nestcell in4\\nestcell\n"
                            "{\\*\\nesttableprops\\trowd\\cellx1000\\cellx2500\\nestrow}{\\nonesttables in3 in4\\par}\n"
                            "\\pard\\intbl\\itap1 after\\cell outer\\cell\\row\n"));
        QTextTable* outer = onlyTable(document);
        QVERIFY(outer);
        QCOMPARE(shape(outer), QStringLiteral("0+1 1+1"));
        QCOMPARE(probe::cellText(outer, 0, 1), QStringLiteral("outer"));
        QList<QTextTable*> inner;
        for (QTextFrame* frame : outer->childFrames())
            if (auto* table = qobject_cast<QTextTable*>(frame))
                inner << table;
        QCOMPARE(inner.size(), 1);
        QCOMPARE(shape(inner[0]), QStringLiteral("0+1 1+1 | 0+1 1+1"));
        QCOMPARE(widthsInTwips(inner[0]), (QList<int>{1000, 1500}));
        QCOMPARE(probe::cellText(inner[0], 1, 1), QStringLiteral("in4"));
        QVERIFY(!document.toPlainText().contains(QStringLiteral("in1 in2")));   // the fallback is not shown

        // Adding text to a nested cell, saving and reopening keep the structure.
        inner[0]->cellAt(1, 0).lastCursorPosition().insertText(QStringLiteral(" more"));
        const QByteArray saved = rtf::writeRtf(document);
        QVERIFY2(saved.contains("\\itap2"), saved.constData());
        QVERIFY2(saved.contains("\\nestrow"), saved.constData());
        QTextDocument reopened;
        read(reopened, saved);
        QTextTable* outerAgain = onlyTable(reopened);
        QVERIFY(outerAgain);
        QCOMPARE(outerAgain->childFrames().size(), 1);
        auto* innerAgain = qobject_cast<QTextTable*>(outerAgain->childFrames().constFirst());
        QVERIFY(innerAgain);
        QCOMPARE(shape(innerAgain), QStringLiteral("0+1 1+1 | 0+1 1+1"));
        QCOMPARE(probe::cellText(innerAgain, 1, 0), QStringLiteral("in3 more"));
        QCOMPARE(reopened.toPlainText(), document.toPlainText());
        QCOMPARE(rtf::writeRtf(reopened), saved);
    }
    // Word 2003 and later state the row's own paragraph again before \row; the
    // last cell's paragraph, ended by then, kept losing its indents and tabs to it.
    void theLastCellKeepsItsParagraphWhenTheRowRestatesIts()
    {
        QTextDocument document;
        read(document, word("\\trowd\\cellx3000\\cellx6000\n"
                            "\\pard\\intbl left\\cell\\pard\\intbl\\li360\\tqr\\tx2000 right\\tab 7\\cell\n"
                            "\\pard\\intbl\\li0 {\\trowd\\cellx3000\\cellx6000\\row}\n"));
        QTextDocument reopened;
        read(reopened, rtf::writeRtf(document));
        for (const QTextDocument* doc : {&document, &reopened}) {
            const QTextBlockFormat format = probe::blockOf(*doc, QStringLiteral("right"));
            QCOMPARE(format.leftMargin(), twipsToDoc(360));
            QCOMPARE(format.tabPositions().size(), 1);
            QCOMPARE(format.tabPositions()[0].type, QTextOption::RightTab);
        }
    }

    // A numbered list in cells, as Word writes it: each item's \listtext opens its cell.
    void aListInACellStaysAList()
    {
        QTextDocument document;
        read(document, word("{\\*\\listtable{\\list{\\listlevel\\levelnfc0\\levelstartat1{\\leveltext\\'02\\'00.;}"
                            "{\\levelnumbers\\'01;}\\fi-360\\li360}\\listid5}}"
                            "{\\*\\listoverridetable{\\listoverride\\listid5\\listoverridecount0\\ls1}}\n"
                            "\\trowd\\cellx3000\\cellx6000\n"
                            "{\\listtext\\pard\\plain\\intbl 1.\\tab}\\pard\\intbl\\fi-360\\li360\\ls1 one\\par"
                            "{\\listtext\\pard\\plain\\intbl 2.\\tab}two\\cell\n"
                            "{\\listtext\\pard\\plain\\intbl 3.\\tab}\\pard\\intbl\\fi-360\\li360\\ls1 three\\cell\\row\n"));
        QTextTable* table = onlyTable(document);
        QVERIFY(table);
        QCOMPARE(probe::cellText(table, 0, 0), QStringLiteral("1.\tone\u20292.\ttwo"));
        const QTextList* list = document.find(QStringLiteral("one")).block().textList();
        QVERIFY(list);
        QCOMPARE(list->count(), 3);
        QCOMPARE(document.find(QStringLiteral("three")).block().textList(), list);
        const QByteArray saved = rtf::writeRtf(document);
        QVERIFY2(saved.contains("\\ls1\\ilvl0 {\\listtext\\pard\\plain\\intbl \\f1\\fs24 3.\\tab}{\\f1\\fs24 three}\\cell"),
                 saved.constData());
        QTextDocument reopened;
        read(reopened, saved);
        QCOMPARE(reopened.toPlainText(), document.toPlainText());
        QVERIFY(reopened.find(QStringLiteral("two")).block().textList());
    }
};

QTEST_MAIN(TestRtfTables)
#include "tst_rtf_tables.moc"
