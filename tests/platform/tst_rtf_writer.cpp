// The RTF writer: what it writes, and that reading it back gives the same
// document (text, formats, pictures, tables).
#include "document_probe.h"
#include "document/file_messages.h"
#include "platform/picture_store.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/units.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using namespace penmark;

namespace {

QByteArray sample(const QString& name)
{
    QFile file(QStringLiteral(PENMARK_TEST_DATA "/rtf/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString rawText(const QTextDocument& document)
{
    return document.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

// Everything the reader and writer carry, fragment by fragment.
QStringList describe(const QTextDocument& document)
{
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat b = block.blockFormat();
        lines << QStringLiteral("block %1 %2 %3 %4 %5 %6 %7 %8 %9")
                     .arg(int(b.alignment() & Qt::AlignHorizontal_Mask))
                     .arg(b.leftMargin()).arg(b.rightMargin()).arg(b.textIndent()).arg(b.topMargin())
                     .arg(b.bottomMargin()).arg(b.lineHeightType()).arg(b.lineHeight())
                     .arg(int(b.pageBreakPolicy()));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QTextImageFormat image = f.toImageFormat();
                // Sizes are written in whole twips.
                lines << QStringLiteral("picture %1x%2 %3 %4")
                             .arg(std::lround(platform::units::docToTwips(image.width())))
                             .arg(std::lround(platform::units::docToTwips(image.height())))
                             .arg(image.property(platform::PictureKindProperty).toString())
                             .arg(qHash(image.property(platform::PictureBytesProperty).toByteArray()));
                continue;
            }
            lines << QStringLiteral("run [%1] %2 %3 %4%5%6%7 %8 %9 %10 %11")
                         .arg(it.fragment().text(), probe::family(f)).arg(f.fontPointSize())
                         .arg(f.fontWeight() >= QFont::Bold).arg(f.fontItalic()).arg(f.fontUnderline())
                         .arg(f.fontStrikeOut()).arg(f.foreground().color().name(), f.background().color().name())
                         .arg(f.verticalAlignment()).arg(f.anchorHref());
        }
    }
    return lines;
}

} // namespace

class TestRtfWriter : public QObject {
    Q_OBJECT

private slots:
    void header()
    {
        QTextDocument document;
        QTextCursor(&document).insertText(QStringLiteral("Ая"));
        const QByteArray rtf = rtf::writeRtf(document);
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\deff0"));
        QVERIFY(rtf.contains("\\fcharset204"));
        QVERIFY(rtf.contains("{\\colortbl;"));
        QVERIFY(rtf.contains("\\'c0\\'ff"));
        QVERIFY(rtf.trimmed().endsWith('}'));
    }

