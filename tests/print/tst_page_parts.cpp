// Headers, footers and notes on printed pages: a PDF made through the one
// paginator, read back with poppler.
#include "pdf_probe.h"
#include "rtf_text.h"

#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "print/paginator.h"
#include "print/pdf_export.h"
#include "test_files.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

using namespace penmark;

namespace {

using rtf_text::escaped;

// Paragraphs "Абзац 001" ... enough for several pages; a footnote after one of
// them and an endnote after another; the parts given as RTF.
QByteArray longDocument(const QByteArray& parts, int paragraphs, int footnoteAt, int endnoteAt)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Liberation Serif;}}" + parts;
    for (int i = 1; i <= paragraphs; ++i) {
        rtf += "\\pard Абзац " + QByteArray::number(i).rightJustified(3, '0') + " текст";
        if (i == footnoteAt)
            rtf += "{\\super\\chftn}{\\footnote\\pard\\plain {\\super\\chftn} Бележкатук}";
        if (i == endnoteAt)
            rtf += "{\\super\\chftn}{\\footnote\\ftnalt\\pard\\plain {\\super\\chftn} Краennote}";
        rtf += "\\par\n";
    }
    return escaped(rtf + "}");
}

// The PDFs of a document as read and as read back from Penmark's save of it; empty if one failed.
QStringList pdfsAsReadAndSaved(const QByteArray& rtf, const QTemporaryDir& dir)
{
    QTextDocument read, saved;
    rtf::readRtfDocument(read, rtf);
    rtf::readRtfDocument(saved, rtf::writeRtf(read));
    const QStringList pdfs = {dir.filePath(QStringLiteral("read.pdf")), dir.filePath(QStringLiteral("saved.pdf"))};
    if (!print::writePdf(read, pdfs[0], nullptr) || !print::writePdf(saved, pdfs[1], nullptr))
        return {};
    return pdfs;
}

// A header or footer of eight lines, "<word>1" to "<word>8".
// The PDF the RTF text gives, written into dir under name; empty when it could not be written.
QString pdfOf(const QTemporaryDir& dir, const QString& name, const QByteArray& rtf)
{
    QTextDocument document;
    rtf::readRtfDocument(document, rtf);
    const QString pdf = dir.filePath(name);
    return print::writePdf(document, pdf, nullptr) ? pdf : QString();
}

QByteArray eightLines(const QByteArray& destination, const QByteArray& word)
{
    QByteArray band = "{\\" + destination;
    for (int line = 1; line <= 8; ++line)
        band += "\\pard " + word + QByteArray::number(line) + "\\par";
    return band + "}";
}

// The lowest top of a word holding the text on a page, in points; -1 for none.
double lowestTop(const QString& pdf, int page, const QString& text)
{
    double lowest = -1;
    for (const pdf_probe::WordBox& box : pdf_probe::words(pdf, page))
        if (box.text.contains(text))
            lowest = std::max(lowest, box.top);
    return lowest;
}

int pageHolding(const QString& pdf, int pages, const QString& word)
{
    for (int page = 1; page <= pages; ++page)
        if (pdf_probe::wordTop(pdf, page, word) >= 0)
            return page;
    return -1;
}

} // namespace

