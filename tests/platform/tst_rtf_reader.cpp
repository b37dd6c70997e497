// What the RTF reader makes of files other programs wrote, and of the
// constructs each part of the reader handles.
#include "document_probe.h"
#include "document/file_messages.h"
#include "platform/picture_store.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/units.h"

#include <QFile>
#include <QTest>

using namespace penmark;
using platform::units::twipsToDoc;

class TestRtfReader : public QObject {
    Q_OBJECT

private:
    static QByteArray sample(const char* name)
    {
        QFile file(QStringLiteral(PENMARK_TEST_DATA "/rtf/") + QLatin1String(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void read(QTextDocument& document, const QByteArray& rtf, bool damaged = false)
    {
        const rtf::ReadResult result = rtf::readRtfDocument(document, rtf);
        QCOMPARE(result.damaged, damaged);
        QCOMPARE(penmark::document::loadNotesMessage(result.notes).isEmpty(), !damaged);
    }

private slots:
    // Writers pad the end of a file; that is no damage. Text there is, and is said so.
    void whatFollowsTheDocument_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<bool>("damaged");
        QTest::newRow("line end and NULs") << QByteArray("{\\rtf1 x}\r\n\0\0", 13) << false;
        QTest::newRow("a stray closing brace") << QByteArray("{\\rtf1 x}}\n") << false;
        QTest::newRow("text") << QByteArray("{\\rtf1 x} lost words") << true;
        QTest::newRow("a second document") << QByteArray("{\\rtf1 x}{\\rtf1 y}") << true;
    }
    void whatFollowsTheDocument()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(bool, damaged);
        QTextDocument document;
        read(document, rtf, damaged);
        QCOMPARE(document.toPlainText(), QStringLiteral("x"));
    }

    void libreOfficeFeatures()
    {
        QTextDocument document;
        read(document, sample("libreoffice-features.rtf"));
        QVERIFY(!document.isModified());
        QVERIFY(!document.isUndoAvailable());
        QCOMPARE(probe::formatOf(document, "удебелен").fontWeight(), int(QFont::Bold));
        QVERIFY(probe::formatOf(document, "курсив").fontItalic());
        QVERIFY(probe::formatOf(document, "подчертан").fontUnderline());
        QVERIFY(probe::formatOf(document, "зачертан").fontStrikeOut());
        QVERIFY(!probe::formatOf(document, "Отстъп").fontStrikeOut());
        QCOMPARE(probe::blockOf(document, "Отстъп отляво").leftMargin(), twipsToDoc(1134));
        QCOMPARE(probe::blockOf(document, "Висящ отстъп").leftMargin(), twipsToDoc(567));
        QCOMPARE(probe::blockOf(document, "Висящ отстъп").textIndent(), twipsToDoc(-567));
        const QTextCharFormat heading = probe::formatOf(document, "Червено");
        QCOMPARE(heading.foreground().color(), QColor(255, 0, 0));
        QCOMPARE(heading.fontPointSize(), 20.0);
        QCOMPARE(probe::blockOf(document, "Червено").alignment(), Qt::AlignHCenter);
        QCOMPARE(probe::blockOf(document, "Дясно подреден").alignment(), Qt::AlignRight);
        QVERIFY(probe::family(probe::formatOf(document, "моноширинен")).startsWith("Courier New"));

        const QList<QTextImageFormat> pictures = probe::pictures(document);
        QCOMPARE(pictures.size(), 2);   // the WMF fallbacks are not shown as well
        QCOMPARE(QSizeF(pictures[0].width(), pictures[0].height()), QSizeF(240, 120));
        QCOMPARE(QSizeF(pictures[1].width(), pictures[1].height()), QSizeF(120, 60));
        QCOMPARE(pictures[0].property(platform::PictureKindProperty).toString(), platform::PictureKindPng);
        QCOMPARE(pictures[1].property(platform::PictureKindProperty).toString(), platform::PictureKindJpeg);
        QCOMPARE(platform::pictureImage(document, pictures[0]).size(), QImage(PENMARK_TEST_DATA "/rtf/pic.png").size());

        const QList<QTextTable*> tables = probe::tables(document);
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables[0]->rows(), 2);
        QCOMPARE(tables[0]->columns(), 2);
        QCOMPARE(probe::cellText(tables[0], 0, 0), QStringLiteral("Клетка 1"));
        QCOMPARE(probe::cellText(tables[0], 1, 1), QStringLiteral("Клетка 4"));
        QVERIFY(document.toPlainText().contains(QStringLiteral("€ „кавички“ — тире № 5 © ½ ∑ 日本語 العربية")));
    }

