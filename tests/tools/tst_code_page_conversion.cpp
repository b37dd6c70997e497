// The Cyrillic code page repair: the 64-letter shift of DosToWin and WinToDos,
// and the document commands that convert every character where it stands.
#include "platform/picture_store.h"
#include "platform/rich_text_box.h"
#include "platform/user_locale.h"
#include "tools/code_page_conversion.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QtTest>

using namespace penmark;

namespace {

QString fromCodes(std::initializer_list<int> codes)
{
    QString text;
    for (int code : codes)
        text += tools::windows1251Character(code);
    return text;
}

// The character formats of a document, one entry per character, pictures included.
QList<QTextCharFormat> formatsOf(const QTextDocument& document)
{
    QList<QTextCharFormat> formats;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            for (int i = 0; i < it.fragment().length(); ++i)
                formats.append(it.fragment().charFormat());
        }
        formats.append(block.charFormat());
    }
    return formats;
}

} // namespace

class TestCodePageConversion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::applyUserLocale(); }

    void dosToWin_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letter block edges") << fromCodes({128, 159, 160, 191}) << QStringLiteral("АЯая");
        QTest::newRow("numero sign") << QStringLiteral("№") << QStringLiteral("щ");
        QTest::newRow("em dash") << QString(QChar(0x2014)) << QStringLiteral("Ч");
        QTest::newRow("NUL") << QString(QChar(0)) << QStringLiteral(" ");
        QTest::newRow("ASCII stays") << QStringLiteral("Ab 12\t\n.") << QStringLiteral("Ab 12\t\n.");
        QTest::newRow("Windows letters stay") << QStringLiteral("Здравей") << QStringLiteral("Здравей");
        QTest::newRow("no Windows-1251 code") << QStringLiteral("ü中€") << QStringLiteral("ü中И");
        QTest::newRow("unassigned 152 is Ш in DOS") << fromCodes({152}) << QStringLiteral("Ш");
    }
    void dosToWin()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(tools::DosToWin(input), expected);
        QString inPlace = input;
        QCOMPARE(&tools::DosToWin(inPlace), &inPlace);
        QCOMPARE(inPlace, expected);
    }

    void winToDos_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letter block edges") << QStringLiteral("АЯая") << fromCodes({128, 159, 160, 191});
        QTest::newRow("NUL") << QString(QChar(0)) << QStringLiteral(" ");
        QTest::newRow("DOS block stays") << fromCodes({128, 185, 191}) << fromCodes({128, 185, 191});
        QTest::newRow("no Windows-1251 code") << QStringLiteral("ü中") << QStringLiteral("ü中");
    }
    void winToDos()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(tools::WinToDos(input), expected);
    }

    void roundTripRestoresCyrillicText()
    {
        const QString text = QStringLiteral("Всички 64 букви: АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдежзийклмнопрстуфхцчшщъыьэюя Latin");
        QCOMPARE(tools::DosToWin(tools::WinToDos(text)), text);
    }

    // The document command once replaced the whole text and lost every format and picture.
    void documentKeepsFormatsAndPictures()
    {
        platform::DocumentEditor box;
        QTextDocument& document = box.document();
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        QTextCharFormat red;
        red.setForeground(Qt::red);
        red.setFontPointSize(20);
        const QString dos = tools::WinToDos(QStringLiteral("Заглавие"));
        cursor.insertText(dos, bold);
        cursor.insertText(QStringLiteral(" и "), QTextCharFormat());
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        const std::optional<QTextImageFormat> picture = platform::storeImage(document, image, nullptr);
        QVERIFY(picture);
        cursor.insertImage(*picture);
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.insertBlock(centred);
        cursor.insertText(tools::WinToDos(QStringLiteral("червено")), red);
        document.clearUndoRedoStacks();
        const QList<QTextCharFormat> before = formatsOf(document);
        const QString plainBefore = box.text();

        QVERIFY(tools::dosToWinDocument(box.document()) > 0);

        QCOMPARE(box.text(), QStringLiteral("Заглавие и \uFFFC\nчервено"));
        QCOMPARE(formatsOf(document), before);
        QCOMPARE(document.lastBlock().blockFormat().alignment(), Qt::AlignHCenter);
        document.undo();
        QCOMPARE(box.text(), plainBefore);
        QCOMPARE(formatsOf(document), before);
        QVERIFY(!document.isUndoAvailable());
    }

    void documentOfAnyLengthIsConvertedWhole_data()
    {
        QTest::addColumn<int>("length");
        QTest::newRow("32,766") << 32766;
        QTest::newRow("32,767") << 32767;
        QTest::newRow("100,000") << 100000;
    }
    void documentOfAnyLengthIsConvertedWhole()
    {
        QFETCH(int, length);
        platform::DocumentEditor box;
        QString dos(length, tools::windows1251Character(128));
        dos[length - 1] = tools::windows1251Character(191);
        box.setText(dos);
        QCOMPARE(tools::dosToWinDocument(box.document()), length);
        const QString converted = box.text();
        QCOMPARE(converted.size(), length);
        QCOMPARE(converted.count(QStringLiteral("А")), length - 1);
        QCOMPARE(converted.back(), QChar(u'я'));
    }

    // A large change pauses the layout; the window must still end up laid out to the end.
    void largeDocumentOnScreenIsLaidOutAgain()
    {
        platform::RichTextBox box;
        box.resize(400, 300);
        box.show();
        QStringList paragraphs;
        for (int i = 0; i < 3000; ++i)
            paragraphs << tools::WinToDos(QStringLiteral("Ред %1 с кирилски думи и още думи").arg(i));
        box.setText(paragraphs.join(QLatin1Char('\n')));
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTRY_VERIFY(box.document()->lastBlock().layout()->lineCount() > 0);
        tools::dosToWinDocument(*box.document());
        QVERIFY(box.document()->isLayoutEnabled());
        QTRY_VERIFY(box.document()->lastBlock().layout()->lineCount() > 0);
        QCOMPARE(box.document()->lastBlock().text(), QStringLiteral("Ред 2999 с кирилски думи и още думи"));
        const double lineHeight = box.document()->firstBlock().layout()->lineAt(0).height();
        QTRY_VERIFY(box.document()->documentLayout()->documentSize().height() > 2999 * lineHeight);
    }

    void unchangedDocumentLeavesNothingToUndo()
    {
        platform::DocumentEditor box;
        box.setText(QStringLiteral("Windows текст only"));
        box.document().clearUndoRedoStacks();
        box.document().setModified(false);
        QCOMPARE(tools::dosToWinDocument(box.document()), 0);
        QVERIFY(!box.document().isUndoAvailable());
        QVERIFY(!box.document().isModified());
    }

    void winToDosThenDosToWinRestoresTheDocument()
    {
        platform::DocumentEditor box;
        const QString text = QStringLiteral("Ред едно 1\nRow two Щ");
        box.setText(text);
        tools::winToDosDocument(box.document());
        QVERIFY(box.text() != text);
        tools::dosToWinDocument(box.document());
        QCOMPARE(box.text(), text);
    }
};

QTEST_MAIN(TestCodePageConversion)
#include "tst_code_page_conversion.moc"