class TestPageParts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!pdf_probe::available())
            QSKIP("poppler's tools are not installed");
    }

    // Every page has its header and footer, with its own page number and the count.
    void headerAndFooterOnEveryPage()
    {
        QTemporaryDir dir;
        const QByteArray parts = "{\\header\\pard\\qc Горе {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}"
                                 "/{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}"
                                 "{\\footer\\pard Долуфутър\\par}";
        const QString pdf = pdfOf(dir, QStringLiteral("parts.pdf"), longDocument(parts, 150, 0, 0));
        QVERIFY(!pdf.isEmpty());
        const int pages = pdf_probe::pageCount(pdf);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        for (int page = 1; page <= pages; ++page) {
            const QString text = pdf_probe::pageText(pdf, page);
            QVERIFY2(text.contains(QStringLiteral("Горе %1/%2").arg(page).arg(pages)), qPrintable(text.left(200)));
            QVERIFY(pdf_probe::wordTop(pdf, page, QStringLiteral("Горе")) < 0.1);
            QVERIFY(pdf_probe::wordTop(pdf, page, QStringLiteral("Долуфутър")) > 0.9);
        }
    }

    // A header taller than the room above the top margin stands at its distance from
    // the paper's edge and pushes the text down, where every page has it (the title
    // page without one has a text area of its own); a footer pushes the text's end up.
    // Never over the text.
    void tallHeadersAndFootersClearTheText_data()
    {
        QTest::addColumn<QByteArray>("parts");
        QTest::addColumn<bool>("headerAtItsDistance");
        const QByteArray page = "\\margt1134\\margb1134\\headery567\\footery567";
        QTest::newRow("header on every page") << page + eightLines("header", "Горе") << true;
        QTest::newRow("footer on every page") << page + eightLines("footer", "Долу") << true;
        QTest::newRow("title page without header") << page + "\\titlepg" + eightLines("header", "Горе") << true;
        // Regression: the right-hand header that stands for every page without facing
        // pages took no room, and rose over the top margin.
        QTest::newRow("right-hand header without facing pages") << page + eightLines("headerr", "Горе") << true;
    }
    void tallHeadersAndFootersClearTheText()
    {
        QFETCH(QByteArray, parts);
        QFETCH(bool, headerAtItsDistance);
        QTemporaryDir dir;
        const QString pdf = pdfOf(dir, QStringLiteral("bands.pdf"), longDocument(parts, 150, 0, 0));
        QVERIFY(!pdf.isEmpty());
        constexpr double Distance = 28.35;   // 567 twips in points
        const double paper = pdf_probe::pageSize(pdf, 2).height();
        const double bodyTop = pdf_probe::wordPlace(pdf, 2, QStringLiteral("Абзац")).y();
        const double bodyBottom = lowestTop(pdf, 2, QStringLiteral("текст"));
        if (const double header = pdf_probe::wordPlace(pdf, 2, QStringLiteral("Горе1")).y(); header >= 0) {
            QCOMPARE(qAbs(header - Distance) < 4, headerAtItsDistance);
            QVERIFY2(lowestTop(pdf, 2, QStringLiteral("Горе8")) + 10 < bodyTop, "the header stands above the text");
        }
        if (const double footer = pdf_probe::wordPlace(pdf, 2, QStringLiteral("Долу1")).y(); footer >= 0) {
            QVERIFY2(lowestTop(pdf, 2, QStringLiteral("Долу8")) + 10 < paper - Distance, "the footer ends at its distance");
            QVERIFY2(bodyBottom + 10 < footer, "the footer stands below the text");
        }
    }

    // The first page's text stands below the bands that page shows, and the later
    // pages' text below theirs, where LibreOffice puts them (its PDFs of the same
    // files, in points): a title page's own tall header, and an empty one that still
    // holds its line.
    void firstPageTextStandsBelowItsOwnBands_data()
    {
        QTest::addColumn<QByteArray>("parts");
        QTest::addColumn<double>("firstPageTop");
        QTest::addColumn<double>("laterPageTop");
        // The margins of the print settings, which these PDFs follow.
        const QByteArray page = "\\margt850\\margb850\\headery567\\footery567";
        QTest::newRow("tall title page header") << page + "\\titlepg" + eightLines("headerf", "Заглавна") << 138.6 << 42.3;
        QTest::newRow("empty title page header below the margin")
            << QByteArray("\\margt850\\margb850\\headery991\\titlepg{\\headerf\\pard\\par}{\\header\\pard Горе\\par}")
            << 63.2 << 63.2;
    }
    void firstPageTextStandsBelowItsOwnBands()
    {
        QFETCH(QByteArray, parts);
        QFETCH(double, firstPageTop);
        QFETCH(double, laterPageTop);
        QTemporaryDir dir;
        const QString pdf = pdfOf(dir, QStringLiteral("first.pdf"), longDocument(parts, 150, 0, 0));
        QVERIFY(!pdf.isEmpty());
        constexpr double Tolerance = 1.0;   // points
        QCOMPARE_LT(qAbs(pdf_probe::wordPlace(pdf, 1, QStringLiteral("Абзац")).y() - firstPageTop), Tolerance);
        QCOMPARE_LT(qAbs(pdf_probe::wordPlace(pdf, 2, QStringLiteral("Абзац")).y() - laterPageTop), Tolerance);
    }

    // A table in a header keeps the space and the blank lines around it, as one in the
    // body does: the words stand as far apart in both. Regression: Qt dropped a cell's
    // space before and hid the empty paragraph under the table in headers.
    void aTableInAHeaderKeepsItsSpaceAsInTheBody()
    {
        const QByteArray band = "\\pard\\sb440 Горе\\par\\trowd\\cellx3000\\pard\\intbl\\sb440 Клетка\\cell\\row"
                                "\\pard\\par\\pard Под\\par";
        const QByteArray start = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Liberation Serif;}}";
        QTemporaryDir dir;
        QList<double> gaps[2];
        const QByteArray files[2] = {start + "{\\header" + band + "}\\pard Текст\\par}", start + band + "}"};
        for (int i = 0; i < 2; ++i) {
            QTextDocument document;
            rtf::readRtfDocument(document, rtf_text::escaped(files[i]));
            const QString pdf = dir.filePath(QStringLiteral("band%1.pdf").arg(i));
            QVERIFY(print::writePdf(document, pdf, nullptr));
            const double top = pdf_probe::wordPlace(pdf, 1, QStringLiteral("Горе")).y();
            const double cell = pdf_probe::wordPlace(pdf, 1, QStringLiteral("Клетка")).y();
            const double under = pdf_probe::wordPlace(pdf, 1, QStringLiteral("Под")).y();
            gaps[i] = {cell - top, under - cell};
        }
        QVERIFY2(qAbs(gaps[0][0] - gaps[1][0]) < 1 && qAbs(gaps[0][1] - gaps[1][1]) < 1,
                 qPrintable(QStringLiteral("header %1, %2; body %3, %4").arg(gaps[0][0]).arg(gaps[0][1]).arg(gaps[1][0]).arg(gaps[1][1])));
    }

    // The first page has its own header when the file says so.
    void titlePageHasItsOwnHeader()
    {
        QTemporaryDir dir;
        const QByteArray parts = "\\titlepg{\\header\\pard Обикновен\\par}{\\headerf\\pard Заглавна\\par}";
        const QString pdf = pdfOf(dir, QStringLiteral("title.pdf"), longDocument(parts, 150, 0, 0));
        QVERIFY(!pdf.isEmpty());
        QVERIFY(pdf_probe::pageText(pdf, 1).contains(QStringLiteral("Заглавна")));
        QVERIFY(!pdf_probe::pageText(pdf, 1).contains(QStringLiteral("Обикновен")));
        QVERIFY(pdf_probe::pageText(pdf, 2).contains(QStringLiteral("Обикновен")));
    }

    // Three sections as Word writes them: the first with a title page, the second with
    // a header of its own that keeps the first one's footer, the third naming none
    // and numbering its pages from 1. Each page prints what its section shows, with
    // its own number and its section's page count, as read and after Penmark's save.
    void eachSectionPrintsItsHeaders_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("footer");
        QTest::newRow("title page") << 1 << "SecOnePageOne" << "TitleHead" << "TitleFoot";
        QTest::newRow("first section") << 2 << "SecOnePageTwo" << "HeadOne Горе 2" << "FootAll 2 of 2";
        QTest::newRow("second section starts") << 3 << "SecTwoPageOne" << "HeadTwo втори" << "FootAll 3 of 3";
        QTest::newRow("second section goes on") << 5 << "SecTwoPageThree" << "HeadTwo втори" << "FootAll 5 of 3";
        QTest::newRow("third section restarts") << 6 << "SecThreePageOne" << "HeadTwo втори" << "FootAll 1 of 2";
        QTest::newRow("third section ends") << 7 << "SecThreePageTwo" << "HeadTwo втори" << "FootAll 2 of 2";
    }
    void eachSectionPrintsItsHeaders()
    {
        QFETCH(int, page);
        QFETCH(QString, body);
        QFETCH(QString, header);
        QFETCH(QString, footer);
        QTemporaryDir dir;
        const QStringList pdfs =
            pdfsAsReadAndSaved(test_files::readFile(QStringLiteral(PENMARK_TEST_DATA "/rtf/word-sections.rtf")), dir);
        QCOMPARE(pdfs.size(), 2);
        for (const QString& pdf : pdfs) {
            QCOMPARE(pdf_probe::pageCount(pdf), 7);
            const QString text = pdf_probe::pageText(pdf, page).simplified();
            QVERIFY2(text.startsWith(header + QLatin1Char(' ') + body), qPrintable(text));
            QVERIFY2(text.endsWith(footer), qPrintable(text));
            QVERIFY(pdf_probe::wordTop(pdf, page, header.section(QLatin1Char(' '), 0, 0)) < 0.1);
            QVERIFY(pdf_probe::wordTop(pdf, page, footer.section(QLatin1Char(' '), 0, 0)) > 0.9);
        }
    }

    // Facing pages take the left or right header by the page's number as printed: a
    // section that numbers from 1 again starts on a right-hand header, whatever the
    // page's place in the document; its first page takes the first page's header.
    void facingPagesFollowThePrintedNumber_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("header");
        QTest::newRow("1") << 1 << "Дясна 1";
        QTest::newRow("2") << 2 << "Лява 2";
        QTest::newRow("3") << 3 << "Дясна 3";
        QTest::newRow("restart, first page") << 4 << "Начална 1";
        QTest::newRow("restart, second page") << 5 << "Лява 2";
        QTest::newRow("restart, third page") << 6 << "Дясна 3";
    }
    void facingPagesFollowThePrintedNumber()
    {
        QFETCH(int, page);
        QFETCH(QString, header);
        const QByteArray field = "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
        QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\facingp\\sectd"
                         "{\\headerl\\pard Лява " + field + "\\par}{\\headerr\\pard Дясна " + field + "\\par}"
                         "\\pard One\\page Two\\page Three\\sect\\sectd\\pgnrestart\\titlepg"
                         "{\\headerf\\pard Начална " + field + "\\par}\\pard Four\\page Five\\page Six\\par}";
        QTextDocument document;
        rtf::readRtfDocument(document, escaped(rtf));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("facing.pdf"));
        QVERIFY(print::writePdf(document, pdf, nullptr));
        QCOMPARE(pdf_probe::pageCount(pdf), 6);
        const QString text = pdf_probe::pageText(pdf, page).simplified();
        QVERIFY2(text.startsWith(header + QLatin1Char(' ')), qPrintable(text));
    }

    // A section that starts on an odd or an even page begins after a blank page where
    // it would begin on the other one; the blank page shows the section before it.
    void sectionsStartOnTheirSide_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("first section") << 1 << "Head 1 One";
        QTest::newRow("blank before an odd start") << 2 << "Head 2";
        QTest::newRow("odd start") << 3 << "Odd 3 Two";
        QTest::newRow("even start on an even page") << 4 << "Odd 4 Three";
        QTest::newRow("odd start on an odd page") << 5 << "Odd 5 Four";
    }
    void sectionsStartOnTheirSide()
    {
        QFETCH(int, page);
        QFETCH(QString, text);
        const QByteArray field = "{\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}";
        const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}{\\header\\pard Head " + field
                               + "\\par}\\pard One\\sect\\sectd\\sbkodd{\\header\\pard Odd " + field + "\\par}\\pard Two"
                               "\\sect\\sectd\\sbkeven\\pard Three\\sect\\sectd\\sbkodd\\pard Four\\par}";
        QTemporaryDir dir;
        const QStringList pdfs = pdfsAsReadAndSaved(rtf, dir);
        QCOMPARE(pdfs.size(), 2);
        for (const QString& pdf : pdfs) {
            QCOMPARE(pdf_probe::pageCount(pdf), 5);
            QCOMPARE(pdf_probe::pageText(pdf, page).simplified(), text);
        }
    }

    // Page numbers are written as the section says: front matter in Roman numerals,
    // the text after it from 1 again.
    void pageNumbersInTheirSectionsStyle_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::newRow("first Roman page") << 1 << "Page i Preface";
        QTest::newRow("second Roman page") << 2 << "Page ii Contents";
        QTest::newRow("first page of the text") << 3 << "Page 1 Chapter";
        QTest::newRow("capital letters") << 4 << "Page B Appendix";
    }
    void pageNumbersInTheirSectionsStyle()
    {
        QFETCH(int, page);
        QFETCH(QString, text);
        const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\sectd\\pgnlcrm"
                               "{\\header\\pard Page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}\\pard Preface\\page Contents"
                               "\\sect\\sectd\\pgnrestart\\pgndec\\pard Chapter\\sect\\sectd\\pgnucltr\\pard Appendix\\par}";
        QTemporaryDir dir;
        const QStringList pdfs = pdfsAsReadAndSaved(rtf, dir);
        QCOMPARE(pdfs.size(), 2);
        for (const QString& pdf : pdfs) {
            QCOMPARE(pdf_probe::pageCount(pdf), 4);
            QCOMPARE(pdf_probe::pageText(pdf, page).simplified(), text);
        }
    }

    // Footnotes the file numbers on each page anew count from 1 on every page, in the
    // text and at the foot, as read and after Penmark's save.
    void footnotesNumberedOnEachPage()
    {
        const QByteArray note = "{\\super\\chftn}{\\footnote\\pard {\\super\\chftn} Note";
        const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}\\ftnrstpg\\pard Alpha" + note
                               + "A}\\par Beta" + note + "B}\\par\\page Gamma" + note + "C}\\par Delta" + note + "D}\\par}";
        QTemporaryDir dir;
        const QStringList pdfs = pdfsAsReadAndSaved(rtf, dir);
        QCOMPARE(pdfs.size(), 2);
        for (const QString& pdf : pdfs) {
            QCOMPARE(pdf_probe::pageCount(pdf), 2);
            QCOMPARE(pdf_probe::pageText(pdf, 1).simplified(), QStringLiteral("Alpha1 Beta2 1 2 NoteA NoteB"));
            QCOMPARE(pdf_probe::pageText(pdf, 2).simplified(), QStringLiteral("Gamma1 Delta2 1 2 NoteC NoteD"));
        }
        // On screen the marks count on through the document.
        QTextDocument read;
        rtf::readRtfDocument(read, rtf);
        QVERIFY(read.toPlainText().contains(QStringLiteral("Gamma3")));
    }

    // A footnote stands at the foot of the page that holds its mark, below all of
    // that page's text; an endnote comes after the last paragraph.
    void notesWhereTheyBelong_data()
    {
        QTest::addColumn<int>("footnoteAt");
        QTest::newRow("early on a page") << 3;
        QTest::newRow("middle of the document") << 70;
        QTest::newRow("near the end") << 148;
    }
    void notesWhereTheyBelong()
    {
        QFETCH(int, footnoteAt);
        QTemporaryDir dir;
        const QString pdf = pdfOf(dir, QStringLiteral("notes.pdf"), longDocument({}, 150, footnoteAt, 40));
        QVERIFY(!pdf.isEmpty());
        const int pages = pdf_probe::pageCount(pdf);
        const QString marked = QStringLiteral("%1").arg(footnoteAt, 3, 10, QLatin1Char('0'));
        const int markPage = pageHolding(pdf, pages, marked);
        const int notePage = pageHolding(pdf, pages, QStringLiteral("Бележкатук"));
        QVERIFY(markPage > 0);
        QCOMPARE(notePage, markPage);
        // Below the page's last paragraph, in the lower part of the page.
        const double noteTop = pdf_probe::wordTop(pdf, notePage, QStringLiteral("Бележкатук"));
        QVERIFY(noteTop > 0.75);
        const QStringList words = pdf_probe::pageText(pdf, notePage).split(QRegularExpression(QStringLiteral("\\s+")));
        for (const QString& word : words)
            if (word.size() == 3 && word.toInt() > 0)
                QVERIFY2(pdf_probe::wordTop(pdf, notePage, word) < noteTop, qPrintable(word));
        // The endnote after the last paragraph, on the last page.
        QCOMPARE(pageHolding(pdf, pages, QStringLiteral("Краennote")), pages);
        QVERIFY(pdf_probe::wordTop(pdf, pages, QStringLiteral("Краennote")) > pdf_probe::wordTop(pdf, pages, QStringLiteral("150")));
    }

    // A long document gets its notes' room piece by piece: every note still stands
    // on the page of its mark, and every paragraph is printed once.
    void notesOnTheirPagesInALongDocument()
    {
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}";
        for (int i = 1; i <= 1200; ++i) {
            rtf += "\\pard Para" + QByteArray::number(i) + " text";
            if (i % 97 == 0)
                rtf += "{\\super\\chftn}{\\footnote\\pard\\plain {\\super\\chftn} Noteat" + QByteArray::number(i) + "}";
            rtf += "\\par\n";
        }
        rtf += "}";
        QTextDocument document;
        rtf::readRtfDocument(document, rtf);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        QVERIFY(print::writePdf(document, pdf, nullptr));
        const int pages = pdf_probe::pageCount(pdf);
        QVERIFY(pages > 10);
        for (int i = 97; i <= 1200; i += 97) {
            const int markPage = pageHolding(pdf, pages, QStringLiteral("Para%1").arg(i));
            QVERIFY(markPage > 0);
            QCOMPARE(pageHolding(pdf, pages, QStringLiteral("Noteat%1").arg(i)), markPage);
        }
        QString all;
        for (int page = 1; page <= pages; ++page)
            all += pdf_probe::pageText(pdf, page);
        for (const int i : {1, 96, 97, 98, 600, 1199, 1200})
            QCOMPARE(all.count(QRegularExpression(QStringLiteral("\\bPara%1\\b").arg(i))), 1);
    }

    // The room for notes is made a few pages at a time; tables of many rows, wherever
    // those steps would fall, keep every cell, and the notes after them their pages.
    void notesAndTablesInAVeryLongDocument()
    {
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Liberation Serif;}}";
        for (int i = 1; i <= 60; ++i) {
            for (int line = 0; line < 12; ++line)
                rtf += "\\pard Block" + QByteArray::number(i) + "line" + QByteArray::number(line)
                       + " text text text text text text text text text text\\par\n";
            rtf += "\\pard Marked" + QByteArray::number(i) + " "
                   + "{\\super\\chftn}{\\footnote\\pard\\plain {\\super\\chftn} Noteof" + QByteArray::number(i) + "}\\par\n";
            for (int row = 0; row < 8; ++row)
                rtf += "\\trowd\\cellx3000\\cellx6000\\pard\\intbl Cell" + QByteArray::number(i) + "r" + QByteArray::number(row)
                       + "a\\cell Cell" + QByteArray::number(i) + "r" + QByteArray::number(row) + "b\\cell\\row\n";
        }
        rtf += "\\pard End\\par}";
        QTextDocument document;
        rtf::readRtfDocument(document, rtf);
        QVERIFY(document.characterCount() > 50000);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("tables.pdf"));
        QVERIFY(print::writePdf(document, pdf, nullptr));
        QStringList pageTexts;
        for (int page = 1; page <= pdf_probe::pageCount(pdf); ++page)
            pageTexts.append(pdf_probe::pageText(pdf, page));
        const QString all = pageTexts.join(QLatin1Char('\n'));
        const auto pageOf = [&](const QString& word) {
            const QRegularExpression whole(QStringLiteral("\\b%1\\b").arg(word));
            for (int page = 0; page < pageTexts.size(); ++page)
                if (pageTexts.at(page).contains(whole))
                    return page + 1;
            return -1;
        };
        for (int i = 1; i <= 60; ++i) {
            const int markPage = pageOf(QStringLiteral("Marked%1").arg(i));
            QVERIFY(markPage > 0);
            QCOMPARE(pageOf(QStringLiteral("Noteof%1").arg(i)), markPage);
            for (int row = 0; row < 8; ++row)
                for (const char* cell : {"a", "b"})
                    QCOMPARE(all.count(QRegularExpression(QStringLiteral("\\bCell%1r%2%3\\b").arg(i).arg(row).arg(cell))), 1);
            QCOMPARE(all.count(QRegularExpression(QStringLiteral("\\bBlock%1line11\\b").arg(i))), 1);
        }
        QCOMPARE(pageOf(QStringLiteral("End")), int(pageTexts.size()));
    }

    // Notes that take more than the page leave room for text: pages still advance.
    void tallNotesStillEnd()
    {
        QByteArray rtf = "{\\rtf1\\ansi ";
        for (int i = 0; i < 40; ++i) {
            rtf += "Text{\\super\\chftn}{\\footnote ";
            for (int line = 0; line < 30; ++line)
                rtf += "Long note line.\\par ";
            rtf += "}\\par\n";
        }
        rtf += "}";
        QTextDocument document;
        rtf::readRtfDocument(document, rtf);
        print::Paginator pages(document);
        QVERIFY(pages.pageCount() >= 1);
        QVERIFY(pages.pageCount() <= 80);
    }
};

QTEST_MAIN(TestPageParts)
#include "tst_page_parts.moc"