    void abiWordFeatures()
    {
        QTextDocument document;
        read(document, sample("abiword-features.rtf"));
        QCOMPARE(probe::formatOf(document, "удебелен").fontWeight(), int(QFont::Bold));
        QCOMPARE(probe::blockOf(document, "Червено").alignment(), Qt::AlignHCenter);
        QCOMPARE(probe::pictures(document).size(), 2);
        QCOMPARE(probe::tables(document).size(), 1);
        QCOMPARE(probe::cellText(probe::tables(document)[0], 1, 0), QStringLiteral("Клетка 3"));
        QVERIFY(document.toPlainText().contains(QStringLiteral("€ „кавички“ — тире № 5 © ½ ∑ 日本語")));
    }

    void windows1251RichEdit()
    {
        QTextDocument document;
        read(document, sample("cp1251-richedit-style.rtf"));
        const QTextCharFormat title = probe::formatOf(document, "Глава");
        QCOMPARE(title.fontWeight(), int(QFont::Bold));
        QCOMPARE(title.fontPointSize(), 20.0);
        QCOMPARE(title.foreground().color(), QColor(255, 0, 0));
        QCOMPARE(probe::family(title), QStringLiteral("Arial CYR"));
        QCOMPARE(probe::blockOf(document, "Глава").alignment(), Qt::AlignHCenter);
        QVERIFY(document.toPlainText().contains(QStringLiteral("„цитат“")));
    }

    // The same 200 paragraphs as LibreOffice, AbiWord and pandoc write them.
    void sameTextFromThreeWriters()
    {
        QList<QStringList> paragraphs;
        for (const char* writer : {"libreoffice-200-paragraphs.rtf", "abiword-200-paragraphs.rtf", "pandoc-200-paragraphs.rtf"}) {
            const QByteArray rtf = sample(writer);
            QVERIFY2(!rtf.isEmpty(), writer);
            QTextDocument document;
            read(document, rtf);
            QStringList texts;
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                if (const QString text = block.text().simplified(); !text.isEmpty())
                    texts.append(text);
            paragraphs.append(texts);
        }
        QCOMPARE(paragraphs[0].size(), 220);
        QCOMPARE(paragraphs[1], paragraphs[0]);
        QCOMPARE(paragraphs[2].mid(1), paragraphs[0]);   // pandoc adds the title first
    }

