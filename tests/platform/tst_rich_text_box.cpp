// The rich text control's members as the rest of the program relies on them.
#include "platform/rich_text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

using penmark::platform::RichTextBox;

class TestRichTextBox : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        box = std::make_unique<RichTextBox>();
        box->setText(QStringLiteral("Първи ред\nВтори ред\nтрети"));
    }
    void cleanup() { box.reset(); }

    void positionsCountEveryParagraphBreakAsOneCharacter()
    {
        QCOMPARE(box->text(), QStringLiteral("Първи ред\nВтори ред\nтрети"));
        QCOMPARE(box->length(), 25);
        box->setSelStart(10);
        box->setSelLength(5);
        QCOMPARE(box->selText(), QStringLiteral("Втори"));
        QCOMPARE(box->selStart(), 10);
    }

    void selectionLengthPastTheEndSelectsToTheEnd()
    {
        box->setSelStart(20);
        box->setSelLength(1000000);
        QCOMPARE(box->selLength(), 5);
        QCOMPARE(box->selText(), QStringLiteral("трети"));
        box->setSelStart(3);
        QCOMPARE(box->selLength(), 0);
    }

    void assigningSelTextReplacesAndLeavesTheCaretAfter()
    {
        box->setSelStart(0);
        box->setSelLength(5);
        box->setSelText(QStringLiteral("Нов\r\nред"));
        QCOMPARE(box->text().left(13), QStringLiteral("Нов\nред ред\nВ"));
        QCOMPARE(box->selStart(), 7);
        QCOMPARE(box->selLength(), 0);
    }

    void mixedAttributesReadAsEmpty()
    {
        box->setSelStart(0);
        box->setSelLength(5);
        box->setSelBold(true);
        QCOMPARE(box->selBold(), std::optional<bool>(true));
        box->setSelStart(0);
        box->setSelLength(9);
        QVERIFY(!box->selBold().has_value());
        QCOMPARE(box->selItalic(), std::optional<bool>(false));
        box->setSelLength(0);
        box->setSelStart(2);   // the caret inside the bold word
        QCOMPARE(box->selBold(), std::optional<bool>(true));
    }

    void fontSizeAcceptsNumbersAndNumericTextAndRefusesZero()
    {
        box->setSelStart(0);
        box->setSelLength(5);
        QVERIFY(box->setSelFontSize(QStringLiteral("12.5pt")));
        QCOMPARE(box->selFontSize(), std::optional<double>(12.5));
        QVERIFY(!box->setSelFontSize(0.0));
        QVERIFY(!box->setSelFontSize(QStringLiteral("abc")));
        QCOMPARE(box->selFontSize(), std::optional<double>(12.5));
        box->setSelLength(9);
        QVERIFY(!box->selFontSize().has_value());
    }

    void coloursAreRgbWithRedInTheLowByte()
    {
        box->setSelStart(0);
        box->setSelLength(5);
        box->setSelColor(255);
        QCOMPARE(box->textCursor().charFormat().foreground().color(), QColor(Qt::red));
        QCOMPARE(box->selColor(), std::optional<int>(255));
        box->setSelColor(0xFF0000);
        QCOMPARE(box->textCursor().charFormat().foreground().color(), QColor(Qt::blue));
    }

    void alignmentValuesAndMixedParagraphs()
    {
        box->setSelStart(0);
        box->setSelAlignment(penmark::platform::Alignment::Right);
        QCOMPARE(box->selAlignment(), std::optional(penmark::platform::Alignment::Right));
        QVERIFY(box->document()->firstBlock().blockFormat().alignment() & Qt::AlignRight);
        box->setSelLength(15);
        QVERIFY(!box->selAlignment().has_value());
        box->setSelAlignment(penmark::platform::Alignment::Center);
        QCOMPARE(box->selAlignment(), std::optional(penmark::platform::Alignment::Center));
        QVERIFY(!(box->document()->lastBlock().blockFormat().alignment() & Qt::AlignHCenter));   // outside the selection
    }

    void indentsInTwips()
    {
        box->setSelStart(0);
        box->setSelIndent(567);
        box->setSelHangingIndent(283);
        box->setSelRightIndent(850);
        QCOMPARE(box->selIndent(), std::optional<int>(567));
        QCOMPARE(box->selHangingIndent(), std::optional<int>(283));
        QCOMPARE(box->selRightIndent(), std::optional<int>(850));
        // The following lines start at the first line's indent plus the hanging indent.
        const QTextBlockFormat format = box->document()->firstBlock().blockFormat();
        QCOMPARE(qRound(format.leftMargin() * 15), 850);
        QCOMPARE(qRound(format.textIndent() * 15), -283);
        box->setSelLength(15);
        QVERIFY(!box->selIndent().has_value());
    }

    void everyEditIsAChange()
    {
        QSignalSpy changes(box.get(), &RichTextBox::change);
        box->setSelStart(3);
        box->setSelText(QStringLiteral("x"));
        QCOMPARE(changes.count(), 1);
        box->setText(QStringLiteral("ново"));
        QVERIFY(changes.count() >= 2);
    }

    void keysCanBeTakenBeforeTheControl()
    {
        box->keyDownHandler = [this](QKeyEvent* event) {
            if (event->key() != Qt::Key_Tab)
                return false;
            box->setSelText(QStringLiteral("      "));
            return true;
        };
        box->setSelStart(0);
        QTest::keyClick(box.get(), Qt::Key_Tab);
        QTest::keyClick(box.get(), Qt::Key_A);
        QVERIFY(box->text().startsWith(QStringLiteral("      aПърви")));
    }

    // Enter splits a paragraph that starts a page: only its first half starts one,
    // wherever the caret stood, and one undo brings the paragraph back as it was.
    void enterLeavesThePageBreakOnTheFirstHalf_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("at its start") << 0;
        QTest::newRow("inside it") << 3;
        QTest::newRow("at its end") << 6;
    }
    void enterLeavesThePageBreakOnTheFirstHalf()
    {
        QFETCH(int, offset);
        box->setTextRtf("{\\rtf1 First\\par\\pard\\pagebb Second}");
        const auto pageStarts = [this] {
            QList<int> starts;
            for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next())
                if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
                    starts.append(block.blockNumber());
            return starts;
        };
        QCOMPARE(pageStarts(), QList<int>{1});
        const QString before = box->text();
        box->setSelStart(box->document()->findBlockByNumber(1).position() + offset);
        QTest::keyClick(box.get(), Qt::Key_Return);
        QTest::keyClick(box.get(), Qt::Key_Return);
        QCOMPARE(box->document()->blockCount(), 4);
        QCOMPARE(pageStarts(), QList<int>{1});
        box->document()->undo();
        box->document()->undo();
        QCOMPARE(box->text(), before);
        QCOMPARE(pageStarts(), QList<int>{1});
    }

    // Enter in an empty paragraph of a file starts another one in its format, as
    // it does in a new document; Qt would only drop the format.
    void enterInAnEmptyParagraphStartsAnother()
    {
        box->setTextRtf("{\\rtf1\\pard\\qc\\sa240 Title}");
        box->setSelStart(box->length());
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(box.get(), Qt::Key_Return);
        QCOMPARE(box->document()->blockCount(), 4);
        QCOMPARE(box->textCursor().blockNumber(), 3);
        QCOMPARE(box->textCursor().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QTest::keyClick(box.get(), Qt::Key_A);
        QCOMPARE(box->text(), QStringLiteral("Title\n\n\na"));
    }

    void copyPasteAndUndoThroughTheClipboard()
    {
        box->setSelStart(0);
        box->setSelLength(5);
        box->setSelBold(true);
        box->copy();
        QVERIFY(QApplication::clipboard()->mimeData()->hasText());
        box->setSelStart(box->length());
        box->paste();
        QVERIFY(box->text().endsWith(QStringLiteral("третиПърви")));
        box->setSelStart(box->length() - 2);
        QCOMPARE(box->selBold(), std::optional<bool>(true));
        box->undo();
        QVERIFY(box->text().endsWith(QStringLiteral("трети")));
    }

    // Assigned RTF behaves as pasted RTF: a piece keeps the paragraph it lands in, and
    // a paragraph before a break brings its own format where it fills a paragraph. As
    // paragraphs of its own, even a piece stands apart from the text around the caret.
    void assignedRtfAndTheParagraphsAtTheCaret_data()
    {
        using enum penmark::platform::Alignment;
        QTest::addColumn<bool>("asParagraphs");
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QList<int>>("alignments");
        const QByteArray piece = "{\\rtf1\\pard\\qc word}";
        const QByteArray two = "{\\rtf1\\pard\\qc one\\par\\pard\\qc two}";
        QTest::newRow("a piece") << false << piece << 6 << "Първи wordред" << QList<int>{int(Right)};
        QTest::newRow("two paragraphs at the start")
            << false << two << 0 << "one\ntwoПърви ред" << QList<int>{int(Center), int(Right)};
        QTest::newRow("two paragraphs inside")
            << false << two << 6 << "Първи one\ntwoред" << QList<int>{int(Right), int(Right)};
        QTest::newRow("a piece as a paragraph")
            << true << piece << 6 << "Първи \nword\nред" << QList<int>{int(Right), int(Center), int(Right)};
    }
    void assignedRtfAndTheParagraphsAtTheCaret()
    {
        QFETCH(bool, asParagraphs);
        QFETCH(QByteArray, rtf);
        QFETCH(int, at);
        QFETCH(QString, after);
        QFETCH(QList<int>, alignments);
        box->setText(QStringLiteral("Първи ред"));
        box->setSelAlignment(penmark::platform::Alignment::Right);
        box->setSelStart(at);
        if (asParagraphs)
            box->insertParagraphs(rtf);
        else
            box->setSelRtf(rtf);
        QCOMPARE(box->text(), after);
        QList<int> shown;
        for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
            box->setSelStart(block.position());
            const auto alignment = box->selAlignment();
            shown.append(alignment ? int(*alignment) : -1);
        }
        QCOMPARE(shown, alignments);
    }

    // A table wider than the window's text column is never cut off out of sight: the
    // control scrolls to its right-hand cells, as it does to the caret in them.
    void aWideTableCanBeScrolledToItsLastCell()
    {
        box->resize(400, 300);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->setTextRtf("{\\rtf1\\ansi\\trowd\\cellx6000\\cellx12000\\pard\\intbl left\\cell far right\\cell\\row\\pard\\par}");
        const int far = box->text().indexOf(QStringLiteral("far right"));
        QVERIFY(far > 0);
        box->setSelStart(far);
        box->ensureCursorVisible();
        const QRect caret = box->cursorRect();
        QVERIFY2(box->viewport()->rect().contains(caret.center()),
                 qPrintable(QStringLiteral("caret at %1,%2").arg(caret.x()).arg(caret.y())));
        QVERIFY(box->horizontalScrollBar()->maximum() > 0);
    }

    // A table whose file draws no lines shows a light grid on screen, where a table
    // with lines of its own shows only those; the paper gets no grid (see the print tests).
    void aTableWithoutLinesShowsAGridOnScreen_data()
    {
        QTest::addColumn<QByteArray>("borders");
        QTest::addColumn<bool>("grid");
        QTest::newRow("no lines") << QByteArray() << true;
        QTest::newRow("lines of its own") << QByteArray("\\clbrdrb\\brdrs\\brdrw10") << false;
    }
    void aTableWithoutLinesShowsAGridOnScreen()
    {
        QFETCH(QByteArray, borders);
        QFETCH(bool, grid);
        box->resize(500, 300);
        box->setCursorWidth(0);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        box->setTextRtf("{\\rtf1\\ansi\\pard top\\par\\trowd" + borders + "\\cellx3000" + borders
                        + "\\cellx6000\\pard\\intbl A\\cell B\\cell\\row\\pard\\par}");
        box->setSelStart(box->text().indexOf(QLatin1Char('A')));
        const QRect first = box->cursorRect();
        box->setSelStart(box->text().indexOf(QLatin1Char('B')));
        const QRect second = box->cursorRect();
        const QImage shown = box->viewport()->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        // The table's top edge over the empty part of its first cell.
        int marked = 0;
        for (int y = first.top() - 3; y <= first.top() + 1; ++y)
            for (int x = first.left() + 30; x < second.left() - 10; ++x)
                marked += qGray(shown.pixel(x, y)) < 230;
        QCOMPARE(marked > 5, grid);
    }

    void borderStyleToggles()
    {
        QCOMPARE(box->borderStyle(), 0);
        box->setBorderStyle(1);
        QCOMPARE(box->borderStyle(), 1);
    }

private:
    std::unique_ptr<RichTextBox> box;
};

QTEST_MAIN(TestRichTextBox)
#include "tst_rich_text_box.moc"
