// Fields as Word writes them: each keeps its instruction with its result, is
// written back whole, and survives editing of its result in the real control.
#include "document_probe.h"
#include "platform/fields.h"
#include "platform/rich_text_box.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace penmark;

namespace {

QByteArray document(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Times New Roman;}}\\pard " + body + "\\par}";
}

QStringList instructionsAt(const QTextDocument& document, const QString& word)
{
    QStringList instructions;
    for (const platform::Field& field : platform::fieldsOf(probe::formatOf(document, word)))
        instructions << field.instruction;
    return instructions;
}

int occurrences(const QByteArray& haystack, const QByteArray& needle)
{
    int count = 0;
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1))
        ++count;
    return count;
}

QByteArray sample(const QString& name)
{
    QFile file(QStringLiteral(PENMARK_TEST_DATA "/rtf/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// LibreOffice's reading of an RTF file: the content.xml of the ODT it makes, empty if it could not.
QString libreOfficeContent(const QTemporaryDir& dir, const QString& rtfPath)
{
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"), {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                                              QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("odt"),
                                              QStringLiteral("--outdir"), dir.path(), rtfPath});
    if (!soffice.waitForFinished(180000))
        return {};
    QProcess unzip;
    const QString odt = dir.filePath(QFileInfo(rtfPath).completeBaseName() + QStringLiteral(".odt"));
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), odt, QStringLiteral("content.xml")});
    unzip.waitForFinished(60000);
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

void typeAt(platform::RichTextBox& box, const QString& after, const QString& typed, int removed = 0)
{
    const QTextCursor found = box.document()->find(after);
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(found.selectionEnd());
    cursor.setPosition(found.selectionEnd() + removed, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    if (removed)
        QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, typed);
}

QByteArray pngHex()
{
    QFile file(QStringLiteral(PENMARK_TEST_DATA "/rtf/pic.png"));
    return file.open(QIODevice::ReadOnly) ? file.readAll().toHex() : QByteArray();
}

} // namespace