    void escapes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("cyrillic as cp1251") << QStringLiteral("Жж") << QByteArray("\\'c6\\'e6");
        QTest::newRow("quotes in cp1251") << QStringLiteral("„“") << QByteArray("\\'84\\'93");
        QTest::newRow("euro in cp1251") << QStringLiteral("€") << QByteArray("\\'88");
        QTest::newRow("outside cp1251") << QStringLiteral("∑") << QByteArray("\\u8721?");
        QTest::newRow("negative unicode") << QStringLiteral("\uFB01") << QByteArray("\\u-1279?");
        QTest::newRow("surrogates") << QStringLiteral("\U0001F600") << QByteArray("\\u-10179?\\u-8704?");
        QTest::newRow("specials") << QStringLiteral("{\\}\t") << QByteArray("\\{\\\\\\}\\tab ");
        QTest::newRow("line break") << QStringLiteral("a\u2028b") << QByteArray("a\\line b");
    }
    void escapes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, written);
        QTextDocument document;
        QTextCursor(&document).insertText(text);
        const QByteArray rtf = rtf::writeRtf(document);
        QVERIFY2(rtf.contains(written), rtf.constData());
        QTextDocument back;
        rtf::readRtfDocument(back, rtf);
        QCOMPARE(rawText(back), text);
    }

    void samplesSurviveRoundTrip_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("libreoffice") << QStringLiteral("libreoffice-features.rtf");
        QTest::newRow("abiword") << QStringLiteral("abiword-features.rtf");
        QTest::newRow("rich edit") << QStringLiteral("cp1251-richedit-style.rtf");
    }
    // Read -> write -> read gives the document that was read, and writing that
    // again gives the same bytes.
    void samplesSurviveRoundTrip()
    {
        QFETCH(QString, file);
        QTextDocument first;
        QVERIFY(!rtf::readRtfDocument(first, sample(file)).damaged);
        const QByteArray written = rtf::writeRtf(first);
        QTextDocument second;
        const rtf::ReadResult result = rtf::readRtfDocument(second, written);
        QVERIFY2(!result.damaged, qPrintable(penmark::document::loadNotesMessage(result.notes)));
        const QStringList before = describe(first), after = describe(second);
        for (qsizetype i = 0; i < qMin(before.size(), after.size()); ++i)
            QCOMPARE(after[i], before[i]);
        QCOMPARE(after.size(), before.size());
        QCOMPARE(probe::tables(second).size(), probe::tables(first).size());
        for (qsizetype i = 0; i < probe::tables(first).size(); ++i) {
            QTextTable* before = probe::tables(first)[i];
            QTextTable* after = probe::tables(second)[i];
            QCOMPARE(after->rows(), before->rows());
            QCOMPARE(after->columns(), before->columns());
            QCOMPARE(after->format().columnWidthConstraints(), before->format().columnWidthConstraints());
        }
        QCOMPARE(rawText(second), rawText(first));
        QCOMPARE(rtf::writeRtf(second), written);
    }

    void formatsSurviveRoundTrip()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignRight);
        block.setLeftMargin(platform::units::twipsToDoc(1134));
        block.setTextIndent(platform::units::twipsToDoc(-567));
        block.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
        cursor.setBlockFormat(block);
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("Courier New Cyr")});
        format.setFontPointSize(14);
        format.setFontWeight(QFont::Bold);
        format.setFontUnderline(true);
        format.setForeground(QColor(0, 0, 255));
        format.setBackground(QColor(255, 255, 0));
        cursor.insertText(QStringLiteral("форматиран"), format);
        QTextCharFormat link;
        link.setAnchor(true);
        link.setAnchorHref(QStringLiteral("https://пример.бг/?a=1&b={x}\\y€"));
        cursor.insertText(QStringLiteral("връзка"), link);
        QTextBlockFormat broken;
        broken.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(broken);
        QTextCharFormat super;
        super.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        super.setFontStrikeOut(true);
        cursor.insertText(QStringLiteral("2"), super);
        cursor.insertBlock(QTextBlockFormat());   // an empty last paragraph is kept

        QTextDocument back;
        rtf::readRtfDocument(back, rtf::writeRtf(document));
        QCOMPARE(back.blockCount(), 3);
        QCOMPARE(probe::blockOf(back, "форматиран").alignment(), Qt::AlignRight);
        QCOMPARE(probe::blockOf(back, "форматиран").leftMargin(), block.leftMargin());
        QCOMPARE(probe::blockOf(back, "форматиран").textIndent(), block.textIndent());
        QCOMPARE(probe::blockOf(back, "форматиран").lineHeight(), 150.0);
        const QTextCharFormat read = probe::formatOf(back, "форматиран");
        QCOMPARE(probe::family(read), QStringLiteral("Courier New Cyr"));
        QCOMPARE(read.fontPointSize(), 14.0);
        QCOMPARE(read.fontWeight(), int(QFont::Bold));
        QVERIFY(read.fontUnderline());
        QCOMPARE(read.foreground().color(), QColor(0, 0, 255));
        QCOMPARE(read.background().color(), QColor(255, 255, 0));
        QCOMPARE(probe::formatOf(back, "връзка").anchorHref(), link.anchorHref());
        QCOMPARE(probe::blockOf(back, "2").pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
        QCOMPARE(probe::formatOf(back, "2").verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QVERIFY(probe::formatOf(back, "2").fontStrikeOut());
    }

    void picturesKeepTheirBytes()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        platform::PictureFailure error = platform::PictureFailure::None;
        const auto png = platform::storePictureFile(document, PENMARK_TEST_DATA "/rtf/pic.png", &error);
        const auto jpeg = platform::storePictureFile(document, PENMARK_TEST_DATA "/rtf/pic.jpg", &error);
        QVERIFY2(png && jpeg, qPrintable(penmark::document::pictureFailureMessage(error)));
        cursor.insertImage(*png);
        cursor.insertImage(*jpeg);
        const QByteArray metafile = "{\\pict\\emfblip\\picw100\\pich100 0a0b}";
        rtf::insertRtf(cursor, "{\\rtf1 " + metafile + "}");
        const QByteArray rtf = rtf::writeRtf(document);
        QVERIFY(rtf.contains("\\pngblip"));
        QVERIFY(rtf.contains("\\jpegblip"));
        QVERIFY(rtf.contains(metafile));

        QTextDocument back;
        rtf::readRtfDocument(back, rtf);
        const QList<QTextImageFormat> pictures = probe::pictures(back);
        QCOMPARE(pictures.size(), 3);
        QFile jpegFile(PENMARK_TEST_DATA "/rtf/pic.jpg");
        QVERIFY(jpegFile.open(QIODevice::ReadOnly));
        QCOMPARE(pictures[1].property(platform::PictureBytesProperty).toByteArray(), jpegFile.readAll());
        QVERIFY(qAbs(pictures[0].width() - png->width()) < platform::units::twipsToDoc(1));
        QVERIFY(qAbs(pictures[1].height() - jpeg->height()) < platform::units::twipsToDoc(1));
        QCOMPARE(pictures[2].property(platform::PictureBytesProperty).toByteArray(), metafile);
    }

    void tableSelections()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextTable* table = cursor.insertTable(3, 2);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                table->cellAt(r, c).firstCursorPosition().insertText(QStringLiteral("c%1%2").arg(r).arg(c));
        // Part of one cell: plain text, no table.
        QTextCursor part = table->cellAt(1, 1).firstCursorPosition();
        part.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 2);
        QTextDocument one;
        rtf::readRtfDocument(one, rtf::writeRtf(part));
        QCOMPARE(one.toPlainText(), QStringLiteral("c1"));
        QVERIFY(probe::tables(one).isEmpty());
        // From the second row on: the rows selected.
        QTextCursor rows = table->cellAt(1, 0).firstCursorPosition();
        rows.setPosition(table->cellAt(2, 1).lastPosition(), QTextCursor::KeepAnchor);
        QTextDocument two;
        rtf::readRtfDocument(two, rtf::writeRtf(rows));
        QCOMPARE(probe::tables(two).size(), 1);
        QCOMPARE(probe::tables(two)[0]->rows(), 2);
        QCOMPARE(probe::cellText(probe::tables(two)[0], 0, 0), QStringLiteral("c10"));
        // A table inside a cell is written as that cell's paragraphs.
        table->cellAt(0, 0).lastCursorPosition().insertTable(1, 2);
        QTextDocument nested;
        rtf::readRtfDocument(nested, rtf::writeRtf(document));
        QCOMPARE(probe::tables(nested).size(), 1);
        QCOMPARE(probe::tables(nested)[0]->rows(), 3);
        QVERIFY(probe::cellText(probe::tables(nested)[0], 0, 0).startsWith(QStringLiteral("c00")));
        QCOMPARE(probe::cellText(probe::tables(nested)[0], 2, 1), QStringLiteral("c21"));
    }

    // Regression: column widths from a file summed past the 32-bit range.
    void hugeColumnWidthsStayInRange()
    {
        QTextDocument document;
        QTextTableFormat format;
        format.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 2e9), QTextLength(QTextLength::FixedLength, 1e300)});
        QTextCursor(&document).insertTable(1, 2, format);
        const QByteArray rtf = rtf::writeRtf(document);
        QVERIFY2(QRegularExpression(QStringLiteral("\\\\cellx31680\\\\[^\\n]*\\\\cellx63360\\n")).match(QString::fromLatin1(rtf)).hasMatch(),
                 rtf.constData());
    }

    // Regression: 14.25 pt, the size text is typed in, was written as \fs29 and came back as 14.5.
    void sizesBetweenHalfPointsComeBackExactly_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<QByteArray>("halfPoints");   // what other readers take
        QTest::addColumn<bool>("exactWritten");
        QTest::newRow("14.25, the typing size") << 14.25 << QByteArray("\\fs28") << true;
        QTest::newRow("10.3") << 10.3 << QByteArray("\\fs21") << true;
        QTest::newRow("7.75") << 7.75 << QByteArray("\\fs16") << true;
        QTest::newRow("0.3, below the smallest half point") << 0.3 << QByteArray("\\fs1") << true;
        QTest::newRow("12, whole") << 12.0 << QByteArray("\\fs24") << false;
        QTest::newRow("10.5, a half") << 10.5 << QByteArray("\\fs21") << false;
    }
    void sizesBetweenHalfPointsComeBackExactly()
    {
        QFETCH(double, points);
        QFETCH(QByteArray, halfPoints);
        QFETCH(bool, exactWritten);
        QTextDocument document;
        QTextCharFormat format;
        format.setFontPointSize(points);
        QTextCursor(&document).insertText(QStringLiteral("размер"), format);
        const QByteArray rtf = rtf::writeRtf(document);
        QVERIFY2(rtf.contains(halfPoints + ' '), rtf.constData());
        QCOMPARE(rtf.contains("{\\*\\penmarkfs "), exactWritten);

        QTextDocument back;
        rtf::readRtfDocument(back, rtf);
        QCOMPARE(rawText(back), QStringLiteral("размер"));
        QCOMPARE(probe::formatOf(back, "размер").fontPointSize(), points);
    }

    // Penmark's exact size counts only beside the \fs it was written with: another
    // program may have changed the \fs and kept the destination it does not know.
    void anExactSizeCountsOnlyBesideItsHalfPoints_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<double>("points");   // of the word "дума"
        QTest::newRow("beside its \\fs") << QByteArray("{\\*\\penmarkfs 14.25}\\fs28 \\'e4\\'f3\\'ec\\'e0") << 14.25;
        QTest::newRow("in a group inside") << QByteArray("{\\*\\penmarkfs 14.25}\\fs28 a{\\b \\'e4\\'f3\\'ec\\'e0}") << 14.25;
        QTest::newRow("the \\fs was changed") << QByteArray("{\\*\\penmarkfs 14.25}\\fs40 \\'e4\\'f3\\'ec\\'e0") << 20.0;
        QTest::newRow("after \\plain") << QByteArray("{\\*\\penmarkfs 14.25}\\fs28 a\\plain\\fs28 \\'e4\\'f3\\'ec\\'e0") << 14.0;
        QTest::newRow("not a number") << QByteArray("{\\*\\penmarkfs 14,25}\\fs28 \\'e4\\'f3\\'ec\\'e0") << 14.0;
        QTest::newRow("beyond any size") << QByteArray("{\\*\\penmarkfs inf}\\fs28 \\'e4\\'f3\\'ec\\'e0") << 14.0;
    }
    void anExactSizeCountsOnlyBesideItsHalfPoints()
    {
        QFETCH(QByteArray, body);
        QFETCH(double, points);
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\ansi\\ansicpg1251 " + body + "}");
        QVERIFY2(!rawText(document).contains(QLatin1Char('4')), qPrintable(rawText(document)));
        QCOMPARE(probe::formatOf(document, "дума").fontPointSize(), points);
    }

    void selectionOnly()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("one\ntwo\nthree"));
        cursor.setPosition(2);
        cursor.setPosition(8, QTextCursor::KeepAnchor);   // "e\ntwo\n"
        QTextDocument target;
        QTextCursor at(&target);
        at.insertText(QStringLiteral("[]"));
        at.setPosition(1);
        rtf::insertRtf(at, rtf::writeRtf(cursor));
        QCOMPARE(rawText(target), QStringLiteral("[e\ntwo\n]"));

        cursor.clearSelection();
        QTextDocument empty;
        QVERIFY(!rtf::readRtfDocument(empty, rtf::writeRtf(cursor)).damaged);
        QVERIFY(empty.isEmpty());
    }
};

QTEST_MAIN(TestRtfWriter)
#include "tst_rtf_writer.moc"
