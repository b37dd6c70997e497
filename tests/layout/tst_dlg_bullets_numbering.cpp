// "Bullets and &Numbering" on a real text control: the selected paragraphs become
// a list and plain paragraphs again, each as one undoable edit; "Отказ" changes nothing.
#include "editor/list_commands.h"
#include "layout/dlg_bullets_numbering.h"
#include "platform/document_editor.h"
#include "platform/rtf/rtf_reader.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextList>

using namespace penmark;

class TestDlgBulletsNumbering : public QObject {
    Q_OBJECT

private:
    // Three paragraphs, the first two selected.
    static void arrange(platform::DocumentEditor& text)
    {
        text.setText(QStringLiteral("one\ntwo\nthree"));
        text.document().clearUndoRedoStacks();
        QTextCursor selection(&text.document());
        selection.setPosition(1);
        selection.setPosition(5, QTextCursor::KeepAnchor);
        text.setCursor(selection);
    }
    static void choose(platform::DocumentEditor& text, QRadioButton* (layout::DlgBulletsNumbering::*option)() const)
    {
        layout::DlgBulletsNumbering dialog(text);
        (dialog.*option)()->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    }
    static QTextList* listOf(platform::DocumentEditor& text, int block)
    {
        return text.document().findBlockByNumber(block).textList();
    }

private slots:
    void selectedParagraphsBecomeAListAndBack_data()
    {
        QTest::addColumn<bool>("numbered");
        QTest::newRow("numbered") << true;
        QTest::newRow("bulleted") << false;
    }
    void selectedParagraphsBecomeAListAndBack()
    {
        QFETCH(bool, numbered);
        platform::DocumentEditor text;
        arrange(text);
        choose(text, numbered ? &layout::DlgBulletsNumbering::optNumbers : &layout::DlgBulletsNumbering::optBullets);
        QTextList* list = listOf(text, 0);
        QVERIFY(list);
        QCOMPARE(listOf(text, 1), list);
        QVERIFY(!listOf(text, 2));
        QCOMPARE(list->format().style(), numbered ? QTextListFormat::ListDecimal : QTextListFormat::ListDisc);
        if (numbered)
            QCOMPARE(list->itemText(text.document().findBlockByNumber(1)), QStringLiteral("2."));

        // Opened again, the dialog shows the kind; "Без списък" makes plain paragraphs.
        {
            layout::DlgBulletsNumbering dialog(text);
            QVERIFY((numbered ? dialog.optNumbers() : dialog.optBullets())->isChecked());
        }
        choose(text, &layout::DlgBulletsNumbering::optNone);
        QVERIFY(!listOf(text, 0) && !listOf(text, 1));
        QCOMPARE(text.document().toPlainText(), QStringLiteral("one\ntwo\nthree"));

        // Each change is one step back.
        text.document().undo();
        QCOMPARE(listOf(text, 0), listOf(text, 1));
        QVERIFY(listOf(text, 0));
        text.document().undo();
        QVERIFY(!listOf(text, 0) && !listOf(text, 1));
    }

    void cancelChangesNothing()
    {
        platform::DocumentEditor text;
        arrange(text);
        layout::DlgBulletsNumbering dialog(text);
        QVERIFY(dialog.optNone()->isChecked());
        dialog.optNumbers()->setChecked(true);
        dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        QVERIFY(!listOf(text, 0));
        QVERIFY(!text.document().isUndoAvailable());
    }

    // A list read from a file keeps its markers as text; made a list of Penmark's own,
    // the list draws them and the old ones go.
    void aFilesListTakesTheDrawnMarkers()
    {
        platform::DocumentEditor text;
        rtf::readRtfDocument(text.document(),
                             "{\\rtf1{\\*\\listtable{\\list{\\listlevel\\levelnfc0{\\leveltext\\'02\\'00.;}}\\listid1}}"
                             "{\\*\\listoverridetable{\\listoverride\\listid1\\ls1}}"
                             "{\\listtext 1.\\tab}\\pard\\fi-360\\li720\\ls1 one\\par}");
        QCOMPARE(text.document().toPlainText(), QStringLiteral("1.\tone"));
        QVERIFY(listOf(text, 0));
        QCOMPARE(editor::selectedListKind(text.cursor()), editor::ListKind::Numbered);
        editor::applyListKind(text.cursor(), editor::ListKind::Bulleted);
        QCOMPARE(text.document().toPlainText(), QStringLiteral("one"));
        QCOMPARE(listOf(text, 0)->format().style(), QTextListFormat::ListDisc);
    }
};

QTEST_MAIN(TestDlgBulletsNumbering)
#include "tst_dlg_bullets_numbering.moc"
