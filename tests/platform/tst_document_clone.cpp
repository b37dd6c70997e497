// A copy of a document to lay out aside keeps every paragraph's formats.
#include "platform/document_clone.h"

#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace penmark;

class TestDocumentClone : public QObject {
    Q_OBJECT

private slots:
    // Qt's own copy gave an empty first paragraph the default formats.
    void emptyParagraphsKeepTheirFormats_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("empty first") << QStringList{"", "Text", ""};
        QTest::newRow("text first") << QStringList{"Text", "", "More"};
        QTest::newRow("only an empty one") << QStringList{""};
    }

    void emptyParagraphsKeepTheirFormats()
    {
        QFETCH(QStringList, texts);
        QTextDocument source;
        QTextCursor cursor(&source);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            QTextBlockFormat block;
            block.setTopMargin(10 + i);
            block.setBottomMargin(4 + i);
            QTextCharFormat character;
            character.setFontPointSize(3 + i);
            if (i == 0) {
                cursor.setBlockFormat(block);
                cursor.setBlockCharFormat(character);
            } else {
                cursor.insertBlock(block, character);
            }
            cursor.insertText(texts[i], character);
        }
        const std::unique_ptr<QTextDocument> copy = platform::cloneDocument(source);
        QCOMPARE(copy->blockCount(), source.blockCount());
        for (QTextBlock a = source.begin(), b = copy->begin(); a.isValid(); a = a.next(), b = b.next()) {
            QCOMPARE(b.text(), a.text());
            QCOMPARE(b.blockFormat().topMargin(), a.blockFormat().topMargin());
            QCOMPARE(b.blockFormat().bottomMargin(), a.blockFormat().bottomMargin());
            QCOMPARE(b.charFormat().fontPointSize(), a.charFormat().fontPointSize());
        }
    }
};

QTEST_MAIN(TestDocumentClone)
#include "tst_document_clone.moc"