class TestRtfFields : public QObject {
    Q_OBJECT

private slots:
    void readsEachFieldWithItsResult_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("instructions");
        QTest::newRow("page with a switch")
            << QByteArray("P {\\field{\\*\\fldinst { PAGE   \\\\* MERGEFORMAT }}{\\fldrslt {\\lang1024 7}}}") << "P 7" << "7"
            << QStringList{"PAGE \\* MERGEFORMAT"};
        QTest::newRow("page count") << QByteArray("{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 9}}") << "9" << "9"
                                    << QStringList{"NUMPAGES"};
        QTest::newRow("section pages") << QByteArray("{\\field{\\*\\fldinst SECTIONPAGES}{\\fldrslt 4}}") << "4" << "4"
                                       << QStringList{"SECTIONPAGES"};
        QTest::newRow("date with a picture")
            << QByteArray("{\\field{\\*\\fldinst DATE \\\\@ \"d MMMM yyyy\"}{\\fldrslt 3 May 2004}}") << "3 May 2004"
            << "May" << QStringList{"DATE \\@ \"d MMMM yyyy\""};
        QTest::newRow("time") << QByteArray("{\\field{\\*\\fldinst TIME \\\\@ \"HH:mm\"}{\\fldrslt 10:15}}") << "10:15"
                              << "10" << QStringList{"TIME \\@ \"HH:mm\""};
        QTest::newRow("link with switches")
            << QByteArray("{\\field{\\*\\fldinst {HYPERLINK \"https://example.org/a\" \\\\o \"A  tip\" \\\\t \"_blank\"}}"
                          "{\\fldrslt {\\ul site}}}")
            << "site" << "site" << QStringList{"HYPERLINK \"https://example.org/a\" \\o \"A  tip\" \\t \"_blank\""};
        QTest::newRow("page reference inside a link")
            << QByteArray("{\\field{\\*\\fldinst HYPERLINK \\\\l \"_Toc1\"}{\\fldrslt Intro\\tab "
                          "{\\field{\\*\\fldinst { PAGEREF _Toc1 \\\\h }}{\\fldrslt 42}}}}")
            << "Intro\t42" << "42" << QStringList{"HYPERLINK \\l \"_Toc1\"", "PAGEREF _Toc1 \\h"};
        QTest::newRow("cross-reference") << QByteArray("See {\\field{\\*\\fldinst REF _Ref5 \\\\h}{\\fldrslt Table 1}}.")
                                         << "See Table 1." << "Table" << QStringList{"REF _Ref5 \\h"};
        QTest::newRow("contents over two paragraphs")
            << QByteArray("{\\field\\fldedit{\\*\\fldinst TOC \\\\o \"1-3\"}{\\fldrslt First\\tab 1\\par Second\\tab 2}}")
            << "First\t1\nSecond\t2" << "Second" << QStringList{"TOC \\o \"1-3\""};
        QTest::newRow("symbol") << QByteArray("{\\field{\\*\\fldinst SYMBOL 183 \\\\f \"Symbol\" \\\\s 10}{\\fldrslt \\u8226?}}")
                                << QString(QChar(0x2022)) << QString(QChar(0x2022))
                                << QStringList{"SYMBOL 183 \\f \"Symbol\" \\s 10"};
        QTest::newRow("text form field")
            << QByteArray("{\\field{\\*\\fldinst { FORMTEXT }{\\*\\formfield{\\fftype0{\\*\\ffname Name1}}}}{\\fldrslt Ivan}}")
            << "Ivan" << "Ivan" << QStringList{"FORMTEXT"};
        QTest::newRow("unknown to Penmark") << QByteArray("{\\field{\\*\\fldinst MYFIELD  x  \"a  b\"}{\\fldrslt Mine}}")
                                            << "Mine" << "Mine" << QStringList{"MYFIELD x \"a  b\""};
        QTest::newRow("field inside an instruction")
            << QByteArray("{\\field{\\*\\fldinst IF {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} = 1 \"a\" \"b\"}{\\fldrslt Chosen}}")
            << "Chosen" << "Chosen" << QStringList{"IF = 1 \"a\" \"b\""};
        QTest::newRow("Cyrillic in the instruction")
            << QByteArray("{\\field{\\*\\fldinst REF \\'c3\\'eb\\'e0\\'e2\\'e0}{\\fldrslt \\'e3\\'eb\\'e0\\'e2\\'e0}}")
            << "глава" << "глава" << QStringList{"REF Глава"};
    }
    void readsEachFieldWithItsResult()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QStringList, instructions);
        QTextDocument read;
        QVERIFY(!rtf::readRtfDocument(read, document(body)).damaged);
        QCOMPARE(read.toPlainText(), text);
        QCOMPARE(instructionsAt(read, word), instructions);
    }

    // Written back whole, once per field; read back the same, and a second save writes what the first wrote.
    void writesEachFieldBackWhole_data() { readsEachFieldWithItsResult_data(); }
    void writesEachFieldBackWhole()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QFETCH(QString, word);
        QFETCH(QStringList, instructions);
        QTextDocument read;
        rtf::readRtfDocument(read, document(body));
        const QByteArray written = rtf::writeRtf(read);
        QCOMPARE(occurrences(written, "{\\field"), occurrences(body, "{\\field"));
        QTextDocument again;
        QVERIFY(!rtf::readRtfDocument(again, written).damaged);
        QCOMPARE(again.toPlainText(), text);
        QCOMPARE(instructionsAt(again, word), instructions);
        QCOMPARE(rtf::writeRtf(again), written);
    }

    // What an instruction holds beside its words, and fields whose result is empty, go back as read.
    void keepsWhatItDoesNotShow_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("kept");
        QTest::newRow("form field data") << QByteArray("{\\field{\\*\\fldinst { FORMTEXT }{\\*\\formfield{\\fftype0"
                                                       "{\\*\\ffname Name1}{\\*\\ffdeftext Ivan}}}}{\\fldrslt Ivan}} end")
                                         << QByteArray("{\\*\\formfield{\\fftype0{\\*\\ffname Name1}{\\*\\ffdeftext Ivan}}}");
        QTest::newRow("check box with no result")
            << QByteArray("A {\\field{\\*\\fldinst FORMCHECKBOX {\\*\\formfield{\\fftype1\\ffdefres1}}}{\\fldrslt }} end")
            << QByteArray("{\\field{\\*\\fldinst FORMCHECKBOX {\\*\\formfield{\\fftype1\\ffdefres1}}}{\\fldrslt }}");
        QTest::newRow("index entry") << QByteArray("Word{\\field{\\*\\fldinst XE \"Word\"}} end")
                                     << QByteArray("{\\field{\\*\\fldinst XE \"Word\"}}");
        QTest::newRow("field inside an instruction")
            << QByteArray("{\\field{\\*\\fldinst IF {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} = 1 \"a\" \"b\"}{\\fldrslt Chosen}}")
            << QByteArray("{\\*\\fldinst IF {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} = 1 \"a\" \"b\"}");
        QTest::newRow("locked field") << QByteArray("{\\field\\fldlock{\\*\\fldinst DATE}{\\fldrslt 1.1.2000}}")
                                      << QByteArray("{\\field\\fldlock{\\*\\fldinst DATE}");
        QTest::newRow("contents entry") << QByteArray("Heading{\\tc {\\v Heading}\\tcl2} end")
                                        << QByteArray("{\\tc {\\v Heading}\\tcl2}");
    }
    void keepsWhatItDoesNotShow()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, kept);
        QTextDocument read;
        rtf::readRtfDocument(read, document(body));
        QVERIFY(!read.toPlainText().contains(QLatin1String("\\")));
        const QByteArray written = rtf::writeRtf(read);
        QVERIFY2(written.contains(kept), written.constData());
        QTextDocument again;
        rtf::readRtfDocument(again, written);
        QCOMPARE(again.toPlainText(), read.toPlainText());
        QVERIFY(rtf::writeRtf(again).contains(kept));
    }

    // A form check box shows its state as a box, and goes back with the empty result Word gives it.
    void checkBoxShowsItsState_data()
    {
        QTest::addColumn<QByteArray>("formfield");
        QTest::addColumn<QString>("shown");
        QTest::newRow("checked by default") << QByteArray("\\fftype1\\ffres25\\ffdefres1") << QStringLiteral("\u2612");
        QTest::newRow("unchecked by default") << QByteArray("\\fftype1\\ffres25\\ffdefres0") << QStringLiteral("\u2610");
        QTest::newRow("checked by the user") << QByteArray("\\fftype1\\ffres1\\ffdefres0") << QStringLiteral("\u2612");
        QTest::newRow("unchecked by the user") << QByteArray("\\fftype1\\ffdefres1\\ffres0") << QStringLiteral("\u2610");
    }
    void checkBoxShowsItsState()
    {
        QFETCH(QByteArray, formfield);
        QFETCH(QString, shown);
        const QByteArray field = "{\\field{\\*\\fldinst { FORMCHECKBOX }{\\*\\formfield{" + formfield + "}}}{\\fldrslt }}";
        QTextDocument read;
        rtf::readRtfDocument(read, document("Agree " + field + " end"));
        QCOMPARE(read.toPlainText(), QStringLiteral("Agree ") + shown + QStringLiteral(" end"));
        const QByteArray written = rtf::writeRtf(read);
        QVERIFY2(written.contains("{\\*\\formfield{" + formfield + "}}}{\\fldrslt }}"), written.constData());
        QTextDocument again;
        rtf::readRtfDocument(again, written);
        QCOMPARE(again.toPlainText(), read.toPlainText());
    }

    // Fields one after another, in the same format, each keep their own instruction.
    void fieldsInARowKeepTheirOwn()
    {
        QTextDocument read;
        rtf::readRtfDocument(read, document("{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} of {\\field{\\*\\fldinst NUMPAGES}"
                                            "{\\fldrslt 2}} at {\\field{\\*\\fldinst TIME}{\\fldrslt 3}}"));
        QCOMPARE(instructionsAt(read, QStringLiteral("1")), QStringList{QStringLiteral("PAGE")});
        QCOMPARE(instructionsAt(read, QStringLiteral("2")), QStringList{QStringLiteral("NUMPAGES")});
        QCOMPARE(instructionsAt(read, QStringLiteral("3")), QStringList{QStringLiteral("TIME")});
    }

    // Broken or hostile fields lose no text, and what is written reads back the same.
    void brokenFieldsLoseNoText_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QByteArray nested;
        for (int i = 0; i < 40; ++i)
            nested += "{\\field{\\*\\fldinst REF a" + QByteArray::number(i) + "}{\\fldrslt ";
        nested += "deep" + QByteArray(80, '}');
        QByteArray inInstructions = "x";
        for (int i = 0; i < 40; ++i)
            inInstructions = "{\\field{\\*\\fldinst IF " + inInstructions + "}{\\fldrslt r}}";
        QTest::newRow("result without a field") << QByteArray("a{\\fldrslt b}c") << "abc";
        QTest::newRow("instruction without a field") << QByteArray("a{\\*\\fldinst PAGE}c") << "ac";
        QTest::newRow("result inside the instruction")
            << QByteArray("a{\\field{\\*\\fldinst PAGE {\\fldrslt 5}}{\\fldrslt 1}}c") << "a1c";
        QTest::newRow("two results") << QByteArray("a{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}{\\fldrslt 2}}c") << "a12c";
        QTest::newRow("fields forty deep") << nested << "deep";
        QTest::newRow("fields in instructions forty deep") << inInstructions << "r";
        QTest::newRow("field left open") << QByteArray("a{\\field{\\*\\fldinst PAGE}{\\fldrslt 1") << "a1";
    }
    void brokenFieldsLoseNoText()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QTextDocument read;
        rtf::readRtfDocument(read, document(body));
        QCOMPARE(read.toPlainText(), text);
        QTextDocument again;
        QVERIFY(!rtf::readRtfDocument(again, rtf::writeRtf(read)).damaged);
        QCOMPARE(again.toPlainText(), text);
    }

    // The bookmarks that references point to stay around the text they mark, where it
    // opens the document and where it ends a paragraph too.
    void bookmarksStayAroundTheirText_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("after");   // the text the mark follows in its paragraph, if any
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QByteArray>("before");  // what follows the mark in its paragraph
        QTest::newRow("opening the document") << QByteArray("{\\*\\bkmkstart b1}Text{\\*\\bkmkend b1} more") << QByteArray()
                                              << QByteArray("{\\*\\bkmkstart b1}") << QByteArray("Text");
        QTest::newRow("ending a paragraph") << QByteArray("{\\*\\bkmkstart b2}Head{\\*\\bkmkend b2}\\par Next")
                                            << QByteArray("Head") << QByteArray("{\\*\\bkmkend b2}") << QByteArray("\\par");
        QTest::newRow("ending the document") << QByteArray("Text {\\*\\bkmkstart b3}end{\\*\\bkmkend b3}")
                                             << QByteArray("end") << QByteArray("{\\*\\bkmkend b3}") << QByteArray("\\par");
    }
    void bookmarksStayAroundTheirText()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, mark);
        QFETCH(QByteArray, before);
        QTextDocument read;
        rtf::readRtfDocument(read, document(body));
        const QByteArray written = rtf::writeRtf(read);
        const qsizetype at = written.indexOf(mark);
        const qsizetype from = after.isEmpty() ? written.indexOf("\\pard") : written.indexOf(after);
        const qsizetype to = written.indexOf(before, at);
        QVERIFY2(from >= 0 && at > from && to > at, written.constData());
        QVERIFY2(!written.mid(from, to - from).contains("\\par}"), written.constData());
        QTextDocument again;
        rtf::readRtfDocument(again, written);
        QCOMPARE(rtf::writeRtf(again), written);
    }

    // Two fields of one instruction side by side stay two fields.
    void neighboursStayApart()
    {
        QTextDocument read;
        rtf::readRtfDocument(read, document("{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}{\\field{\\*\\fldinst PAGE}{\\fldrslt 2}}"));
        QCOMPARE(occurrences(rtf::writeRtf(read), "{\\field{\\*\\fldinst PAGE}"), 2);
    }

    // A picture may be a field's result.
    void pictureAsResult()
    {
        QTextDocument read;
        rtf::readRtfDocument(read, document("{\\field{\\*\\fldinst INCLUDEPICTURE \"logo.png\" \\\\d}{\\fldrslt {\\pict\\pngblip "
                                            + pngHex() + "}}} after"));
        const QList<QTextImageFormat> pictures = probe::pictures(read);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(platform::fieldsOf(pictures.first()).size(), 1);
        const QByteArray written = rtf::writeRtf(read);
        const qsizetype field = written.indexOf("{\\field{\\*\\fldinst INCLUDEPICTURE \"logo.png\" \\\\d}{\\fldrslt ");
        QVERIFY(field >= 0);
        QVERIFY(written.indexOf("{\\pict", field) > field);
        QVERIFY(written.indexOf("after", field) > written.indexOf("{\\pict", field));
    }

    // A result that runs over paragraphs keeps each paragraph's own format, the one
    // where the field ends too.
    void resultOverParagraphsKeepsTheirFormats()
    {
        QTextDocument read;
        rtf::readRtfDocument(read, document("\\qr {\\field{\\*\\fldinst TOC}{\\fldrslt One\\par \\pard\\qc Two}}\\qc  tail"));
        QTextDocument again;
        rtf::readRtfDocument(again, rtf::writeRtf(read));
        QCOMPARE(again.toPlainText(), QStringLiteral("One\nTwo tail"));
        QCOMPARE(probe::blockOf(again, QStringLiteral("One")).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        QCOMPARE(probe::blockOf(again, QStringLiteral("tail")).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(instructionsAt(again, QStringLiteral("Two")), QStringList{QStringLiteral("TOC")});
        QCOMPARE(instructionsAt(again, QStringLiteral("tail")), QStringList());
    }

    // Typing inside a result or deleting part of it keeps one field; deleting all of it removes it.
    void editingTheResult_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fields");
        // "Before Result text after." with the field's result at 7..18.
        QTest::newRow("typing inside") << 14 << 0 << "new " << "Before Result new text after." << 1;
        QTest::newRow("deleting part") << 7 << 7 << "" << "Before text after." << 1;
        QTest::newRow("replacing part") << 9 << 3 << "X" << "Before ReXt text after." << 1;
        QTest::newRow("deleting across its start") << 3 << 6 << "" << "Befsult text after." << 1;
        QTest::newRow("deleting all of it") << 7 << 12 << "" << "Before after." << 0;
    }
    void editingTheResult()
    {
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, fields);
        platform::RichTextBox box;
        box.setTextRtf(document("Before {\\field{\\*\\fldinst REF _Ref1 \\\\h}{\\fldrslt Result text}} after."));
        box.show();
        box.setFocus();
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(from);
        cursor.setPosition(from + length, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        if (length > 0)
            QTest::keyClick(&box, Qt::Key_Delete);
        QTest::keyClicks(&box, typed);
        // The control keeps the document's last paragraph mark.
        QCOMPARE(box.toPlainText(), text + QLatin1Char('\n'));
        const QByteArray written = box.textRtf();
        QCOMPARE(occurrences(written, "{\\field{\\*\\fldinst REF _Ref1 \\\\h}{\\fldrslt "), fields);
        QTextDocument again;
        QVERIFY(!rtf::readRtfDocument(again, written).damaged);
        QCOMPARE(again.toPlainText(), text + QLatin1Char('\n'));
        if (fields)
            QCOMPARE(instructionsAt(again, QStringLiteral("text")), QStringList{QStringLiteral("REF _Ref1 \\h")});
    }

    // Words typed right after a result stand outside its field; inside a result
    // that goes on they join it.
    void typingAfterAResult_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QStringList>("instructions");
        QTest::newRow("after a page number") << QByteArray("Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} of 3") << "1"
                                             << QStringList();
        QTest::newRow("after a link ending its paragraph")
            << QByteArray("Go {\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt site}}") << "site"
            << QStringList();
        QTest::newRow("after a page reference inside a link")
            << QByteArray("{\\field{\\*\\fldinst HYPERLINK \\\\l \"_Toc1\"}{\\fldrslt Intro "
                          "{\\field{\\*\\fldinst PAGEREF _Toc1}{\\fldrslt 42}}}} end")
            << "42" << QStringList();
        QTest::newRow("at the end of a line of contents")
            << QByteArray("{\\field{\\*\\fldinst TOC}{\\fldrslt One\\par Two}}") << "One" << QStringList{"TOC"};
    }
    void typingAfterAResult()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, after);
        QFETCH(QStringList, instructions);
        platform::RichTextBox box;
        box.setTextRtf(document(body));
        box.show();
        box.setFocus();
        const QTextCursor found = box.document()->find(after);
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(found.selectionEnd());
        box.setTextCursor(cursor);
        QTest::keyClicks(&box, QStringLiteral("Typed"));
        QCOMPARE(instructionsAt(*box.document(), QStringLiteral("Typed")), instructions);
        QCOMPARE(probe::formatOf(*box.document(), QStringLiteral("Typed")).isAnchor(), false);
        QTextDocument again;
        rtf::readRtfDocument(again, box.textRtf());
        QCOMPARE(instructionsAt(again, QStringLiteral("Typed")), instructions);
        QVERIFY(!instructionsAt(again, after).isEmpty());
    }

    // Copied through the real clipboard and pasted elsewhere, a result comes with its field:
    // two fields then, the copy apart from the original.
    void copiedResultBringsItsField()
    {
        platform::RichTextBox box;
        box.setTextRtf(document("See {\\field{\\*\\fldinst REF _Ref1 \\\\h}{\\fldrslt Table one}} and "));
        box.show();
        box.setFocus();
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(4);
        cursor.setPosition(13, QTextCursor::KeepAnchor);
        box.setTextCursor(cursor);
        box.copy();
        cursor.movePosition(QTextCursor::End);
        cursor.movePosition(QTextCursor::PreviousCharacter);   // before the last paragraph mark
        box.setTextCursor(cursor);
        box.paste();
        QCOMPARE(box.toPlainText(), QStringLiteral("See Table one and Table one\n"));
        const QByteArray written = box.textRtf();
        QCOMPARE(occurrences(written, "{\\field{\\*\\fldinst REF _Ref1 \\\\h}{\\fldrslt "), 2);
        QTextDocument again;
        rtf::readRtfDocument(again, written);
        QCOMPARE(occurrences(rtf::writeRtf(again), "{\\field{\\*\\fldinst REF _Ref1 \\\\h}{\\fldrslt "), 2);
    }

    // A Word file edited in the control, inside and after its fields, and saved: LibreOffice still finds each field.
    void editedFieldsReachLibreOffice()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("unzip")).isEmpty())
            QSKIP("LibreOffice or unzip is not installed");
        platform::RichTextBox box;
        box.setTextRtf(sample(QStringLiteral("word-fields.rtf")));
        box.show();
        box.setFocus();
        typeAt(box, QStringLiteral("TocSecond"), QStringLiteral(" Edited"));   // inside an entry of the contents
        typeAt(box, QStringLiteral("PageLine 1"), QStringLiteral(" TypedAfter"));   // right after the page number
        typeAt(box, QStringLiteral("RefLine Toc"), QString(), 3);   // part of the cross-reference's result deleted
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("edited.rtf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(box.textRtf());
        file.close();
        const QString content = libreOfficeContent(dir, path);
        QVERIFY(!content.isEmpty());
        const auto holds = [&content](const char* pattern) {
            return QRegularExpression(QString::fromUtf8(pattern)).match(content).hasMatch();
        };
        QVERIFY(holds("<text:table-of-content .*TocSecond Edited(</text:span>)?(<text:span[^>]*>)?<text:tab/>2(</text:span>)?</text:a>.*</text:table-of-content>"));
        QVERIFY(holds("PageLine .*<text:page-number[^>]*>[^<]*</text:page-number>(</text:span>)?(<text:span[^>]*>)?"
                      "(<text:s/>)?TypedAfter"));
        QVERIFY(holds("<text:page-count>2</text:page-count>"));
        QVERIFY(holds("RefLine .*<text:bookmark-ref text:reference-format=\"text\" text:ref-name=\"_Toc101\">"));
        QVERIFY(holds("field:type=\"vnd.oasis.opendocument.field.FORMCHECKBOX\"><field:param field:name=\"Checkbox_Checked\" "
                      "field:value=\"true\"/>"));
    }
};

QTEST_MAIN(TestRtfFields)
#include "tst_rtf_fields.moc"
