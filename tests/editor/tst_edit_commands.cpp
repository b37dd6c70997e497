// Undo, cut, copy, paste, clear, select all and the keys the text handles,
// on the real control and the real clipboard.
#include "editor/edit_commands.h"
#include "editor_fixture.h"
#include "../platform/document_probe.h"

#include <QClipboard>
#include <QMimeData>
#include <QTextBlock>

using namespace penmark;

namespace {

// Three paragraphs, each in a format of its own: left, centred with a first-line
// indent of 567 twips, right with a right indent of 283.
void fillFormattedParagraphs(platform::RichTextBox& text)
{
    text.setText(QStringLiteral("one two\nthree four\nfive six"));
    text.setSelStart(9);
    text.setSelAlignment(platform::Alignment::Center);
    text.setSelIndent(567);
    text.setSelStart(22);
    text.setSelAlignment(platform::Alignment::Right);
    text.setSelRightIndent(283);
    text.document()->clearUndoRedoStacks();
}

QString paragraphFormats(const platform::RichTextBox& text)
{
    return probe::paragraphFormats(*text.document());
}

} // namespace

class TestEditCommands : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setUpOnce(); }
    void init()
    {
        f = std::make_unique<EditorFixture>();
        f->text().setText(QStringLiteral("alpha beta\ngamma"));
        f->select(6, 4);
        f->text().setSelBold(true);
        f->text().document()->clearUndoRedoStacks();
        f->text().document()->setModified(false);
    }
    void cleanup() { f.reset(); }

    // Regression: cut threw the whole document away and put its RTF source on the clipboard as text.
    void cutTakesTheSelectionInTheFormatsOfCopyAsOneStep()
    {
        f->select(6, 4);
        editor::cut(f->text().editor());
        QCOMPARE(f->text().text(), QStringLiteral("alpha \ngamma"));
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QCOMPARE(mime->text(), QStringLiteral("beta"));
        QVERIFY(mime->hasFormat(QStringLiteral("text/rtf")));
        QVERIFY(mime->data(QStringLiteral("text/rtf")).contains("\\b"));
        QVERIFY(f->text().document()->isModified());
        editor::undo(f->text().editor());
        QCOMPARE(f->text().text(), QStringLiteral("alpha beta\ngamma"));
        QVERIFY(!f->text().document()->isUndoAvailable());
    }

    void cutWithNothingSelectedDoesNothing()
    {
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        f->select(3, 0);
        editor::cut(f->text().editor());
        QCOMPARE(f->text().text(), QStringLiteral("alpha beta\ngamma"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QVERIFY(!f->text().document()->isModified());
    }

    void selectAllCopyPasteLeavesTheDocument()
    {
        const QString before = f->text().text();
        editor::selectAll(f->text().editor());
        QCOMPARE(f->text().selLength(), f->text().length());
        editor::copy(f->text().editor());
        editor::paste(f->text().editor());
        QCOMPARE(f->text().text(), before);
        f->select(7, 0);
        QCOMPARE(f->text().selBold(), std::optional<bool>(true));
    }

    void undoRightAfterPasteRemovesIt()
    {
        f->select(0, 5);
        editor::copy(f->text().editor());
        f->select(f->text().length(), 0);
        editor::paste(f->text().editor());
        QCOMPARE(f->text().text(), QStringLiteral("alpha beta\ngammaalpha"));
        editor::undo(f->text().editor());
        QCOMPARE(f->text().text(), QStringLiteral("alpha beta\ngamma"));
    }

    // Regression: a pasted piece set the paragraph it landed in to the format of the
    // paragraph it came from (a word made a centred paragraph left-aligned, dropped
    // its indents); select all, copy and paste turned a right-aligned end left.
    void pasteKeepsTheParagraphItLandsIn_data()
    {
        QTest::addColumn<QString>("source");    // "own" copies [from, from + length)
        QTest::addColumn<QString>("payload");   // for the other sources: what they put there
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("at");            // the paste replaces [at, at + replaced)
        QTest::addColumn<int>("replaced");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("formats");
        const QString untouched = QStringLiteral("L|C>567|R<283");
        QTest::newRow("a word into a centred, indented paragraph")
            << "own" << "" << 0 << 3 << 14 << 0 << "one two\nthree onefour\nfive six" << untouched;
        QTest::newRow("a word into a right-aligned paragraph with its indent")
            << "own" << "" << 0 << 3 << 19 << 0 << "one two\nthree four\nonefive six" << untouched;
        QTest::newRow("a word of a centred paragraph into a left one")
            << "own" << "" << 8 << 5 << 7 << 0 << "one twothree\nthree four\nfive six" << untouched;
        QTest::newRow("select all, copy, paste")
            << "own" << "" << 0 << 27 << 0 << 27 << "one two\nthree four\nfive six" << untouched;
        QTest::newRow("a paragraph with its break brings its format")
            << "own" << "" << 8 << 11 << 19 << 0 << "one two\nthree four\nthree four\nfive six"
            << "L|C>567|C>567|R<283";
        QTest::newRow("a whole paragraph in place of another's text")
            << "own" << "" << 8 << 10 << 19 << 8 << "one two\nthree four\nthree four" << "L|C>567|C>567";
        QTest::newRow("two pieces of paragraphs bring none")
            << "own" << "" << 4 << 9 << 19 << 0 << "one two\nthree four\ntwo\nthreefive six"
            << "L|C>567|R<283|R<283";
        QTest::newRow("a word over a selection across paragraphs")
            << "own" << "" << 0 << 3 << 12 << 10 << "one two\nthreonee six" << "L|C>567";
        QTest::newRow("an RTF word with a paragraph format")
            << "rtf" << "{\\rtf1\\ansi\\pard\\qr\\ri567 word}" << 0 << 0 << 14 << 0
            << "one two\nthree wordfour\nfive six" << untouched;
        QTest::newRow("an HTML word with a paragraph format")
            << "html" << "<p align=right style=\"margin-left:40px\">word</p>" << 0 << 0 << 14 << 0
            << "one two\nthree wordfour\nfive six" << untouched;
        QTest::newRow("a plain word") << "text" << "word" << 0 << 0 << 14 << 0
                                       << "one two\nthree wordfour\nfive six" << untouched;
        QTest::newRow("RTF paragraphs")
            << "rtf" << "{\\rtf1\\ansi\\pard\\qc A\\par\\pard\\qj B}" << 0 << 0 << 0 << 0
            << "A\nBone two\nthree four\nfive six" << "C|L|C>567|R<283";
        QTest::newRow("HTML paragraphs")
            << "html" << "<p align=center>A</p><p align=justify>B</p>" << 0 << 0 << 0 << 0
            << "A\nBone two\nthree four\nfive six" << "C|L|C>567|R<283";
        QTest::newRow("plain lines") << "text" << "A\nB" << 0 << 0 << 14 << 0
                                      << "one two\nthree A\nBfour\nfive six" << "L|C>567|C>567|R<283";
    }
    void pasteKeepsTheParagraphItLandsIn()
    {
        QFETCH(QString, source);
        QFETCH(QString, payload);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(int, at);
        QFETCH(int, replaced);
        QFETCH(QString, after);
        QFETCH(QString, formats);
        platform::RichTextBox& text = f->text();
        fillFormattedParagraphs(text);
        const QString before = text.text();
        QCOMPARE(paragraphFormats(text), QStringLiteral("L|C>567|R<283"));
        if (source == "own") {
            f->select(from, length);
            editor::copy(text.editor());
        } else {
            auto* mime = new QMimeData;
            if (source == "rtf")
                mime->setData(QStringLiteral("text/rtf"), payload.toLatin1());
            else if (source == "html")
                mime->setHtml(payload);
            else
                mime->setText(payload);
            QApplication::clipboard()->setMimeData(mime);
        }
        f->select(at, replaced);
        editor::paste(text.editor());
        QCOMPARE(text.text(), after);
        QCOMPARE(paragraphFormats(text), formats);
        editor::undo(text.editor());   // one step
        QCOMPARE(text.text(), before);
        QCOMPARE(paragraphFormats(text), QStringLiteral("L|C>567|R<283"));
    }

    void clearDeletesAsTheDeleteKeyDoes_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("after");
        QTest::newRow("selection") << 0 << 6 << "beta\ngamma";
        QTest::newRow("character after the caret") << 0 << 0 << "lpha beta\ngamma";
        QTest::newRow("paragraph break") << 10 << 0 << "alpha betagamma";
        QTest::newRow("at the end") << 16 << 0 << "alpha beta\ngamma";
    }
    void clearDeletesAsTheDeleteKeyDoes()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, after);
        f->select(start, length);
        editor::clear(f->text().editor());
        QCOMPARE(f->text().text(), after);
    }

    void keysHandledInTheText_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("leaves");
        QTest::addColumn<int>("finds");
        QTest::newRow("Tab replaces the selection by six blanks") << int(Qt::Key_Tab) << "alpha       gamma" << 0 << 0;
        QTest::newRow("Esc asks to leave") << int(Qt::Key_Escape) << "alpha beta\ngamma" << 1 << 0;
        QTest::newRow("F3 finds next") << int(Qt::Key_F3) << "alpha beta\ngamma" << 0 << 1;
        QTest::newRow("other keys reach the text") << int(Qt::Key_Z) << "alpha zgamma" << 0 << 0;
    }
    void keysHandledInTheText()
    {
        QFETCH(int, key);
        QFETCH(QString, after);
        QFETCH(int, leaves);
        QFETCH(int, finds);
        int left = 0;
        int found = 0;
        const editor::KeyCommands commands{[&] { ++left; }, [&] { ++found; }};
        f->text().keyDownHandler = [&](QKeyEvent* event) { return editor::handleTextKey(f->text().editor(), event, commands); };
        f->select(6, 5);
        QTest::keyClick(&f->text(), Qt::Key(key));
        QCOMPARE(f->text().text(), after);
        QCOMPARE(left, leaves);
        QCOMPARE(found, finds);
        f->text().keyDownHandler = nullptr;
    }

    // Regression: Shift+Tab moved the focus out of the text, and what was typed next
    // went elsewhere. Shift+Tab comes as Backtab from the keyboard, as Tab with Shift
    // from some input methods.
    void shiftTabPutsSixBlanksAndKeepsTheFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Backtab") << int(Qt::Key_Backtab);
        QTest::newRow("Tab with Shift") << int(Qt::Key_Tab);
    }
    void shiftTabPutsSixBlanksAndKeepsTheFocus()
    {
        QFETCH(int, key);
        f->window->show();
        f->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        f->text().setFocus();
        QTRY_VERIFY(f->text().hasFocus());
        f->select(6, 5);
        QTest::keyClick(&f->text(), Qt::Key(key), Qt::ShiftModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QVERIFY(f->text().hasFocus());
        QCOMPARE(f->text().text(), QStringLiteral("alpha       xgamma"));
    }

private:
    std::unique_ptr<EditorFixture> f;
};

QTEST_MAIN(TestEditCommands)
#include "tst_edit_commands.moc"
