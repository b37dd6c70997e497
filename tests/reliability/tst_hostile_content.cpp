// Content that is valid RTF but extreme: a paragraph longer than Qt can lay out,
// lengths no page holds, pictures that are not what they say. Each input is
// made here; each must end in a document with every word, or a message.
#include "reliability_support.h"
#include "document/file_messages.h"
#include "print/pdf_probe.h"
#include "hostile_rtf_cases.h"
#include "platform/document_io.h"
#include "platform/html_nesting.h"
#include "platform/picture_store.h"
#include "platform/rich_text_mime.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/paragraph_limit.h"
#include "platform/rich_text_box.h"
#include "platform/rtf/rtf_limits.h"
#include "platform/units.h"
#include "print/pdf_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextTable>

using namespace penmark;
using reliability::readFile;
using reliability::writeFile;

namespace {

// "w0 w1 w2 ..." up to at least `length` characters: every word can be found again.
QByteArray numberedWords(qsizetype length)
{
    QByteArray text;
    text.reserve(length + 16);
    for (int i = 0; text.size() < length; ++i)
        text += 'w' + QByteArray::number(i) + ' ';
    text.chop(1);
    return text;
}

QByteArray rtfParagraph(const QByteArray& text) { return "{\\rtf1\\ansi " + text + "\\par}"; }

// The document's words in order, whatever breaks lie between them.
QStringList wordsOf(const QString& text) { return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts); }

// The words of `expected` that `shown` lacks. (The PDF's text may repeat a line at
// a page edge: one drawn outside the page's clip is still in the file.)
QStringList missingWords(const QString& shown, const QString& expected)
{
    const QStringList shownWords = wordsOf(shown);
    const QSet<QString> present(shownWords.begin(), shownWords.end());
    QStringList missing;
    for (const QString& word : wordsOf(expected))
        if (!present.contains(word))
            missing.append(word);
    return missing;
}

QList<QTextImageFormat> pictures(const QTextDocument& document)
{
    QList<QTextImageFormat> found;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                found.append(it.fragment().charFormat().toImageFormat());
    return found;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

bool hasRed(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            if (QColor(rgb.pixel(x, y)) == QColor(Qt::red))
                return true;
    return false;
}

QString pdfText(const QString& pdf)
{
    return pdf_probe::run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
}

} // namespace