    void constructs_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        const QByteArray head = "{\\rtf1\\ansi\\ansicpg1251\\deff0{\\fonttbl{\\f0\\fcharset204 Arial;}"
                                "{\\f1\\fcharset0 Times;}{\\f2\\fcharset161 Greek;}{\\f3\\fcharset128 MS Mincho;}}";
        QTest::newRow("cp1251 by charset") << head + "\\f0 \\'c0\\'e1}" << QStringLiteral("Аб");
        QTest::newRow("cp1252 by charset") << head + "\\f1 \\'e9}" << QStringLiteral("é");
        QTest::newRow("cp1253 by charset") << head + "\\f2 \\'e1}" << QStringLiteral("α");
        QTest::newRow("shift-jis pair") << head + "\\f3 \\'93\\'fa}" << QStringLiteral("日");
        QTest::newRow("cpg overrides") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fcharset0\\cpg1251 X;}}\\f0 \\'c0}")
                                       << QStringLiteral("А");
        QTest::newRow("mac") << QByteArray("{\\rtf1\\mac \\'8a}") << QStringLiteral("ä");
        QTest::newRow("pc") << QByteArray("{\\rtf1\\pc \\'82}") << QStringLiteral("é");
        QTest::newRow("unicode skips fallback") << head + "\\uc1\\u1078?\\u-3913?x}" << QStringLiteral("ж\uF0B7x");
        QTest::newRow("uc2 skips hex") << head + "\\uc2\\u1078\\'3f\\'3fa}" << QStringLiteral("жa");
        QTest::newRow("uc0") << head + "\\uc0\\u1078 a}" << QStringLiteral("жa");
        QTest::newRow("surrogates") << head + "\\u-10179?\\u-8704?}" << QStringLiteral("\U0001F600");
        QTest::newRow("upr takes ud") << head + "{\\upr{ansi}{\\*\\ud{\\u1078?}}}}" << QStringLiteral("ж");
        QTest::newRow("unknown starred skipped") << head + "a{\\*\\mystery b{c}}d}" << QStringLiteral("ad");
        QTest::newRow("stylesheet skipped") << head + "{\\stylesheet{\\s0 Normal;}}x}" << QStringLiteral("x");
        QTest::newRow("symbols") << head + "a\\tab b\\line c\\~d\\{\\}\\\\}" << QStringLiteral("a\tb\u2028c\u00A0d{}\\");
        QTest::newRow("paragraphs") << head + "a\\par b\\par}" << QStringLiteral("a\nb");
        QTest::newRow("field result") << head + "{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}}}"
                                      << QStringLiteral("link");
        QTest::newRow("object result only") << head + "{\\object\\objemb{\\*\\objdata 0102}{\\result shown}}}"
                                            << QStringLiteral("shown");
        QTest::newRow("hidden text") << head + "a{\\v hidden}b}" << QStringLiteral("ab");
        QTest::newRow("huge numbers") << QByteArray("{\\rtf1\\fs99999999999999999999\\li-99999999999\\uc-5\\u99999999 a}")
                                      << QStringLiteral("a");
        QTest::newRow("bin skipped") << head + "{\\*\\x\\bin4 {{{{}z}" << QStringLiteral("z");
    }
    void constructs()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument document;
        read(document, rtf);
        QCOMPARE(document.toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n')), text);
    }

    void characterFormats()
    {
        QTextDocument document;
        read(document, "{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}{\\colortbl;\\red0\\green128\\blue0;"
                       "\\red255\\green255\\blue0;}\\f0\\fs24 n {\\b b}{\\i i}{\\uldb u}{\\ul\\ulnone v}{\\ul0 w}"
                       "{\\strike s}{\\cf1 c}{\\highlight2 h}{\\super p}{\\sub q}{\\f1\\fs36 m}{\\b\\plain r}"
                       "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt k}}}");
        QCOMPARE(probe::formatOf(document, "n").fontWeight(), int(QFont::Normal));
        QCOMPARE(probe::formatOf(document, "b").fontWeight(), int(QFont::Bold));
        QVERIFY(probe::formatOf(document, "i").fontItalic());
        QVERIFY(probe::formatOf(document, "u").fontUnderline());
        QVERIFY(!probe::formatOf(document, "v").fontUnderline());
        QVERIFY(!probe::formatOf(document, "w").fontUnderline());
        QVERIFY(probe::formatOf(document, "s").fontStrikeOut());
        QCOMPARE(probe::formatOf(document, "c").foreground().color(), QColor(0, 128, 0));
        QCOMPARE(probe::formatOf(document, "h").background().color(), QColor(255, 255, 0));
        QCOMPARE(probe::formatOf(document, "p").verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(probe::formatOf(document, "q").verticalAlignment(), QTextCharFormat::AlignSubScript);
        QCOMPARE(probe::family(probe::formatOf(document, "m")), QStringLiteral("Courier New"));
        QCOMPARE(probe::formatOf(document, "m").fontPointSize(), 18.0);
        QCOMPARE(probe::formatOf(document, "r").fontWeight(), int(QFont::Normal));
        QCOMPARE(probe::family(probe::formatOf(document, "r")), QStringLiteral("Arial"));
        QVERIFY(probe::formatOf(document, "k").isAnchor());
        QCOMPARE(probe::formatOf(document, "k").anchorHref(), QStringLiteral("https://example.org/"));
    }

    // Text that names no font is in the file's default font, and in Times New Roman, as
    // in Word and LibreOffice, when the file names none; a font the table lacks is the system's.
    void defaultFont_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("family");
        const QByteArray fonts = "{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}}";
        QTest::newRow("named by \\deff") << "{\\rtf1\\deff1" + fonts + " text}" << "Courier New";
        QTest::newRow("none named") << "{\\rtf1" + fonts + " text}" << "Times New Roman";
        QTest::newRow("none named, after \\plain") << "{\\rtf1" + fonts + "\\f1 \\plain text}" << "Times New Roman";
        QTest::newRow("no font table") << QByteArray("{\\rtf1 text}") << "Times New Roman";
        QTest::newRow("a font the table lacks") << "{\\rtf1" + fonts + "\\f7 text}" << QString();
        QTest::newRow("\\deff naming a font the table lacks") << "{\\rtf1\\deff7" + fonts + " text}" << QString();
    }

    void defaultFont()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, family);
        QTextDocument document;
        read(document, rtf);
        QCOMPARE(probe::family(probe::formatOf(document, "text")), family);
    }

    void paragraphFormats()
    {
        QTextDocument document;
        read(document, "{\\rtf1\\pard\\qj\\li720\\ri360\\fi-240\\sb120\\sa60\\sl360\\slmult1 one\\par"
                       "\\pard\\qr\\sl-300\\slmult0 two\\par\\pard\\page three\\par}");
        const QTextBlockFormat one = probe::blockOf(document, "one");
        QCOMPARE(one.alignment(), Qt::AlignJustify);
        QCOMPARE(one.leftMargin(), twipsToDoc(720));
        QCOMPARE(one.rightMargin(), twipsToDoc(360));
        QCOMPARE(one.textIndent(), twipsToDoc(-240));
        QCOMPARE(one.topMargin(), twipsToDoc(120));
        QCOMPARE(one.bottomMargin(), twipsToDoc(60));
        QCOMPARE(one.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
        QCOMPARE(one.lineHeight(), 150.0);
        const QTextBlockFormat two = probe::blockOf(document, "two");
        QCOMPARE(two.alignment(), Qt::AlignRight);
        QCOMPARE(two.leftMargin(), 0.0);
        QCOMPARE(two.lineHeightType(), int(QTextBlockFormat::FixedHeight));
        QCOMPARE(two.lineHeight(), twipsToDoc(300));
        QCOMPARE(probe::blockOf(document, "three").pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
        QCOMPARE(document.blockCount(), 3);   // the final \par ends the document
    }

    // Regression: a last paragraph that no \par ended lost its format, so a selection
    // copied to the end of a right-aligned paragraph came back left-aligned.
    void theLastParagraphWithoutABreakKeepsItsFormat()
    {
        QTextDocument document;
        read(document, "{\\rtf1\\pard\\qc one\\par\\pard\\qr\\ri283 {\\b two}}");
        QCOMPARE(probe::paragraphFormats(document), QStringLiteral("C|R<283"));
    }

    void tableCellsStayApart()
    {
        QTextDocument document;
        read(document, "{\\rtf1 before\\par\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl a\\cell b\\cell\\cell\\row"
                       "\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl c\\cell d\\par e\\cell f\\cell\\row\\pard after\\par}");
        const QList<QTextTable*> tables = probe::tables(document);
        QCOMPARE(tables.size(), 1);
        QCOMPARE(tables[0]->rows(), 2);
        QCOMPARE(tables[0]->columns(), 3);
        const QList<QTextLength> widths = tables[0]->format().columnWidthConstraints();
        QCOMPARE(widths.size(), 3);
        QCOMPARE(widths[1], QTextLength(QTextLength::FixedLength, twipsToDoc(1000)));
        QCOMPARE(probe::cellText(tables[0], 0, 1), QStringLiteral("b"));
        QCOMPARE(probe::cellText(tables[0], 0, 2), QString());
        QCOMPARE(probe::cellText(tables[0], 1, 1), QStringLiteral("d\u2029e"));
        QCOMPARE(probe::cellText(tables[0], 1, 2), QStringLiteral("f"));
        QVERIFY(document.toPlainText().startsWith(QStringLiteral("before\n")));
        QVERIFY(document.toPlainText().endsWith(QStringLiteral("after")));
    }

    void binaryPicture()
    {
        QFile png(PENMARK_TEST_DATA "/rtf/pic.png");
        QVERIFY(png.open(QIODevice::ReadOnly));
        const QByteArray bytes = png.readAll();
        QTextDocument document;
        read(document, "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip\\picwgoal1500\\pichgoal750\\bin"
                           + QByteArray::number(bytes.size()) + ' ' + bytes + "}}{\\nonshppict{\\pict\\wmetafile8 00}}b}");
        QCOMPARE(document.toPlainText(), QStringLiteral("a\uFFFCb"));
        const QList<QTextImageFormat> pictures = probe::pictures(document);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures[0].property(platform::PictureBytesProperty).toByteArray(), bytes);
        QCOMPARE(QSizeF(pictures[0].width(), pictures[0].height()), QSizeF(100, 50));
    }

    // A bitmap without a goal size shows at its own pixels (240 × 120 here), scaled,
    // whatever its \\picw and \\pich say; with a goal size, the goal holds.
    void bitmapSizeComesFromItsPixelsWithoutAGoal_data()
    {
        QTest::addColumn<QByteArray>("words");
        QTest::addColumn<QSizeF>("shown");
        QTest::newRow("pixels") << QByteArray("\\picw240\\pich120") << QSizeF(240, 120);
        QTest::newRow("claimed pixels disagree") << QByteArray("\\picw1632\\pich1248") << QSizeF(240, 120);
        QTest::newRow("scaled") << QByteArray("\\picw1632\\pich1248\\picscalex50\\picscaley25") << QSizeF(120, 30);
        QTest::newRow("goal size holds") << QByteArray("\\picw1632\\pich1248\\picwgoal1500\\pichgoal750") << QSizeF(100, 50);
    }
    void bitmapSizeComesFromItsPixelsWithoutAGoal()
    {
        QFETCH(QByteArray, words);
        QFETCH(QSizeF, shown);
        QFile png(PENMARK_TEST_DATA "/rtf/pic.png");
        QVERIFY(png.open(QIODevice::ReadOnly));
        QTextDocument document;
        read(document, "{\\rtf1{\\pict\\pngblip" + words + ' ' + png.readAll().toHex() + "}}");
        const QList<QTextImageFormat> pictures = probe::pictures(document);
        QCOMPARE(pictures.size(), 1);
        // A PNG without a density is taken at Qt's 3780 dots a metre, a hair over 96 an inch.
        QVERIFY2(qAbs(pictures[0].width() - shown.width()) < 0.1 && qAbs(pictures[0].height() - shown.height()) < 0.1,
                 qPrintable(QStringLiteral("%1 × %2").arg(pictures[0].width()).arg(pictures[0].height())));
    }

    void pictureSizesStayOnAPage()
    {
        QTextDocument document;
        read(document, "{\\rtf1{\\pict\\wmetafile8\\picwgoal2147483647\\pichgoal5\\picscaley-5 00}}");
        const QList<QTextImageFormat> pictures = probe::pictures(document);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures[0].width(), twipsToDoc(22 * 1440));
        QCOMPARE(pictures[0].height(), 1.0);
    }

    void undrawablePictureKeepsItsGroup()
    {
        const QByteArray group = "{\\pict\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720 0102030405}";
        QTextDocument document;
        read(document, "{\\rtf1 a" + group + "b}");
        const QList<QTextImageFormat> pictures = probe::pictures(document);
        QCOMPARE(pictures.size(), 1);
        QCOMPARE(pictures[0].property(platform::PictureKindProperty).toString(), platform::PictureKindRtfGroup);
        QCOMPARE(pictures[0].property(platform::PictureBytesProperty).toByteArray(), group);
        QCOMPARE(QSizeF(pictures[0].width(), pictures[0].height()), QSizeF(96, 48));
        QVERIFY(!platform::pictureImage(document, pictures[0]).isNull());
    }

    void damagedInputLoadsWhatItCan_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::newRow("truncated") << QByteArray("{\\rtf1 abc\\par de") << QStringLiteral("abc\nde");
        QTest::newRow("cut after a backslash") << QByteArray("{\\rtf1 ab\\") << QStringLiteral("ab");
        QTest::newRow("stray close") << QByteArray("}{\\rtf1 a}") << QStringLiteral("a");
        QTest::newRow("bad hex") << QByteArray("{\\rtf1\\ansicpg1251 a\\'zzb}") << QStringLiteral("azzb");
        QTest::newRow("bin past end") << QByteArray("{\\rtf1 a{\\*\\x\\bin2000000000 xyz}") << QStringLiteral("a");
        QTest::newRow("bad picture") << QByteArray("{\\rtf1 a{\\pict\\pngblip 89504e47zz}b}") << QStringLiteral("a\uFFFCb");
        QTest::newRow("too deep") << QByteArray("{\\rtf1 a") + QByteArray(5000, '{') + "x" + QByteArray(5000, '}') + "b}"
                                  << QStringLiteral("ab");
    }
    void damagedInputLoadsWhatItCan()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument document;
        read(document, rtf, true);
        QCOMPARE(document.toPlainText(), text);
    }

    void insertReplacesSelectionAsOneUndoStep()
    {
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("xSELy"));
        cursor.setPosition(1);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        const rtf::ReadResult result = rtf::insertRtf(cursor, "{\\rtf1 {\\b A}\\par B}");
        QVERIFY(!result.damaged);
        QCOMPARE(document.toPlainText(), QStringLiteral("xA\nBy"));
        QCOMPARE(probe::formatOf(document, "A").fontWeight(), int(QFont::Bold));
        document.undo();
        QCOMPARE(document.toPlainText(), QStringLiteral("xSELy"));
    }

    void recognisesRtf_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("rtf");
        QTest::newRow("plain") << QByteArray("{\\rtf1 a}") << true;
        QTest::newRow("bom and blanks") << QByteArray("\xEF\xBB\xBF \r\n{\\rtf1}") << true;
        QTest::newRow("text") << QByteArray("hello {\\rtf1}") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void recognisesRtf()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, rtf);
        QCOMPARE(rtf::looksLikeRtf(data), rtf);
    }
};

QTEST_MAIN(TestRtfReader)
#include "tst_rtf_reader.moc"
