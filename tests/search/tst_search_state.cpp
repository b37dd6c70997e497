// The forward search under every find and replace: 1-based, exact, overlapping, and
// the same answer whether it reads the plain text or walks the document's blocks.
#include "app/session.h"
#include "platform/scripted_prompter.h"
#include "search/search_state.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QtTest>

using namespace penmark::search;

class TestSearchState : public QObject {
    Q_OBJECT
private slots:
    void startsEmpty()
    {
        penmark::platform::ScriptedPrompter prompter;
        penmark::app::Session session(prompter);
        QVERIFY(session.searchState().FindText.isEmpty());
        QCOMPARE(session.searchState().FindPos, 0);
        session.searchState().FindPos = 7;
        QCOMPARE(session.searchState().FindPos, 7);   // one record for the whole run
    }

    void forwardSearchFindsTheFirstHitFromStart_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::newRow("first") << "abcabc" << "bc" << 1 << 2;
        QTest::newRow("at start") << "abcabc" << "bc" << 2 << 2;
        QTest::newRow("after first") << "abcabc" << "bc" << 3 << 5;
        QTest::newRow("overlapping 1") << "aaaa" << "aa" << 1 << 1;
        QTest::newRow("overlapping 2") << "aaaa" << "aa" << 2 << 2;
        QTest::newRow("overlapping 3") << "aaaa" << "aa" << 3 << 3;
        QTest::newRow("overlapping end") << "aaaa" << "aa" << 4 << 0;
        QTest::newRow("start past end") << "abc" << "c" << 4 << 0;
        QTest::newRow("empty text") << "" << "a" << 1 << 0;
        QTest::newRow("empty pattern") << "abc" << "" << 1 << 0;
        QTest::newRow("cyrillic case") << "АБВ абв" << "абв" << 1 << 5;
        QTest::newRow("cyrillic capitals missed") << "АБВ" << "абв" << 1 << 0;
        QTest::newRow("latin case") << "ABC" << "abc" << 1 << 0;
        QTest::newRow("line break") << "ab\ncd\nab" << "b\nc" << 1 << 2;
        QTest::newRow("tab") << "a\tb a b" << "\tb" << 1 << 2;
        QTest::newRow("surrogates count two") << "😀x😀y" << "y" << 1 << 6;
        QTest::newRow("surrogate pattern") << "a😀b😀" << "😀" << 3 << 5;
        QTest::newRow("longer than text") << "ab" << "abc" << 1 << 0;
    }
    void forwardSearchFindsTheFirstHitFromStart()
    {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(int, start);
        QFETCH(int, expected);
        QCOMPARE(forwardSearch(text, pattern, start), expected);

        QTextDocument document;
        QTextCursor(&document).insertText(text);
        QCOMPARE(forwardSearch(document, pattern, start), expected);
    }

    // Blocks, soft line breaks, no-break spaces and pictures: the document search must
    // count and compare exactly as the plain text does, from every start.
    void documentSearchAgreesWithPlainText_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::newRow("word") << "ab";
        QTest::newRow("blank") << " ";
        QTest::newRow("blank word") << "b c";
        QTest::newRow("paragraph break") << "b\na";
        QTest::newRow("soft break") << "d\ne";
        QTest::newRow("picture") << QString(QChar::ObjectReplacementCharacter);
        QTest::newRow("emoji") << "😀";
        QTest::newRow("cyrillic") << "Жж";
        QTest::newRow("no-break space itself") << QString(QChar::Nbsp);
    }
    void documentSearchAgreesWithPlainText()
    {
        QFETCH(QString, pattern);
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("ab c ab"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("ab") + QChar(QChar::Nbsp) + QStringLiteral("c жЖ Жж"));
        cursor.insertText(QStringLiteral("d") + QChar(QChar::LineSeparator) + QStringLiteral("e 😀 ab"));
        QTextImageFormat picture;
        picture.setName(QStringLiteral("nothing.png"));
        cursor.insertImage(picture);
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("b c"));

        const QString plain = document.toPlainText();
        QCOMPARE(plain.size(), document.characterCount() - 1);
        int hits = 0;
        for (int start = 1; start <= plain.size() + 1; ++start) {
            const int expected = forwardSearch(plain, pattern, start);
            QCOMPARE(forwardSearch(document, pattern, start), expected);
            hits += expected != 0;
        }
        if (pattern != QString(QChar::Nbsp))
            QVERIFY(hits > 0);
    }
};

QTEST_MAIN(TestSearchState)
#include "tst_search_state.moc"
