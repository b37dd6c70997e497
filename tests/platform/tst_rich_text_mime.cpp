// Copy and paste through the real clipboard: the formats put there and the
// order in which paste takes them.
#include "document_probe.h"
#include "platform/picture_store.h"
#include "platform/rich_text_mime.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

using namespace penmark::platform;

namespace {

// "ab" bold, a picture, "cd".
void fill(QTextDocument& document)
{
    QTextCursor cursor(&document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("ab"), bold);
    PictureFailure error = PictureFailure::None;
    const auto picture = storePictureFile(document, PENMARK_TEST_DATA "/rtf/pic.png", &error);
    QVERIFY(picture);
    cursor.insertImage(*picture);
    cursor.insertText(QStringLiteral("cd"), QTextCharFormat());
}

QTextCursor selectAll(QTextDocument& document)
{
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    return cursor;
}

} // namespace

class TestRichTextMime : public QObject {
    Q_OBJECT

private slots:
    void copyPutsRtfHtmlAndText()
    {
        QTextDocument document;
        fill(document);
        QApplication::clipboard()->setMimeData(mimeFromSelection(selectAll(document)));
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime->data(QStringLiteral("text/rtf")).startsWith("{\\rtf1"));
        QVERIFY(mime->hasHtml());
        QCOMPARE(mime->text(), QStringLiteral("abcd"));
    }

    // Pictures are resources of their document; pasted elsewhere they must come along.
    void pasteIntoAnotherDocumentKeepsFormatsAndPictures()
    {
        QTextDocument source;
        fill(source);
        QApplication::clipboard()->setMimeData(mimeFromSelection(selectAll(source)));

        QTextDocument target;
        QTextCursor at(&target);
        at.insertText(QStringLiteral("[]"));
        at.setPosition(1);
        QVERIFY(canInsertMime(QApplication::clipboard()->mimeData()));
        insertMime(at, QApplication::clipboard()->mimeData());
        QCOMPARE(target.toPlainText(), QStringLiteral("[ab\uFFFCcd]"));
        QCOMPARE(probe::formatOf(target, "ab").fontWeight(), int(QFont::Bold));
        const QList<QTextImageFormat> pictures = probe::pictures(target);
        QCOMPARE(pictures.size(), 1);
        QVERIFY(!pictureImage(target, pictures[0]).isNull());
        target.undo();
        QCOMPARE(target.toPlainText(), QStringLiteral("[]"));
    }

    void pasteOrder_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QString>("text");
        QTest::newRow("rtf first") << QStringList{"rtf", "html", "text"} << QStringLiteral("from rtf");
        QTest::newRow("then html") << QStringList{"html", "image", "text"} << QStringLiteral("from html");
        QTest::newRow("then image") << QStringList{"image", "text"} << QStringLiteral("\uFFFC");
        QTest::newRow("then text") << QStringList{"text"} << QStringLiteral("from\ntext");
    }
    void pasteOrder()
    {
        QFETCH(QStringList, formats);
        QFETCH(QString, text);
        QMimeData mime;
        if (formats.contains("rtf"))
            mime.setData(QStringLiteral("text/rtf"), "{\\rtf1 from rtf}");
        if (formats.contains("html"))
            mime.setHtml(QStringLiteral("<p>from <b>html</b><img src=\"/etc/hostname\"></p>"));
        if (formats.contains("image")) {
            QImage image(4, 4, QImage::Format_RGB32);
            image.fill(Qt::red);
            mime.setImageData(image);
        }
        if (formats.contains("text"))
            mime.setText(QStringLiteral("from\r\ntext"));
        QTextDocument document;
        QTextCursor at(&document);
        insertMime(at, &mime);
        QCOMPARE(document.toPlainText(), text);
    }

    void nothingUsableCannotBePasted()
    {
        QMimeData mime;
        mime.setData(QStringLiteral("application/x-unknown"), "x");
        QVERIFY(!canInsertMime(&mime));
        QVERIFY(!canInsertMime(nullptr));
    }
};

QTEST_MAIN(TestRichTextMime)
#include "tst_rich_text_mime.moc"
