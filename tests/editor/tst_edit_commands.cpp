// Undo, cut, copy, paste, clear, select all and the keys the text handles,
// on the real control and the real clipboard.
#include "editor/edit_commands.h"
#include "editor_fixture.h"

#include <QClipboard>
#include <QMimeData>

using namespace penmark;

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
        editor::cut(f->text());
        QCOMPARE(f->text().text(), QStringLiteral("alpha \ngamma"));
        const QMimeData* mime = QApplication::clipboard()->mimeData();
        QVERIFY(mime);
        QCOMPARE(mime->text(), QStringLiteral("beta"));
        QVERIFY(mime->hasFormat(QStringLiteral("text/rtf")));
        QVERIFY(mime->data(QStringLiteral("text/rtf")).contains("\\b"));
        QVERIFY(f->text().document()->isModified());
        editor::undo(f->text());
        QCOMPARE(f->text().text(), QStringLiteral("alpha beta\ngamma"));
        QVERIFY(!f->text().document()->isUndoAvailable());
    }

    void cutWithNothingSelectedDoesNothing()
    {
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        f->select(3, 0);
        editor::cut(f->text());
        QCOMPARE(f->text().text(), QStringLiteral("alpha beta\ngamma"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
        QVERIFY(!f->text().document()->isModified());
    }

    void selectAllCopyPasteLeavesTheDocument()
    {
        const QString before = f->text().text();
        editor::selectAll(f->text());
        QCOMPARE(f->text().selLength(), f->text().length());
        editor::copy(f->text());
        editor::paste(f->text());
        QCOMPARE(f->text().text(), before);
        f->select(7, 0);
        QCOMPARE(f->text().selBold(), std::optional<bool>(true));
    }

    void undoRightAfterPasteRemovesIt()
    {
        f->select(0, 5);
        editor::copy(f->text());
        f->select(f->text().length(), 0);
        editor::paste(f->text());
        QCOMPARE(f->text().text(), QStringLiteral("alpha beta\ngammaalpha"));
        editor::undo(f->text());
        QCOMPARE(f->text().text(), QStringLiteral("alpha beta\ngamma"));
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
        editor::clear(f->text());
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
        f->text().keyDownHandler = [&](QKeyEvent* event) { return editor::handleTextKey(f->text(), event, commands); };
        f->select(6, 5);
        QTest::keyClick(&f->text(), Qt::Key(key));
        QCOMPARE(f->text().text(), after);
        QCOMPARE(left, leaves);
        QCOMPARE(found, finds);
        f->text().keyDownHandler = nullptr;
    }

private:
    std::unique_ptr<EditorFixture> f;
};

QTEST_MAIN(TestEditCommands)
#include "tst_edit_commands.moc"
