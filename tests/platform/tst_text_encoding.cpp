// Telling a text file's encoding and line end, and keeping both through a save.
#include "platform/document_io.h"
#include "document/file_messages.h"
#include "platform/rtf/rtf_reader.h"
#include "platform/rtf/rtf_writer.h"
#include "platform/text_encoding.h"
#include "test_files.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace penmark;
using platform::decodeText;

namespace {

const QString Name = QStringLiteral("ИМЕ: Иван Петров, ул. „Шипка“ 5\nГРАД: София\n");

QByteArray encoded(const QString& text, QStringConverter::Encoding encoding)
{
    return QStringEncoder(encoding).encode(text);
}

using platform::TextEncoding;

QByteArray letter(const char* name)
{
    return test_files::readFile(QStringLiteral(PENMARK_TEST_DATA "/text/letter-%1.txt").arg(QLatin1String(name)));
}

QString letterText()
{
    return QString::fromUtf8(letter("utf8")).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

Q_DECLARE_METATYPE(TextEncoding)

class TestTextEncoding : public QObject {
    Q_OBJECT

private slots:
    // One bad byte made a whole UTF-8 file Windows-1251; UTF-16 without a mark
    // was read as UTF-8; a UTF-32 mark was taken for UTF-16.
    void tellsTheEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("replaced");
        QByteArray oneBad = Name.toUtf8();
        oneBad.insert(8, '\xFF');   // right before "Иван"
        QString oneBadText = Name;
        oneBadText.insert(5, QChar(0xFFFD));
        QTest::newRow("utf-8, one bad byte") << oneBad << oneBadText << true;
        QTest::newRow("utf-8") << Name.toUtf8() << Name << false;
        QTest::newRow("windows-1251") << QByteArray(QStringEncoder("windows-1251").encode(Name)) << Name << false;
        QTest::newRow("utf-16le, no mark") << encoded(QStringLiteral("Hello, world\n"), QStringConverter::Utf16LE)
                                          << QStringLiteral("Hello, world\n") << false;
        QTest::newRow("utf-16be, no mark") << encoded(QStringLiteral("Hello, world\n"), QStringConverter::Utf16BE)
                                          << QStringLiteral("Hello, world\n") << false;
        QTest::newRow("utf-32le mark") << QByteArray("\xFF\xFE\x00\x00", 4) + encoded(Name, QStringConverter::Utf32LE)
                                      << Name << false;
        QTest::newRow("utf-32be mark") << QByteArray("\x00\x00\xFE\xFF", 4) + encoded(Name, QStringConverter::Utf32BE)
                                      << Name << false;
    }
    void tellsTheEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, replaced);
        const platform::DecodedText decoded = decodeText(bytes);
        QCOMPARE(decoded.text, text);
        QCOMPARE(decoded.damage != platform::TextDamage::None, replaced);
    }

    // The same letter in each encoding Penmark writes: told from its bytes, and saved
    // back byte for byte, mark and line ends included. A DOS file became Windows-1251
    // garbage; every save wrote UTF-8.
    void eachEncodingIsToldAndKept_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::newRow("UTF-8") << "utf8" << TextEncoding::Utf8;
        QTest::newRow("UTF-8 with a mark") << "utf8-bom" << TextEncoding::Utf8;
        QTest::newRow("UTF-16 LE with a mark") << "utf16le" << TextEncoding::Utf16LE;
        QTest::newRow("Windows-1251") << "cp1251" << TextEncoding::Windows1251;
        QTest::newRow("DOS, Bulgarian") << "dos-bulgarian" << TextEncoding::DosBulgarian;
        QTest::newRow("CP866") << "cp866" << TextEncoding::Cp866;
    }
    void eachEncodingIsToldAndKept()
    {
        QFETCH(QString, file);
        QFETCH(TextEncoding, encoding);
        const QByteArray bytes = letter(qPrintable(file));
        QVERIFY(!bytes.isEmpty());
        const platform::DecodedText decoded = decodeText(bytes);
        QCOMPARE(decoded.encoding, encoding);
        QCOMPARE(decoded.text, letterText());
        QCOMPARE(decoded.lineEnd, QByteArray("\r\n"));

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("letter.txt"));
        QVERIFY(test_files::writeFile(path, bytes));
        QTextDocument document;
        QVERIFY(platform::loadDocument(document, path, platform::FileType::Detect).ok);
        QCOMPARE(document.toPlainText(), letterText());
        QVERIFY(platform::saveDocument(document, path, platform::FileType::PlainText).ok);
        QCOMPARE(test_files::readFile(path), bytes);
    }

    // The user's word over the guess: the DOS letter read as each 8-bit code page.
    void aChosenEncodingOverridesTheGuess_data()
    {
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QString>("text");
        const QByteArray dos = letter("dos-bulgarian");
        QTest::newRow("DOS, Bulgarian") << TextEncoding::DosBulgarian << letterText();
        QTest::newRow("Windows-1251") << TextEncoding::Windows1251
                                      << QStringDecoder("windows-1251")
                                             .decode(dos)
                                             .operator QString()
                                             .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                             .replace(QChar::Nbsp, QLatin1Char(' '));   // as toPlainText gives it
    }
    void aChosenEncodingOverridesTheGuess()
    {
        QFETCH(TextEncoding, encoding);
        QFETCH(QString, text);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("letter.txt"));
        QVERIFY(test_files::writeFile(path, letter("dos-bulgarian")));
        QTextDocument document;
        QVERIFY(platform::loadDocument(document, path, platform::FileType::Detect, nullptr, encoding).ok);
        QCOMPARE(document.toPlainText(), text);
        QVERIFY(platform::saveDocument(document, path, platform::FileType::PlainText).ok);
        QCOMPARE(test_files::readFile(path), letter("dos-bulgarian"));
    }

    // A choice the bytes do not fit is the user's to see: the file is read, the bad
    // bytes are marked, and the user is told.
    void aChoiceTheBytesDoNotFitIsReported()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("letter.txt"));
        QVERIFY(test_files::writeFile(path, letter("dos-bulgarian")));
        QTextDocument document;
        const platform::FileResult result =
            platform::loadDocument(document, path, platform::FileType::Detect, nullptr, TextEncoding::Utf8);
        QVERIFY(result.ok);
        QVERIFY(result.damaged);
        QVERIFY(penmark::document::fileResultMessage(result).contains(QStringLiteral("UTF-8")));
        QVERIFY(document.toPlainText().contains(QChar::ReplacementCharacter));
        QVERIFY(document.toPlainText().contains(QStringLiteral("N 15 (2/3)")));
    }

    // What each encoding cannot hold is found, each character once, in order: the
    // save names them instead of writing "?".
    void charactersAnEncodingLacks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<TextEncoding>("encoding");
        QTest::addColumn<QList<char32_t>>("missing");
        const QString mixed = QStringLiteral("Цена: 5 € „Ёж“ № αβ € 😀");
        QTest::newRow("UTF-8 holds all") << mixed << TextEncoding::Utf8 << QList<char32_t>();
        QTest::newRow("UTF-16 holds all") << mixed << TextEncoding::Utf16LE << QList<char32_t>();
        QTest::newRow("Windows-1251") << mixed << TextEncoding::Windows1251
                                      << QList<char32_t>{U'α', U'β', U'😀'};
        // The DOS layout's upper quarter has α (and ß), not β.
        QTest::newRow("DOS, Bulgarian") << mixed << TextEncoding::DosBulgarian
                                        << QList<char32_t>{U'€', U'„', U'Ё', U'“', U'№', U'β', U'😀'};
        QTest::newRow("CP866") << mixed << TextEncoding::Cp866 << QList<char32_t>{U'€', U'„', U'“', U'α', U'β', U'😀'};
        QTest::newRow("Bulgarian in DOS") << letterText() << TextEncoding::DosBulgarian << QList<char32_t>();
    }
    void charactersAnEncodingLacks()
    {
        QFETCH(QString, text);
        QFETCH(TextEncoding, encoding);
        QFETCH(QList<char32_t>, missing);
        QCOMPARE(platform::charactersNotIn(text, encoding), missing);
    }

    // CR-only and CRLF files came back with LF. A save writes the file's own line ends.
    void saveKeepsTheFilesLineEnds_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("crlf") << QByteArray("\r\n");
        QTest::newRow("cr") << QByteArray("\r");
        QTest::newRow("lf") << QByteArray("\n");
    }
    void saveKeepsTheFilesLineEnds()
    {
        QFETCH(QByteArray, lineEnd);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lines.txt"));
        const QByteArray bytes = Name.toUtf8().replace("\n", lineEnd);
        QVERIFY(test_files::writeFile(path, bytes));
        QTextDocument document;
        QVERIFY(platform::loadDocument(document, path, platform::FileType::PlainText).ok);
        QVERIFY(platform::saveDocument(document, path, platform::FileType::PlainText).ok);
        QCOMPARE(test_files::readFile(path), bytes);
    }

    // The damaged UTF-8 file loads as UTF-8 and says so.
    void damagedUtf8IsReportedOnLoad()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bad.txt"));
        QVERIFY(test_files::writeFile(path, Name.toUtf8().insert(8, '\xFF')));
        QTextDocument document;
        const platform::FileResult result = platform::loadDocument(document, path, platform::FileType::Detect);
        QVERIFY(result.ok);
        QVERIFY(result.damaged);
        QVERIFY(penmark::document::fileResultMessage(result).contains(QStringLiteral("UTF-8")));
        QVERIFY(document.toPlainText().contains(QStringLiteral("Иван Петров")));
    }

    // Saving as RTF dropped NUL, ESC, BEL and VT; a form feed is a page break.
    void controlCharactersSurviveRtf()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("a") + QChar(0) + QStringLiteral("b\x1b" "c\x07" "d\x0b" "e\x0c" "f"));
        const QByteArray rtf = rtf::writeRtf(document);
        QTextDocument back;
        rtf::readRtfDocument(back, rtf);
        QCOMPARE(back.blockCount(), 2);
        QCOMPARE(back.firstBlock().text(), QStringLiteral("a") + QChar(0) + QStringLiteral("b\x1b" "c\x07" "d\x0b" "e"));
        QCOMPARE(back.lastBlock().text(), QStringLiteral("f"));
        QCOMPARE(back.lastBlock().blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    }

    // A two-byte character split by a group gave U+001A, and a lone first byte at
    // the end of a paragraph vanished.
    void doubleByteCharactersAcrossGroups_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("split by a group") << QByteArray("\\'82{\\b\\'a0}") << QStringLiteral("\u3042");
        QTest::newRow("whole") << QByteArray("\\'82\\'a0") << QStringLiteral("\u3042");
        QTest::newRow("lone first byte") << QByteArray("a\\'82") << QStringLiteral("a\uFFFD");
        QTest::newRow("lone first byte before a group") << QByteArray("a\\'82{\\b\\tab}") << QStringLiteral("a\uFFFD\t");
    }
    void doubleByteCharactersAcrossGroups()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        QTextDocument document;
        rtf::readRtfDocument(document, "{\\rtf1\\ansi\\ansicpg932 " + body + "\\par}");
        QCOMPARE(document.toPlainText(), text);
    }
};

QTEST_MAIN(TestTextEncoding)
#include "tst_text_encoding.moc"