class TestHostileContent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(scratch.isValid()); }

    // A paragraph past Qt's layout limit crashed the PDF conversion and the window;
    // now both refuse it with a message, and conversion to text keeps every character.
    void paragraphPastQtLayoutLimitIsRefusedForPdfButNotForText()
    {
        const QByteArray text(platform::QtLayoutLimit + 1, 'x');
        const QString input = scratch.filePath(QStringLiteral("long.rtf"));
        QVERIFY(writeFile(input, rtfParagraph(text)));
        QTextDocument document;
        QVERIFY(platform::loadDocument(document, input, platform::FileType::Detect).ok);

        const QString pdf = scratch.filePath(QStringLiteral("long.pdf"));
        QString error;
        QVERIFY(!print::writePdf(document, pdf, &error));
        QVERIFY2(error.contains(QString::number(platform::QtLayoutLimit)), qPrintable(error));
        QVERIFY(!QFile::exists(pdf));

        const QString txt = scratch.filePath(QStringLiteral("long.txt"));
        QVERIFY(platform::saveDocument(document, txt, platform::FileType::PlainText).ok);
        QCOMPARE(QFileInfo(txt).size(), text.size());

        // The window refuses it too, and keeps the document it had.
        platform::RichTextBox box;
        box.setText(QStringLiteral("kept"));
        platform::FileResult outcome;
        QVERIFY(!box.loadFile(input, penmark::platform::FileType::Detect, &outcome));
        const QString message = penmark::document::fileResultMessage(outcome);
        QVERIFY2(message.contains(QString::number(platform::QtLayoutLimit)), qPrintable(message));
        QCOMPARE(box.document()->toPlainText(), QStringLiteral("kept"));
    }

    // The window edits a long paragraph in pieces cut between words, says so,
    // and keeps every word; the load still leaves nothing to undo.
    void windowCutsLongParagraphsBetweenWords()
    {
        const QByteArray text = numberedWords(2 * platform::MaxEditedParagraph + 1000);
        const QString input = scratch.filePath(QStringLiteral("words.rtf"));
        QVERIFY(writeFile(input, rtfParagraph(text)));
        platform::RichTextBox box;
        platform::FileResult outcome;
        QVERIFY(box.loadFile(input, penmark::platform::FileType::Detect, &outcome));
        const QString message = penmark::document::fileResultMessage(outcome);
        QVERIFY2(message.contains(QString::number(platform::MaxEditedParagraph)), qPrintable(message));
        QTextDocument& document = *box.document();
        QCOMPARE(document.blockCount(), 3);
        QVERIFY(platform::longestParagraph(document) <= platform::MaxEditedParagraph);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            QVERIFY2(QRegularExpression(QStringLiteral("w\\d+$")).match(block.text()).hasMatch(), "cut inside a word");
        QCOMPARE(wordsOf(document.toPlainText()), wordsOf(QString::fromLatin1(text)));
        QVERIFY(!document.isModified());
        QVERIFY(!document.isUndoAvailable());
    }

    // \\li500000000 put the paragraph beyond the window's column; it is brought within it.
    void windowKeepsIndentedParagraphsInItsColumn_data()
    {
        QTest::addColumn<QByteArray>("indent");
        QTest::newRow("li") << QByteArray("\\li500000000");
        QTest::newRow("ri") << QByteArray("\\ri500000000");
        QTest::newRow("fi") << QByteArray("\\fi2147483647");
        QTest::newRow("negative fi") << QByteArray("\\fi-2147483648");
    }
    void windowKeepsIndentedParagraphsInItsColumn()
    {
        QFETCH(QByteArray, indent);
        const QString input = scratch.filePath(QStringLiteral("indent.rtf"));
        QVERIFY(writeFile(input, "{\\rtf1 before\\par " + indent + " probe words\\par}"));
        platform::RichTextBox box;
        box.resize(600, 400);
        box.show();
        QVERIFY(box.loadFile(input));
        const double column = box.document()->textWidth();
        const QTextBlockFormat f = box.document()->lastBlock().blockFormat();
        QVERIFY(f.leftMargin() >= 0 && f.rightMargin() >= 0 && f.leftMargin() + f.textIndent() >= 0);
        QVERIFY2(f.leftMargin() + f.rightMargin() + qMax(0.0, f.textIndent()) < column,
                 qPrintable(QStringLiteral("%1 %2 %3 of %4").arg(f.leftMargin()).arg(f.rightMargin()).arg(f.textIndent()).arg(column)));
    }

    // Pasting 40 MB of text had no guard. A pasted paragraph too long to edit is
    // cut between words like a loaded one, in the paste's one undo step, and the user is told.
    void pastedLongParagraphIsCutAndTold()
    {
        const QString text = QString::fromLatin1(numberedWords(platform::MaxEditedParagraph + 1000));
        platform::RichTextBox box;
        QSignalSpy told(&box, &platform::RichTextBox::pasteReshaped);
        QGuiApplication::clipboard()->setText(text);
        box.paste();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toInt(), 1);
        QVERIFY(penmark::document::splitParagraphsMessage(told.first().first().toInt())
                    .contains(QString::number(platform::MaxEditedParagraph)));
        QVERIFY(platform::longestParagraph(*box.document()) <= platform::MaxEditedParagraph);
        QCOMPARE(wordsOf(box.document()->toPlainText()), wordsOf(text));
        box.document()->undo();
        QVERIFY(box.document()->isEmpty());
    }

    // A word longer than the limit is cut at the limit; nothing is dropped.
    void wordLongerThanTheLimitIsCutAtIt()
    {
        QTextDocument document;
        document.setPlainText(QString(25, QLatin1Char('a')) + QStringLiteral(" b"));
        QCOMPARE(platform::splitLongParagraphs(document, 10), 1);
        QCOMPARE(document.toPlainText(), QStringLiteral("aaaaaaaaaa\naaaaaaaaaa\naaaaa b"));
    }

    // Printing lays a long paragraph out in pieces too: every word on the pages.
    void pdfOfLongParagraphHasEveryWord()
    {
        if (!pdf_probe::available())
            QSKIP("poppler-utils are not installed");
        const QByteArray text = numberedWords(platform::MaxEditedParagraph + 5000);
        QTextDocument document;
        document.setPlainText(QString::fromLatin1(text));
        const QString pdf = scratch.filePath(QStringLiteral("words.pdf"));
        QString error;
        QVERIFY2(print::writePdf(document, pdf, &error), qPrintable(error));
        QCOMPARE(missingWords(pdfText(pdf), QString::fromLatin1(text)), QStringList());
    }

    // An SVG passed off as a PNG named a local picture, which was read and
    // saved into the document. Now a picture is read only as its stated
    // format: the SVG is a placeholder, the document is damaged, nothing local is read.
    void svgStoredAsPngIsNotDecoded_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::newRow("png") << QByteArray("\\pngblip");
        QTest::newRow("jpeg") << QByteArray("\\jpegblip");
    }
    void svgStoredAsPngIsNotDecoded()
    {
        QFETCH(QByteArray, kind);
        QTextDocument document;
        const rtf::ReadResult read =
            rtf::readRtfDocument(document, "{\\rtf1 a{\\pict" + kind + " " + localSvg().toHex() + "}b}");
        QVERIFY(read.damaged);
        QVERIFY(!penmark::document::loadNotesMessage(read.notes).isEmpty());
        const QList<QTextImageFormat> found = pictures(document);
        QCOMPARE(found.size(), 1);
        QCOMPARE(found[0].property(platform::PictureKindProperty).toString(), platform::PictureKindRtfGroup);
        QVERIFY(!hasRed(platform::pictureImage(document, found[0])));
        QVERIFY(!rtf::writeRtf(document).contains(localPng.toHex()));
    }

    // The clipboard offers the same SVG as a PNG, as an SVG, or inside HTML: no picture comes of it.
    void svgOnTheClipboardIsNotDecoded_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("as png") << QStringLiteral("image/png");
        QTest::newRow("as svg") << QStringLiteral("image/svg+xml");
        QTest::newRow("in html") << QStringLiteral("text/html");
    }
    void svgOnTheClipboardIsNotDecoded()
    {
        QFETCH(QString, type);
        QMimeData mime;
        const QByteArray svg = localSvg();
        if (type == QLatin1String("text/html"))
            mime.setHtml(QStringLiteral("<p>a<img src=\"data:image/svg+xml;base64,%1\">b</p>").arg(QString::fromLatin1(svg.toBase64())));
        else
            mime.setData(type, svg);
        mime.setText(QStringLiteral("ab"));
        QTextDocument document;
        QTextCursor cursor(&document);
        platform::insertMime(cursor, &mime);
        for (const QTextImageFormat& format : pictures(document))
            QVERIFY(!hasRed(platform::pictureImage(document, format)));
        QVERIFY(document.toPlainText().contains(QStringLiteral("ab")) || !pictures(document).isEmpty());
    }

    // A real PNG and JPEG still show, read as what they say they are.
    void picturesOfTheirStatedFormatShow_data()
    {
        QTest::addColumn<QByteArray>("kind");
        QTest::addColumn<QByteArray>("bytes");
        QImage red(8, 8, QImage::Format_RGB32);
        red.fill(Qt::red);
        QTest::newRow("png") << QByteArray("\\pngblip") << encoded(red, "PNG");
        QTest::newRow("jpeg") << QByteArray("\\jpegblip") << encoded(red, "JPEG");
        QTest::newRow("png as jpeg") << QByteArray("\\jpegblip") << encoded(red, "PNG");
    }
    void picturesOfTheirStatedFormatShow()
    {
        QFETCH(QByteArray, kind);
        QFETCH(QByteArray, bytes);
        QTextDocument document;
        const rtf::ReadResult read = rtf::readRtfDocument(document, "{\\rtf1{\\pict" + kind + " " + bytes.toHex() + "}}");
        const bool matches = (kind == "\\pngblip") == bytes.startsWith("\x89PNG");
        QCOMPARE(read.damaged, !matches);
        QCOMPARE(pictures(document).size(), 1);
        const QImage shown = platform::pictureImage(document, pictures(document)[0]);
        QCOMPARE(shown.pixelColor(4, 4).red() > 200 && shown.pixelColor(4, 4).green() < 60, matches);
    }

    // Twelve huge pictures took 3 GB. Past the document's budget of decoded
    // pixels a picture is a placeholder that keeps its bytes, and the user is told.
    void picturesPastTheBudgetBecomePlaceholders()
    {
        // 7000 × 7000 at four bytes a pixel: five fit in the budget, the sixth does not.
        QImage big(7000, 7000, QImage::Format_Mono);
        big.fill(0);
        const QByteArray png = encoded(big, "PNG");
        const QByteArray group = "{\\pict\\pngblip " + png.toHex() + "}";
        QTextDocument document;
        const rtf::ReadResult read = rtf::readRtfDocument(document, "{\\rtf1 " + hostile::repeated(group, 6) + "}");
        QVERIFY(read.damaged);
        QVERIFY2(penmark::document::loadNotesMessage(read.notes).contains(QString::number(platform::DocumentPictureBudgetBytes >> 20)), qPrintable(penmark::document::loadNotesMessage(read.notes)));
        const QList<QTextImageFormat> found = pictures(document);
        QCOMPARE(found.size(), 6);
        QCOMPARE(found[4].property(platform::PictureKindProperty).toString(), platform::PictureKindPng);
        QCOMPARE(found[5].property(platform::PictureKindProperty).toString(), platform::PictureKindRtfGroup);
        QTextDocument saved;
        rtf::readRtfDocument(saved, rtf::writeRtf(document));
        QCOMPARE(pictures(saved).size(), 6);
        QCOMPARE(rtf::writeRtf(document).count(png.toHex().left(128)), 6);

        // Pasted into the full document, a picture finds the budget spent.
        QTextCursor end(&document);
        end.movePosition(QTextCursor::End);
        QVERIFY(penmark::document::loadNotesMessage(rtf::insertRtf(end, "{\\rtf1 " + group + "}").notes)
                    .contains(QString::number(platform::DocumentPictureBudgetBytes >> 20)));
        QCOMPARE(pictures(document).last().property(platform::PictureKindProperty).toString(), platform::PictureKindRtfGroup);
    }

    // Text in a picture's group, before \pict or in a field result inside it,
    // was kept in the placeholder too: each open and save added a copy.
    void placeholderKeepsOnlyThePicture_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("text before pict") << QByteArray("{\\rtf1 {hello \\pict\\wmetafile8\\picw10\\pich10 0102}\\par}");
        QTest::newRow("field result inside")
            << QByteArray("{\\rtf1 {\\pict\\wmetafile8\\picw10\\pich10 {\\fldrslt hello} 0102}\\par}");
        QTest::newRow("unknown kind") << QByteArray("{\\rtf1 {hello {\\pict\\dibitmap0\\picw10\\pich10 0102}}\\par}");
    }
    void placeholderKeepsOnlyThePicture()
    {
        QFETCH(QByteArray, rtf);
        const QString path = scratch.filePath(QStringLiteral("cycle.rtf"));
        QVERIFY(writeFile(path, rtf));
        for (int cycle = 1; cycle <= 3; ++cycle) {
            QTextDocument document;
            QVERIFY(platform::loadDocument(document, path, platform::FileType::Detect).ok);
            QCOMPARE(document.toPlainText().count(QStringLiteral("hello")), 1);
            QCOMPARE(pictures(document).size(), 1);
            QVERIFY(platform::saveDocument(document, path, platform::FileType::Rtf).ok);
        }
        QCOMPARE(readFile(path).count("0102"), 1);
    }

    // Lengths no page holds hung the layout, emptied the PDF or dropped letters.
    // Read, each stays within 22 inches; printed, every word is on the pages.
    void lengthsNoPageHoldsKeepEveryWord_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("sb500000000") << QByteArray("before\\par \\sb500000000 probe\\par\\pard after\\par");
        for (const char* word : {"sb2147483647", "sa2147483647", "sl-2147483648", "sl2147483647", "fi2147483647",
                                 "fi-2147483648", "li500000000", "ri500000000", "li-500000000", "li31680\\ri31680"})
            QTest::newRow(word) << "before\\par \\" + QByteArray(word) + " probe words here\\par\\pard after\\par";
        QTest::newRow("200 paragraphs of sb1000000") << hostile::numbered("\\pard\\sb1000000 p", "\\par ", 200);
    }
    void lengthsNoPageHoldsKeepEveryWord()
    {
        QFETCH(QByteArray, rtf);
        const QString input = scratch.filePath(QStringLiteral("lengths.rtf"));
        QVERIFY(writeFile(input, "{\\rtf1 " + rtf + "}"));
        QTextDocument document;
        QVERIFY(platform::loadDocument(document, input, platform::FileType::Detect).ok);
        const double largest = platform::units::twipsToDoc(rtf::MaxLengthTwips);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            const QTextBlockFormat f = block.blockFormat();
            for (const double length : {f.leftMargin(), f.rightMargin(), f.textIndent(), f.topMargin(),
                                        f.bottomMargin(), f.lineHeight()})
                QVERIFY2(qAbs(length) <= largest, qPrintable(QString::number(length)));
        }
        if (!pdf_probe::available())
            QSKIP("poppler-utils are not installed");
        const QString pdf = scratch.filePath(QStringLiteral("lengths.pdf"));
        QString error;
        QVERIFY2(print::writePdf(document, pdf, &error), qPrintable(error));
        QCOMPARE(missingWords(pdfText(pdf), document.toPlainText()), QStringList());
        // A paragraph's space or line is at most a page: a few pages a paragraph, not thousands.
        QVERIFY(pdf_probe::pageCount(pdf) <= 2 * document.blockCount() + 2);
    }

    // A table grown in doubling batches was trimmed at its end in time that grows
    // with the removed cells times all cells: 4,098 rows of 64 cells took minutes.
    // Its rows are counted ahead; each table has exactly the rows it was given.
    void tablesGetTheirRowsInOneBatch_data()
    {
        QTest::addColumn<int>("firstRows");
        QTest::addColumn<int>("secondRows");
        QTest::newRow("one wide table") << 4098 << 0;
        QTest::newRow("two tables") << 300 << 5;
        QTest::newRow("one row") << 1 << 1;
    }
    void tablesGetTheirRowsInOneBatch()
    {
        QFETCH(int, firstRows);
        QFETCH(int, secondRows);
        QByteArray rtf = "{\\rtf1 \\trowd" + hostile::numbered("\\cellx1", "00", 64) + " "
                         + hostile::repeated("\\intbl x\\cell\\row ", firstRows) + "\\pard between\\par ";
        if (secondRows > 0)
            rtf += "\\trowd\\cellx1000 " + hostile::repeated("{\\intbl y\\cell}\\row ", secondRows) + "\\pard after\\par";
        QTextDocument document;
        rtf::readRtfDocument(document, rtf + "}");
        QList<int> rows;
        for (QTextFrame* frame : document.rootFrame()->childFrames())
            if (auto* table = qobject_cast<QTextTable*>(frame))
                rows.append(table->rows());
        const QList<int> expected = secondRows > 0 ? QList<int>{firstRows, secondRows} : QList<int>{firstRows};
        QCOMPARE(rows, expected);
        QCOMPARE(document.toPlainText().count(QLatin1Char('x')), firstRows);
        QCOMPARE(document.toPlainText().count(QLatin1Char('y')), secondRows);
    }

    // Pasting 2,000 nested tables stayed minutes in Qt's layout. The nesting of
    // what is pasted is capped; the text of every level stays.
    void deeplyNestedHtmlIsPastedWithItsText_data()
    {
        QTest::addColumn<int>("depth");
        QTest::newRow("2000 tables") << 2000;
        QTest::newRow("20000 tables") << 20000;
    }
    void deeplyNestedHtmlIsPastedWithItsText()
    {
        QFETCH(int, depth);
        QString html;
        for (int i = 0; i < depth; ++i)
            html += QStringLiteral("<table><tr><td>t%1 ").arg(i);
        for (int i = 0; i < depth; ++i)
            html += QStringLiteral("</td></tr></table>");
        QMimeData mime;
        mime.setHtml(html);
        QTextDocument document;
        QTextCursor cursor(&document);
        platform::insertMime(cursor, &mime);
        QVERIFY(document.pageCount() >= 1);
        QStringList words;
        for (int i = 0; i < depth; ++i)
            words.append(QStringLiteral("t%1").arg(i));
        QCOMPARE(missingWords(document.toPlainText(), words.join(u' ')), QStringList());
        int deepest = 0;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            int tables = 0;
            for (QTextFrame* frame = QTextCursor(block).currentFrame(); frame; frame = frame->parentFrame())
                tables += qobject_cast<QTextTable*>(frame) != nullptr;
            deepest = qMax(deepest, tables);
        }
        QVERIFY(deepest <= platform::MaxHtmlTableNesting);
    }

private:
    // An SVG that draws a local red picture over its whole area.
    QByteArray localSvg()
    {
        const QString png = scratch.filePath(QStringLiteral("local.png"));
        if (!QFile::exists(png)) {
            QImage red(16, 16, QImage::Format_RGB32);
            red.fill(Qt::red);
            localPng = encoded(red, "PNG");
            writeFile(png, localPng);
        }
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                              "width=\"16\" height=\"16\"><image xlink:href=\"%1\" width=\"16\" height=\"16\"/></svg>")
            .arg(png.toHtmlEscaped())
            .toUtf8();
    }

    QTemporaryDir scratch;
    QByteArray localPng;
};

int main(int argc, char** argv) { return reliability::runWithHangLimit<TestHostileContent>(argc, argv); }

#include "tst_hostile_content.moc"
