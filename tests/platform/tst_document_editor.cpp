// The document editor without a widget: a plain one edits, formats and uses the
// clipboard as the text control does, and one over a document that a control shows
// keeps a selection of its own.
#include "platform/document_editor.h"
#include "platform/rich_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QtTest>
#include <functional>

using namespace penmark;
using platform::DocumentEditor;

namespace {

using Steps = std::function<void(DocumentEditor&)>;

void select(DocumentEditor& text, int start, int length)
{
    text.setSelStart(start);
    text.setSelLength(length);
}

// What the steps leave behind: the text, its formats, the selection, and what one undo gives.
QStringList outcome(DocumentEditor& text, const Steps& steps)
{
    text.setText(QStringLiteral("Първи ред\nВтори ред\nтрети"));
    text.document().clearUndoRedoStacks();
    QApplication::clipboard()->clear();
    steps(text);
    const QStringList after{text.text(), QString::fromLatin1(text.textRtf()), QString::number(text.selStart()),
                            QString::number(text.selLength())};
    text.undo();
    return after + QStringList{text.text()};
}

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestDocumentEditor : public QObject {
    Q_OBJECT
private slots:
    void aPlainEditorDoesWhatTheControlDoes_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::newRow("cut, then paste at the end") << Steps([](DocumentEditor& t) {
            select(t, 0, 6);
            t.cut();
            t.setSelStart(t.length());
            t.paste();
        });
        QTest::newRow("bold copied over a selection") << Steps([](DocumentEditor& t) {
            select(t, 0, 5);
            t.setSelBold(true);
            t.copy();
            select(t, 20, 5);
            t.paste();
        });
        QTest::newRow("cut with nothing selected") << Steps([](DocumentEditor& t) {
            QApplication::clipboard()->setText(QStringLiteral("kept"));
            t.setSelStart(3);
            t.cut();
            t.paste();
        });
        QTest::newRow("typing after a format chosen at the caret") << Steps([](DocumentEditor& t) {
            t.setSelStart(5);
            t.setSelItalic(true);
            t.setSelColor(255);
            t.setSelText(QStringLiteral(" нов"));
        });
        QTest::newRow("paragraphs pasted as text") << Steps([](DocumentEditor& t) {
            QApplication::clipboard()->setText(QStringLiteral("едно\r\nдве"));
            select(t, 10, 5);
            t.paste();
        });
        QTest::newRow("alignment and indents") << Steps([](DocumentEditor& t) {
            select(t, 3, 10);
            t.setSelAlignment(platform::Alignment::Center);
            t.setSelIndent(567);
            t.setSelHangingIndent(283);
        });
    }
    void aPlainEditorDoesWhatTheControlDoes()
    {
        QFETCH(Steps, steps);
        platform::RichTextBox box;
        const QStringList throughTheControl = outcome(box.editor(), steps);
        DocumentEditor plain;
        QCOMPARE(outcome(plain, steps), throughTheControl);
    }

    // Scratch work over the shown document moves neither the user's selection nor the view.
    void anEditorOverTheControlsDocumentKeepsItsOwnSelection()
    {
        platform::RichTextBox box;
        box.setText(QStringLiteral("ред с текст\n").repeated(300));
        box.resize(300, 200);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        select(box.editor(), 12, 3);
        QScrollBar* bar = box.verticalScrollBar();
        box.document()->documentLayout()->documentSize();   // laid out to the end, not bit by bit
        QCoreApplication::processEvents();
        QVERIFY(bar->maximum() > 0);
        bar->setValue(bar->maximum());
        const int scrolled = bar->value();

        DocumentEditor aside(*box.document());
        QCOMPARE(aside.selStart(), 0);
        select(aside, 2400, 3);
        aside.setSelBold(true);
        aside.setSelStart(0);
        aside.setSelText(QStringLiteral("Начало. "));

        QCOMPARE(box.selStart(), 20);   // moved on by the text put before it, nothing else
        QCOMPARE(box.selLength(), 3);
        QCOMPARE(bar->value(), scrolled);
        select(box.editor(), 2408, 3);
        QCOMPARE(box.selBold(), std::optional<bool>(true));
    }

    // A document of its own starts as the control's does.
    void aPlainEditorStartsInTheControlsFont()
    {
        DocumentEditor plain;
        platform::RichTextBox box;
        QCOMPARE(plain.selFontName(), box.selFontName());
        QCOMPARE(plain.selFontSize(), box.selFontSize());
        QCOMPARE(plain.length(), 0);
    }
};

QTEST_MAIN(TestDocumentEditor)
#include "tst_document_editor.moc"
