// Headers, footers, notes and the document information: read from files as Word
// and LibreOffice write them, kept beside the body, and written back so that a
// second reading finds them all again.
#include "document_probe.h"
#include "document/file_messages.h"
#include "platform/document_io.h"
#include "platform/document_parts.h"
#include "platform/note_tips.h"
#include "platform/rich_text_box.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_style_sheet.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/units.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextFrame>

using namespace penmark;
using platform::Band;
using platform::DocumentParts;
using platform::PageKind;

namespace {

QByteArray sample(const QString& name)
{
    return test_files::readFile(QStringLiteral(PENMARK_TEST_DATA "/rtf/") + name);
}

QString partText(const QTextDocument& body, Band band, PageKind kind = PageKind::All)
{
    const QTextDocument* part = DocumentParts::of(body).headerFooter(band, kind);
    return part ? part->toPlainText().trimmed() : QStringLiteral("<none>");
}

// Each note as "mark|kind|text", in the order of the marks in the body.
QStringList notes(const QTextDocument& body)
{
    QStringList result;
    const DocumentParts& parts = DocumentParts::of(body);
    for (const platform::NoteMark& mark : platform::noteMarks(body)) {
        QTextCursor cursor(const_cast<QTextDocument*>(&body));
        cursor.setPosition(mark.position);
        cursor.setPosition(mark.position + mark.length, QTextCursor::KeepAnchor);
        const platform::Note* note = parts.findNote(mark.note);
        result << QStringLiteral("%1|%2|%3")
                      .arg(cursor.selectedText(), note->endnote ? QStringLiteral("end") : QStringLiteral("foot"),
                           note->text->toPlainText().trimmed());
    }
    return result;
}

// Penmark's own file, read again, shows the same text and is written the same way.
bool readsBackAsWritten(const QTextDocument& document, const QByteArray& written)
{
    QTextDocument again;
    rtf::readRtfDocument(again, written);
    [&] {
        QCOMPARE(again.toPlainText(), document.toPlainText());
        QCOMPARE(rtf::writeRtf(again), written);
    }();
    return !QTest::currentTestFailed();
}

} // namespace

