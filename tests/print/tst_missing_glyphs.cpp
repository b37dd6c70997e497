// Text that no installed font draws (East Asian text where no East Asian font is
// installed) printed to PDF: it keeps its characters, and its boxes measure as the
// system's fallback font, in which word processors draw them.
#include "pdf_probe.h"
#include "rtf_text.h"

#include "platform/box_font.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/units.h"
#include "print/missing_glyphs.h"
#include "layout/page_settings.h"
#include "print/page_geometry.h"
#include "print/paginator.h"
#include "print/pdf_export.h"

#include <QAbstractTextDocumentLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

using namespace penmark;

namespace {

const QByteArray Fonts = "{\\fonttbl{\\f0\\froman Liberation Serif;}{\\f1\\fnil\\fcharset128 MS Mincho;}"
                         "{\\f2\\fnil\\fcharset129 Batang;}{\\f3\\fnil\\fcharset134 SimSun;}}";

QByteArray document(const QByteArray& body)
{
    return rtf_text::escaped("{\\rtf1\\ansi\\deff0" + Fonts + body + "}");
}

// The words of page 1 from the one holding `first` on, as many as expected.
QList<pdf_probe::WordBox> wordsFrom(const QString& pdf, const QString& first, qsizetype count)
{
    const QList<pdf_probe::WordBox> all = pdf_probe::words(pdf, 1);
    for (qsizetype i = 0; i < all.size(); ++i)
        if (all.at(i).text == first)
            return all.mid(i, count);
    return {};
}

struct LineMeasure {
    int start;
    double width, height;
};

// Every line of a document laid out at a given width, as the paginator lays it out.
QList<LineMeasure> lineMeasures(QTextDocument& document)
{
    document.setUseDesignMetrics(true);
    document.setTextWidth(300);
    document.documentLayout();   // lays the document out
    QList<LineMeasure> lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines.append({block.position() + layout->lineAt(i).textStart(), layout->lineAt(i).naturalTextWidth(),
                          layout->lineAt(i).height()});
    }
    return lines;
}

} // namespace

class TestMissingGlyphs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (!pdf_probe::available())
            QSKIP("poppler's tools are not installed");
    }

    // Whether or not this machine has fonts for them, the words reach the PDF whole,
    // on one line, left to right, the first at the margin.
    void pdfKeepsTheWords_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("a Japanese line") << document("\\pard\\f1\\fs24 雨ニモマケズ 風ニモマケズ\\par")
                                         << QStringList{"雨ニモマケズ", "風ニモマケズ"};
        QTest::newRow("Korean among Latin words")
            << document("\\pard\\fs24 Tunnelblick {\\f2 은 자유 소프트웨어입니다.} GNU\\par")
            << QStringList{"Tunnelblick", "은", "자유", "소프트웨어입니다.", "GNU"};
        QTest::newRow("Chinese in bold") << document("\\pard\\f3\\fs20\\b 姓名 性别 年龄\\par")
                                         << QStringList{"姓名", "性别", "年龄"};
        QTest::newRow("Chinese in a header")
            << document("{\\header\\pard\\f3\\fs20 页眉 文字\\par}\\pard Body\\par") << QStringList{"页眉", "文字"};
    }
    void pdfKeepsTheWords()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, words);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("scripts.pdf"));
        QTextDocument text;
        rtf::readRtfDocument(text, rtf);
        QVERIFY(print::writePdf(text, pdf, nullptr));
        const QList<pdf_probe::WordBox> found = wordsFrom(pdf, words.first(), words.size());
        QCOMPARE(found.size(), words.size());
        const double margin = print::documentPaperGeometry(layout::PageSettings()).marginLeft / platform::units::TwipsPerPoint;
        QVERIFY2(qAbs(found.first().left - margin) < 1, qPrintable(QString::number(found.first().left)));
        for (qsizetype i = 0; i < words.size(); ++i) {
            QCOMPARE(found.at(i).text, words.at(i));
            QVERIFY(qAbs(found.at(i).top - found.first().top) < 1);
            if (i > 0)
                QVERIFY(found.at(i).left > found.at(i - 1).right);
        }
    }

    // A document of more distinct characters than a font holds still prints, its
    // first characters' text kept.
    void moreCharactersThanAFontHolds()
    {
        QString text;
        for (char32_t c = 0x4E00; c <= 0x9FFF; ++c)
            text += QString::fromUcs4(&c, 1);
        for (char32_t c = 0xAC00; c <= 0xD7A3; ++c)
            text += QString::fromUcs4(&c, 1);
        for (char32_t c = 0x20000; c <= 0x2A6DF; ++c)
            text += QString::fromUcs4(&c, 1);
        QTextDocument many;
        many.setPlainText(text);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("many.pdf"));
        QVERIFY(print::writePdf(many, pdf, nullptr));
        QVERIFY(pdf_probe::pageText(pdf, 1).startsWith(text.left(8)));
    }

    // The boxes measure as the missing glyph of the system's fallback font, where word
    // processors draw what no font has: every line keeps the length, height and breaks
    // it has with that text set in the fallback font.
    void boxesMeasureAsTheFallbackFont()
    {
        const QByteArray rtf = document(
            "\\pard\\fs20 Kana かなカナ, kanji 漢字, hangul 한글 and Yi ꀀꀁꀂ in a line that wraps more than once\\par"
            "\\pard\\fs40\\b 太字 bold 굵은\\par\\pard\\fs28\\f1 全角の文字が続く長い行が幾つかの行に折り返される\\par");
        QTextDocument fallback, boxed;
        rtf::readRtfDocument(fallback, rtf);
        rtf::readRtfDocument(boxed, rtf);
        print::MissingGlyphs boxes;
        if (boxes.boxIn(boxed) == 0)
            QSKIP("this machine has a font for every character");
        QTextCharFormat inFallback;
        inFallback.setFontFamilies({QStringLiteral("sans-serif")});
        inFallback.setFontWeight(QFont::Normal);
        for (QTextBlock block = boxed.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QStringList families = it.fragment().charFormat().fontFamilies().toStringList();
                if (families.isEmpty() || !platform::isBoxFontFamily(families.first()))
                    continue;
                QTextCursor same(&fallback);
                same.setPosition(it.fragment().position());
                same.setPosition(it.fragment().position() + it.fragment().length(), QTextCursor::KeepAnchor);
                same.mergeCharFormat(inFallback);
            }
        }
        const QList<LineMeasure> expected = lineMeasures(fallback);
        const QList<LineMeasure> got = lineMeasures(boxed);
        QCOMPARE(got.size(), expected.size());
        for (qsizetype i = 0; i < got.size(); ++i) {
            QCOMPARE(got.at(i).start, expected.at(i).start);
            QVERIFY2(qAbs(got.at(i).width - expected.at(i).width) < 0.01,
                     qPrintable(QStringLiteral("line %1: %2, was %3").arg(i).arg(got.at(i).width).arg(expected.at(i).width)));
            QVERIFY2(qAbs(got.at(i).height - expected.at(i).height) < 0.01,
                     qPrintable(QStringLiteral("line %1: %2 high, was %3").arg(i).arg(got.at(i).height).arg(expected.at(i).height)));
        }
    }
};

QTEST_MAIN(TestMissingGlyphs)
#include "tst_missing_glyphs.moc"
