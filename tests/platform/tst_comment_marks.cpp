// Comments on screen: the commented text is marked in the editor, never in the file,
// and the comment's author and words show over it.
#include "platform/comment_marks.h"
#include "platform/rich_text_box.h"
#include "platform/rtf/rtf_reader.h"
#include "test_files.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

using namespace penmark;

namespace {

QString samplePath(const QString& name) { return QStringLiteral(PENMARK_TEST_DATA "/rtf/") + name; }

int positionOf(const QTextDocument& document, const QString& text) { return document.find(text).selectionStart(); }

} // namespace

class TestCommentMarks : public QObject {
    Q_OBJECT

private slots:
    void commentIsFoundOverItsText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("commented");
        QTest::addColumn<QString>("tip");
        QTest::newRow("Word, in Cyrillic") << QStringLiteral("word-comments.rtf") << QStringLiteral("коментиран")
                                           << QStringLiteral("Иван Петров: Бележка на редактора.");
        QTest::newRow("Word, the second comment")
            << QStringLiteral("word-comments.rtf") << QStringLiteral("SecondWords") << QStringLiteral("John Doe: Second comment");
        QTest::newRow("a comment among other kept pieces")
            << QStringLiteral("word-kept-pieces.rtf") << QStringLiteral("here") << QStringLiteral("John Doe: Comment body text");
    }
    void commentIsFoundOverItsText()
    {
        QFETCH(QString, file);
        QFETCH(QString, commented);
        QFETCH(QString, tip);
        QTextDocument document;
        rtf::readRtfDocument(document, test_files::readFile(samplePath(file)));
        const int from = positionOf(document, commented);
        QVERIFY(from > 0);
        QCOMPARE(platform::commentTextAt(document, from), tip);
        QCOMPARE(platform::commentTextAt(document, from + int(commented.size()) - 1), tip);
        QCOMPARE(platform::commentTextAt(document, from - 1), QString());
        QCOMPARE(platform::commentTextAt(document, from + int(commented.size())), QString());
    }

    // The editor paints the marks over the text; the document and its save stay as they were,
    // and the marks move with the text as the user types before them.
    void editorMarksCommentsWithoutStoringThem()
    {
        platform::RichTextBox box;
        box.resize(600, 300);
        box.show();
        QVERIFY(box.loadFile(samplePath(QStringLiteral("word-comments.rtf")), penmark::platform::FileType::Rtf));
        const QByteArray before = box.textRtf();
        QList<QTextEdit::ExtraSelection> marks = box.extraSelections();
        QCOMPARE(marks.size(), 2);
        QCOMPARE(marks[0].cursor.selectedText(), QStringLiteral("коментиран"));
        QCOMPARE(marks[1].cursor.selectedText(), QStringLiteral("SecondWords"));
        QVERIFY(marks[0].format.background().style() != Qt::NoBrush);
        QVERIFY(!box.document()->isModified());

        QTextCursor start(box.document());
        start.insertText(QStringLiteral("Typed "));
        QCOMPARE(box.extraSelections()[0].cursor.selectedText(), QStringLiteral("коментиран"));
        QVERIFY(!box.textRtf().contains("\\highlight") && !box.textRtf().contains("\\cbpat"));
        QCOMPARE(box.textRtf().replace("Typed ", ""), before);
    }

    // Resting the mouse on the commented text shows the comment.
    void tooltipShowsTheComment()
    {
        platform::RichTextBox box;
        box.resize(600, 300);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.loadFile(samplePath(QStringLiteral("word-comments.rtf")), penmark::platform::FileType::Rtf));
        QTextCursor inside(box.document());
        inside.setPosition(positionOf(*box.document(), QStringLiteral("SecondWords")) + 3);
        const QPoint at = box.cursorRect(inside).center();
        QHelpEvent help(QEvent::ToolTip, at, box.viewport()->mapToGlobal(at));
        QApplication::sendEvent(box.viewport(), &help);
        QCOMPARE(QToolTip::text(), QStringLiteral("John Doe: Second comment"));
    }
};

QTEST_MAIN(TestCommentMarks)
#include "tst_comment_marks.moc"