class TestDocumentParts : public QObject {
    Q_OBJECT

private slots:
    void readsWhatWordAndLibreOfficeWrite_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("footer");
        QTest::addColumn<QStringList>("notes");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("body");
        QTest::newRow("Word") << "word-headers-notes.rtf" << QStringLiteral("Годишен отчет HeaderWord")
                              << QStringLiteral("FooterWord Page 1 of 2")
                              << QStringList{QStringLiteral("1|foot|FootnoteWord бележка."),
                                             QStringLiteral("1|end|EndnoteWord."),
                                             QStringLiteral("2|foot|SecondNoteWord.")}
                              << QStringLiteral("Годишен отчет")
                              << QStringLiteral("BodyFirst текст with a note1 and more.");
        QTest::newRow("LibreOffice") << "libreoffice-headers-notes.rtf" << QStringLiteral("HeadLO горе")
                                     << QStringLiteral("<none>")
                                     << QStringList{QStringLiteral("1|foot|NoteLO бележка")}
                                     << QStringLiteral("Заглавие") << QStringLiteral("BodyLO текст1 ends here.");
    }

    // The parts are where they belong and nothing of them leaks into the body.
    void readsWhatWordAndLibreOfficeWrite()
    {
        QFETCH(QString, file);
        QFETCH(QString, header);
        QFETCH(QString, footer);
        QFETCH(QStringList, notes);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QTextDocument document;
        QVERIFY(!rtf::readRtfDocument(document, sample(file)).damaged);
        QCOMPARE(partText(document, Band::Header), header);
        QCOMPARE(partText(document, Band::Footer), footer);
        QCOMPARE(::notes(document), notes);
        QCOMPARE(DocumentParts::of(document).info.title, title);
        QCOMPARE(document.begin().text(), body);
        QVERIFY(!document.toPlainText().contains(QStringLiteral("Note")));
        QVERIFY(!document.toPlainText().contains(QStringLiteral("Head")));
        // Marks are superscript, like the writers' own.
        const platform::NoteMark first = platform::noteMarks(document).first();
        QTextCursor mark(&document);
        mark.setPosition(first.position + 1);
        QCOMPARE(mark.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    }

    // What was read is written back, and reading that gives the same parts again.
    void writtenBackAndReadAgain_data() { readsWhatWordAndLibreOfficeWrite_data(); }
    void writtenBackAndReadAgain()
    {
        QFETCH(QString, file);
        QFETCH(QString, header);
        QFETCH(QString, footer);
        QFETCH(QStringList, notes);
        QFETCH(QString, title);
        QFETCH(QString, body);
        QTextDocument original;
        rtf::readRtfDocument(original, sample(file));
        const QByteArray written = rtf::writeRtf(original);
        QVERIFY(written.contains("\\chftn"));
        QTextDocument again;
        QVERIFY(!rtf::readRtfDocument(again, written).damaged);
        QCOMPARE(partText(again, Band::Header), header);
        QCOMPARE(partText(again, Band::Footer), footer);
        QCOMPARE(::notes(again), notes);
        QCOMPARE(DocumentParts::of(again).info.title, title);
        QCOMPARE(DocumentParts::of(again).info.created, DocumentParts::of(original).info.created);
        QCOMPARE(again.begin().text(), body);
        // From the information on, a second save writes what the first wrote.
        const QByteArray rewritten = rtf::writeRtf(again);
        QCOMPARE(rewritten.mid(rewritten.indexOf("{\\info")), written.mid(written.indexOf("{\\info")));
    }

    // The page number fields of a footer stay fields, so that each page prints its own.
    void pageFieldsKeepTheirInstructions()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, sample(QStringLiteral("word-headers-notes.rtf")));
        const QByteArray written = rtf::writeRtf(document);
        QVERIFY(written.contains("{\\field{\\*\\fldinst PAGE \\\\* MERGEFORMAT}"));
        QVERIFY(written.contains("{\\field{\\*\\fldinst NUMPAGES \\\\* MERGEFORMAT}"));
    }

    // Each section keeps what it names itself and where it starts in the body;
    // Penmark's save writes it after that section's \\sect and reads back the same.
    void sectionsKeepTheirOwnHeaders()
    {
        QTextDocument read;
        QVERIFY(!rtf::readRtfDocument(read, sample(QStringLiteral("word-sections.rtf"))).damaged);
        // Nothing is left for the save question to name.
        QVERIFY(DocumentParts::of(read).unkept.isEmpty());
        const QByteArray written = rtf::writeRtf(read);
        QCOMPARE(written.count("\\sect}"), 2);
        QCOMPARE(written.count("\\sectd"), 3);
        QVERIFY(written.indexOf("HeadTwo") > written.indexOf("SecOnePageTwo"));
        QVERIFY(written.indexOf("HeadTwo") < written.indexOf("SecTwoPageOne"));
        QTextDocument again;
        QVERIFY(!rtf::readRtfDocument(again, written).damaged);
        QCOMPARE(again.toPlainText(), read.toPlainText());
        for (const QTextDocument* document : {&read, &again}) {
            const DocumentParts& parts = DocumentParts::of(*document);
            QCOMPARE(parts.sectionCount(), 3);
            const QList<platform::SectionStartMark> starts = platform::sectionStarts(*document);
            QStringList firstBlocks;
            for (const platform::SectionStartMark& start : starts)
                firstBlocks << document->findBlock(start.position).text();
            QCOMPARE(firstBlocks, (QStringList{QStringLiteral("SecOnePageOne text."), QStringLiteral("SecTwoPageOne text."),
                                               QStringLiteral("SecThreePageOne text.")}));
            QCOMPARE(partText(*document, Band::Header, PageKind::First), QStringLiteral("TitleHead"));
            QCOMPARE(parts.headerFooter(Band::Header, PageKind::Right, 1)->toPlainText().trimmed(),
                     QStringLiteral("HeadTwo втори"));
            QVERIFY(!parts.headerFooter(Band::Footer, PageKind::Right, 1));
            QVERIFY(!parts.section(2).hasOwnHeadersOrFooters());
            QCOMPARE(parts.section(0).titlePage, true);
            QCOMPARE(parts.section(1).titlePage, false);
            QCOMPARE(parts.section(2).restartsNumbering, true);
            QCOMPARE(parts.section(1).headerFromTopTwips, 708);
        }
    }

    // Enter in a section's first paragraph makes a paragraph that carries its format,
    // the section's mark with it: the section still starts once, where it started.
    void splittingASectionsFirstParagraphKeepsOneSection()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, sample(QStringLiteral("word-sections.rtf")));
        QTextCursor cursor(&document);
        cursor.setPosition(document.find(QStringLiteral("SecTwoPageOne")).selectionStart());
        cursor.insertBlock();
        cursor.movePosition(QTextCursor::EndOfBlock);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("Added"));
        const QList<platform::SectionStartMark> starts = platform::sectionStarts(document);
        QCOMPARE(starts.size(), 3);
        QCOMPARE(document.findBlock(starts[1].position).next().text(), QStringLiteral("SecTwoPageOne text."));
        const QByteArray written = rtf::writeRtf(document);
        QCOMPARE(written.count("\\sect}"), 2);
        QTextDocument again;
        rtf::readRtfDocument(again, written);
        QCOMPARE(DocumentParts::of(again).sectionCount(), 3);
    }

    // Past a thousand sections their headers are not kept, and the save question says so.
    void headersOfTooManySectionsAreNamedAsLost()
    {
        QByteArray rtf = "{\\rtf1\\ansi ";
        for (int i = 0; i <= 1000; ++i)
            rtf += "\\sectd{\\header\\pard Head" + QByteArray::number(i) + "\\par}\\pard Text\\sect\n";
        QTextDocument document;
        rtf::readRtfDocument(document, rtf + "}");
        const DocumentParts& parts = DocumentParts::of(document);
        QCOMPARE(parts.headerFooter(Band::Header, PageKind::All, 999)->toPlainText(), QStringLiteral("Head999"));
        QVERIFY(!parts.headerFooter(Band::Header, PageKind::All, 1000));
        QCOMPARE(penmark::document::unkeptPartsList(parts.unkept), QStringLiteral("колонтитулите на разделите след 1000-ния"));
    }

    // A pasted piece brings its text and its breaks, never sections of its own.
    void pastedPieceBringsNoSections()
    {
        QTextDocument target;
        QTextCursor at(&target);
        rtf::insertRtf(at, sample(QStringLiteral("word-sections.rtf")));
        QVERIFY(target.toPlainText().contains(QStringLiteral("SecThreePageTwo")));
        QCOMPARE(platform::sectionStarts(target).size(), 1);
        QCOMPARE(DocumentParts::of(target).sectionCount(), 1);
        QVERIFY(!DocumentParts::of(target).hasHeadersOrFooters());
    }

    // Notes count from the file's first number, and again from it in each section
    // where the file says so; Penmark's save keeps both.
    void noteNumbersRestartAsTheFileSays_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<bool>("endnotes");
        QTest::addColumn<QStringList>("marks");
        QTest::newRow("on through sections") << QByteArray("\\ftnrstcont") << false << QStringList{"1", "2", "3"};
        QTest::newRow("from a first number") << QByteArray("\\ftnstart5") << false << QStringList{"5", "6", "7"};
        QTest::newRow("again in each section") << QByteArray("\\ftnrestart") << false << QStringList{"1", "2", "1"};
        QTest::newRow("both") << QByteArray("\\ftnstart5\\ftnrestart") << false << QStringList{"5", "6", "5"};
        QTest::newRow("endnotes in each section") << QByteArray("\\aftnstart3\\aftnrestart") << true
                                                  << QStringList{"3", "4", "3"};
        QTest::newRow("footnote words leave endnotes") << QByteArray("\\ftnstart5\\ftnrestart") << true
                                                       << QStringList{"1", "2", "3"};
    }
    void noteNumbersRestartAsTheFileSays()
    {
        QFETCH(QByteArray, words);
        QFETCH(bool, endnotes);
        QFETCH(QStringList, marks);
        const QByteArray note = endnotes ? "{\\super\\chftn}{\\footnote\\ftnalt {\\super\\chftn} Note.}"
                                         : "{\\super\\chftn}{\\footnote {\\super\\chftn} Note.}";
        QTextDocument read;
        rtf::readRtfDocument(read, "{\\rtf1\\ansi" + words + "\\sectd One" + note + "\\par Two" + note + "\\sect\\sectd Three"
                                       + note + "\\par}");
        QTextDocument again;
        rtf::readRtfDocument(again, rtf::writeRtf(read));
        for (const QTextDocument* document : {&read, &again}) {
            QStringList found;
            for (const QString& entry : notes(*document))
                found << entry.section(QLatin1Char('|'), 0, 0);
            QCOMPARE(found, marks);
        }
    }

    // Styles used only in a header or a note are in the one style sheet, under the
    // numbers their paragraphs refer to, in the whole document and in a copied piece.
    void stylesOfHeadersAndNotesAreInTheStyleSheet()
    {
        QTextDocument read;
        rtf::readRtfDocument(read, "{\\rtf1\\ansi{\\stylesheet{\\s0 Normal;}{\\s1\\qc Body Style;}{\\s2\\qr Head Style;}"
                                   "{\\s3\\qj Note Style;}}{\\header\\pard\\s2 Head\\par}"
                                   "\\pard\\s1 Body{\\super\\chftn}{\\footnote\\pard\\s3 {\\super\\chftn} Note.}\\par}");
        QTextCursor piece(&read);
        piece.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextDocument again, pasted;
        rtf::readRtfDocument(again, rtf::writeRtf(read));
        QTextCursor at(&pasted);
        rtf::insertRtf(at, rtf::writeRtf(piece));
        const auto styleOf = [](const QTextDocument& document) {
            return document.begin().blockFormat().stringProperty(rtf::ParagraphStyleProperty);
        };
        for (const QTextDocument* document : {&read, &again}) {
            const DocumentParts& parts = DocumentParts::of(*document);
            QCOMPARE(styleOf(*document), QStringLiteral("Body Style"));
            QCOMPARE(styleOf(*parts.headerFooter(Band::Header, PageKind::All)), QStringLiteral("Head Style"));
            QCOMPARE(styleOf(*parts.notes().first().text), QStringLiteral("Note Style"));
        }
        QCOMPARE(styleOf(*DocumentParts::of(pasted).notes().first().text), QStringLiteral("Note Style"));
    }

    // A header with no text, as Word leaves one for its style's stops, keeps its
    // paragraph's stops, style and font size through a save: they were written as
    // a bare paragraph mark, and another program then had a plain empty header.
    void emptyHeaderKeepsItsParagraph()
    {
        QTextDocument read;
        rtf::readRtfDocument(read, "{\\rtf1\\ansi{\\stylesheet{\\s0 Normal;}{\\s15\\tqc\\tx4680\\tqr\\tx9360 header;}}"
                                   "{\\header\\pard\\plain\\s15\\tqc\\tx4680\\tqr\\tx9360\\fs18\\par}\\pard Body\\par}");
        const QByteArray written = rtf::writeRtf(read);
        QVERIFY2(written.contains("{\\header \\pard\\s1\\tqc\\tx4680\\tqr\\tx9360 "), written.constData());
        QTextDocument again;
        rtf::readRtfDocument(again, written);
        const QTextBlock head = DocumentParts::of(again).headerFooter(Band::Header, PageKind::All)->firstBlock();
        QCOMPARE(head.blockFormat().stringProperty(rtf::ParagraphStyleProperty), QStringLiteral("header"));
        const QList<QTextOption::Tab> tabs = head.blockFormat().tabPositions();
        QCOMPARE(tabs.size(), 2);
        QCOMPARE(tabs[0].type, QTextOption::CenterTab);
        QCOMPARE(tabs[1].type, QTextOption::RightTab);
        QCOMPARE(qRound(platform::units::docToTwips(tabs[1].position)), 9360);
        QCOMPARE(head.charFormat().fontPointSize(), 9.0);
    }

    // A header's text starts from the document's default character format, as
    // LibreOffice reads it, whatever size the body had set when the header opened;
    // the body keeps its own. Regression: a header table of unsized text was read
    // at the body's 10 points, a line too short beside LibreOffice's page.
    void aHeaderStartsFromTheDefaultCharacterFormat_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("size before the font table")
            << QByteArray("{\\rtf\\ansi\\deff0\\fs20{\\fonttbl{\\f0 Times New Roman;}}{\\header\\pard Head\\par}Body\\par}");
        QTest::newRow("size right before the header")
            << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\fs20\\b{\\header\\pard Head\\par}Body\\par}");
    }
    void aHeaderStartsFromTheDefaultCharacterFormat()
    {
        QFETCH(QByteArray, rtf);
        QTextDocument document;
        rtf::readRtfDocument(document, rtf);
        const QTextDocument* header = DocumentParts::of(document).headerFooter(Band::Header, PageKind::All);
        QVERIFY(header);
        const QTextCharFormat headerText = QTextCursor(header->begin()).charFormat();
        QTextCursor body(document.begin());
        body.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(body.charFormat().fontPointSize(), 10.0);
        QCOMPARE(headerText.fontPointSize() > 0 ? headerText.fontPointSize() : header->defaultFont().pointSizeF(), 12.0);
        QCOMPARE(headerText.fontWeight() > QFont::Normal, false);
    }

    // A note whose mark is the writer's own character (an asterisk) keeps that mark.
    void ownMarkStaysAsWritten()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\ansi Text{\\super *}{\\footnote {\\super *} Own mark.} after.\\par}");
        QCOMPARE(notes(document), QStringList{QStringLiteral("*|foot|Own mark.")});
        QCOMPARE(document.toPlainText(), QStringLiteral("Text* after."));
        QTextDocument again;
        rtf::readRtfDocument(again, rtf::writeRtf(document));
        QCOMPARE(notes(again), notes(document));
        QCOMPARE(again.toPlainText(), document.toPlainText());
    }

    // Copying a selection copies its notes, never the document's headers.
    void selectionCarriesNotesNotHeaders()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, sample(QStringLiteral("word-headers-notes.rtf")));
        QTextCursor selection(&document);
        selection.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        const QByteArray copied = rtf::writeRtf(selection);
        QVERIFY(!copied.contains("\\header"));
        QTextDocument target;
        QTextCursor at(&target);
        rtf::insertRtf(at, copied);
        QCOMPARE(notes(target), QStringList{QStringLiteral("1|foot|FootnoteWord бележка.")});
        QCOMPARE(partText(target, Band::Header), QStringLiteral("<none>"));
    }

    // Marks count again from 1 when notes come and go.
    void marksAreRenumberedInOrder()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, sample(QStringLiteral("word-headers-notes.rtf")));
        QTextCursor first(&document);
        first.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        first.removeSelectedText();   // the first footnote and its mark go
        QVERIFY(platform::renumberNoteMarks(document, DocumentParts::of(document)));
        QCOMPARE(notes(document), (QStringList{QStringLiteral("1|end|EndnoteWord."), QStringLiteral("1|foot|SecondNoteWord.")}));
    }

    // New, a plain text file and another RTF file leave none of the old parts behind.
    void replacingTheDocumentDropsItsParts()
    {
        QTemporaryDir dir;
        const QString text = dir.filePath(QStringLiteral("plain.txt"));
        QVERIFY(test_files::writeFile(text, "plain"));
        platform::RichTextBox box;
        rtf::readRtfDocument(*box.document(), sample(QStringLiteral("word-headers-notes.rtf")));
        QVERIFY(!DocumentParts::of(*box.document()).isEmpty());
        box.setText(QString());
        QVERIFY(DocumentParts::of(*box.document()).isEmpty());

        rtf::readRtfDocument(*box.document(), sample(QStringLiteral("word-headers-notes.rtf")));
        QVERIFY(platform::loadDocument(*box.document(), text, platform::FileType::Detect).ok);
        QVERIFY(DocumentParts::of(*box.document()).isEmpty());

        rtf::readRtfDocument(*box.document(), sample(QStringLiteral("word-headers-notes.rtf")));
        rtf::readRtfDocument(*box.document(), "{\\rtf1\\ansi Only a body.\\par}");
        QVERIFY(DocumentParts::of(*box.document()).isEmpty());
    }

    // In the editor the note's text is what the mark's tooltip shows.
    void noteTextIsReachableFromItsMark()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, sample(QStringLiteral("word-headers-notes.rtf")));
        const int mark = platform::noteMarks(document).first().position;
        QCOMPARE(platform::noteTextAt(document, mark), QStringLiteral("FootnoteWord бележка."));
        QCOMPARE(platform::noteTextAt(document, 0), QString());
    }

    // Bookmarks, hidden text, comments and destinations Penmark does not know stay
    // in their paragraph, before the text that followed them, and are written back.
    void piecesNotShownAreWrittenBack_data()
    {
        QTest::addColumn<QByteArray>("piece");
        QTest::addColumn<QString>("before");
        QTest::newRow("bookmark start") << QByteArray("{\\*\\bkmkstart intro}") << QStringLiteral("Marked text");
        QTest::newRow("bookmark end") << QByteArray("{\\*\\bkmkend intro}") << QStringLiteral(" and ");
        QTest::newRow("hidden text") << QByteArray("{\\v hidden words}") << QStringLiteral("visible.");
        QTest::newRow("comment") << QByteArray("{\\*\\atnauthor John Doe}\\chatn {\\*\\annotation{\\*\\atnref 1}\\pard Comment body text}")
                                 << QStringLiteral(". Unknown ");
        QTest::newRow("unknown destination") << QByteArray("{\\*\\xyzzy keep me}") << QStringLiteral(" end.");
    }
    void piecesNotShownAreWrittenBack()
    {
        QFETCH(QByteArray, piece);
        QFETCH(QString, before);
        QTextDocument document;
        QVERIFY(!rtf::readRtfDocument(document, sample(QStringLiteral("word-kept-pieces.rtf"))).damaged);
        QVERIFY(!document.toPlainText().contains(QStringLiteral("hidden")));
        QVERIFY(!document.toPlainText().contains(QStringLiteral("Comment body")));
        const QByteArray written = rtf::writeRtf(document);
        QVERIFY2(written.contains(piece + "{\\f1\\fs24 " + before.toLatin1()), written.constData());
        QVERIFY(readsBackAsWritten(document, written));
    }

    // A paragraph hidden up to its mark takes no line, as word processors hide it, and
    // is written back hidden, its mark with it.
    void hiddenParagraphsTakeNoLine()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\ansi\\pard Shown one\\par\\pard{\\v Hidden one\\par}"
                                       "\\pard{\\v Hidden two}{\\v\\par}\\pard Shown two\\par}");
        QCOMPARE(document.toPlainText(), QStringLiteral("Shown one\nShown two"));
        const QByteArray written = rtf::writeRtf(document);
        QVERIFY2(written.contains("{\\v Hidden one\\par Hidden two\\par }"), written.constData());
        QVERIFY(readsBackAsWritten(document, written));
    }

    // Settings of the document as a whole, before its first text, are not text pieces.
    void documentSettingsAreNotKeptAsText()
    {
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\ansi{\\*\\pgdsctbl{\\pgdsc0{\\header Copy}}}Body\\par}");
        QVERIFY(!rtf::writeRtf(document).contains("pgdsctbl"));
    }

    // A text box's text stands in the flow where the box is anchored, once, in a box
    // of the shape's width with its line, and is written back inside the box with the
    // box's own settings. (The box's edges count as paragraph breaks in the plain text.)
    void textBoxTextIsShownAndWrittenBackBoxed()
    {
        QTextDocument document;
        QVERIFY(!rtf::readRtfDocument(document, sample(QStringLiteral("word-text-box.rtf"))).damaged);
        QCOMPARE(document.toPlainText(),
                 QStringLiteral("Before the box \nBoxWordOne inside\nBoxWordTwo\n after the box.\nNext paragraph."));
        const QTextFrame* box = QTextCursor(document.find(QStringLiteral("BoxWordTwo"))).currentFrame();
        QVERIFY(box != document.rootFrame());
        QCOMPARE(QTextCursor(document.find(QStringLiteral("BoxWordOne"))).currentFrame(), box);
        QVERIFY(box->frameFormat().border() > 0);
        QCOMPARE(box->frameFormat().width().rawValue() - box->frameFormat().leftMargin(),
                 platform::units::twipsToDoc(5400 - 1800));
        const QByteArray written = rtf::writeRtf(document);
        QVERIFY(written.contains("{\\shp{\\*\\shpinst\\shpleft1800\\shptop200\\shpright5400"));
        QCOMPARE(written.count("{\\shptxt "), 1);
        QCOMPARE(written.count("BoxWordOne"), 1);
        QVERIFY(readsBackAsWritten(document, written));
    }

    // A file cut off inside a note or a header keeps what was read, the body included.
    void cutOffInsideAPartLosesNothingBefore()
    {
        QTextDocument document;
        const rtf::ReadResult result = rtf::readRtfDocument(
            document, "{\\rtf1\\ansi {\\header Head} Body{\\super\\chftn}{\\footnote Note te");
        QVERIFY(result.damaged);
        QCOMPARE(partText(document, Band::Header), QStringLiteral("Head"));
        QCOMPARE(notes(document), QStringList{QStringLiteral("1|foot|Note te")});
        QVERIFY(document.toPlainText().trimmed().startsWith(QStringLiteral("Body")));
    }
};

QTEST_MAIN(TestDocumentParts)
#include "tst_document_parts.moc"
