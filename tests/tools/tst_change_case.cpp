// Change case: the five styles as their algorithms go, applied where the letters
// stand (formats and pictures kept, one undo step) from the real dialog.
#include "platform/picture_store.h"
#include "platform/document_editor.h"
#include "platform/user_locale.h"
#include "tools/change_case.h"
#include "tools/dlg_change_case.h"

#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

using namespace penmark;
using tools::CaseStyle;

Q_DECLARE_METATYPE(tools::CaseStyle)

namespace {

void select(platform::DocumentEditor& box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

void closeAndDelete()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The dialog opened, the style chosen and OK pressed, as the user does it.
void changeCaseThroughTheDialog(platform::DocumentEditor& box, int option)
{
    QPointer<tools::DlgChangeCase> dialog = new tools::DlgChangeCase(box);
    dialog->show();
    QTest::mouseClick(dialog->optCase(option), Qt::LeftButton);
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    closeAndDelete();
    QVERIFY(dialog.isNull());
}

} // namespace

class TestChangeCase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::applyUserLocale(); }

    void styles_data()
    {
        QTest::addColumn<CaseStyle>("style");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sentence: only the full stop")
            << CaseStyle::Sentence << QStringLiteral("ЗДРАВЕЙ. как си? добре") << QStringLiteral("Здравей. Как си? добре");
        QTest::newRow("sentence: line break takes the capital")
            << CaseStyle::Sentence << QStringLiteral("край.\nНОВ ред") << QStringLiteral("Край.\nнов ред");
        QTest::newRow("sentence: mid-sentence start")
            << CaseStyle::Sentence << QStringLiteral("  средата НА изречение") << QStringLiteral("  Средата на изречение");
        QTest::newRow("sentence: blanks keep the flag")
            << CaseStyle::Sentence << QStringLiteral("а.   б") << QStringLiteral("А.   Б");
        QTest::newRow("title: only the blank separates")
            << CaseStyle::Title << QStringLiteral("иван петров-ИВАНОВ") << QStringLiteral("Иван Петров-иванов");
        QTest::newRow("title: new line without a blank")
            << CaseStyle::Title << QStringLiteral("едно\nдве \nтри\n четири") << QStringLiteral("Едно\nдве \nтри\n Четири");
        QTest::newRow("title: several blanks")
            << CaseStyle::Title << QStringLiteral("а   б") << QStringLiteral("А   Б");
        QTest::newRow("inverse title")
            << CaseStyle::InverseTitle << QStringLiteral("Иван Петров") << QStringLiteral("иВАН пЕТРОВ");
        QTest::newRow("upper: Cyrillic and Latin")
            << CaseStyle::Upper << QStringLiteral("абв abc 12.") << QStringLiteral("АБВ ABC 12.");
        QTest::newRow("lower") << CaseStyle::Lower << QStringLiteral("АБВ ABC") << QStringLiteral("абв abc");
        QTest::newRow("upper: a mapping that would lengthen stays")
            << CaseStyle::Upper << QStringLiteral("straße") << QStringLiteral("STRAßE");
        QTest::newRow("empty") << CaseStyle::Title << QString() << QString();
    }
    void styles()
    {
        QFETCH(CaseStyle, style);
        QFETCH(QString, input);
        QFETCH(QString, expected);
        const QString result = tools::changeCase(input, style);
        QCOMPARE(result, expected);
        QCOMPARE(result.size(), input.size());
    }

    // Change case once put plain text in place of the selection, losing its formats and pictures.
    void inPlaceKeepsFormatsAndPictures()
    {
        platform::DocumentEditor box;
        QTextDocument& document = box.document();
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        QTextCharFormat italic;
        italic.setFontItalic(true);
        cursor.insertText(QStringLiteral("ИВАН "), bold);
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        cursor.insertImage(*platform::storeImage(document, image, nullptr));
        cursor.insertText(QStringLiteral(" ПЕТРОВ"), italic);
        document.clearUndoRedoStacks();

        QCOMPARE(tools::changeCaseInPlace(document, 0, box.length(), CaseStyle::Title), 8);
        QCOMPARE(box.text(), QStringLiteral("Иван \uFFFC Петров"));
        const QTextBlock block = document.firstBlock();
        QCOMPARE(QTextCursor(block).block().begin().fragment().charFormat().fontWeight(), int(QFont::Bold));
        QTextCursor at(&document);
        at.setPosition(6);
        QVERIFY(at.charFormat().isImageFormat());
        at.setPosition(10);
        QVERIFY(at.charFormat().fontItalic());
        document.undo();
        QCOMPARE(box.text(), QStringLiteral("ИВАН \uFFFC ПЕТРОВ"));
        QVERIFY(!document.isUndoAvailable());
    }

    void dialogOpensWithUpperCaseChosen()
    {
        platform::DocumentEditor box;
        auto* dialog = new tools::DlgChangeCase(box);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Главни/малки букви"));
        QVERIFY(dialog->findChild<QRadioButton*>(QStringLiteral("OptCase_2"))->isChecked());
        QCOMPARE(dialog->caseOption(), 2);
        QVERIFY(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->isDefault());
        delete dialog;
    }

    void dialogAppliesTheChosenStyleToTheSelectionOfThatMoment_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("expected");
        QTest::newRow("sentence") << 0 << QStringLiteral("Пре Иван петров. Иван пост");
        QTest::newRow("lower") << 1 << QStringLiteral("Пре иван петров. иван пост");
        QTest::newRow("upper") << 2 << QStringLiteral("Пре ИВАН ПЕТРОВ. ИВАН пост");
        QTest::newRow("title") << 3 << QStringLiteral("Пре Иван Петров. Иван пост");
        QTest::newRow("inverse title") << 4 << QStringLiteral("Пре иВАН пЕТРОВ. иВАН пост");
    }
    void dialogAppliesTheChosenStyleToTheSelectionOfThatMoment()
    {
        QFETCH(int, option);
        QFETCH(QString, expected);
        platform::DocumentEditor box;
        box.setText(QStringLiteral("Пре иВАН пЕТРОВ. иВАН пост"));
        QPointer<tools::DlgChangeCase> dialog = new tools::DlgChangeCase(box);
        dialog->show();
        QTest::mouseClick(dialog->optCase(option), Qt::LeftButton);
        QCOMPARE(dialog->caseOption(), option);
        // The user selects after opening; the dialog is modeless.
        select(box, 4, 17);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        closeAndDelete();
        QVERIFY(dialog.isNull());
        QCOMPARE(box.text(), expected);
    }

    // Regression: after "малки букви." the first letter fell out of the selection, and
    // the next change gave "зДравейте".
    void theSelectionStaysOnTheTextItHeld_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("position");
        QTest::newRow("selected forwards") << 5 << 14;
        QTest::newRow("selected backwards") << 14 << 5;
    }
    void theSelectionStaysOnTheTextItHeld()
    {
        QFETCH(int, anchor);
        QFETCH(int, position);
        platform::DocumentEditor box;
        box.setText(QStringLiteral("Кажи ЗДРАВЕЙТЕ днес"));
        QTextCursor selection(&box.document());
        selection.setPosition(anchor);
        selection.setPosition(position, QTextCursor::KeepAnchor);
        box.setCursor(selection);
        changeCaseThroughTheDialog(box, 1);
        QCOMPARE(box.text(), QStringLiteral("Кажи здравейте днес"));
        QCOMPARE(box.cursor().anchor(), anchor);
        QCOMPARE(box.cursor().position(), position);
        changeCaseThroughTheDialog(box, 3);
        QCOMPARE(box.text(), QStringLiteral("Кажи Здравейте днес"));
        QCOMPARE(box.selText(), QStringLiteral("Здравейте"));
    }

    void dialogWithoutSelectionOrCancelledChangesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("length");
        QTest::newRow("OK, nothing selected") << QStringLiteral("cmdOK") << 0;
        QTest::newRow("Отказ") << QStringLiteral("cmdCancel") << 4;
    }
    void dialogWithoutSelectionOrCancelledChangesNothing()
    {
        QFETCH(QString, button);
        QFETCH(int, length);
        platform::DocumentEditor box;
        box.setText(QStringLiteral("малки"));
        box.document().setModified(false);
        select(box, 1, length);
        QPointer<tools::DlgChangeCase> dialog = new tools::DlgChangeCase(box);
        dialog->show();
        QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        closeAndDelete();
        QVERIFY(dialog.isNull());
        QCOMPARE(box.text(), QStringLiteral("малки"));
        QVERIFY(!box.document().isModified());
    }

    void escapeClosesTheDialog()
    {
        platform::DocumentEditor box;
        QPointer<tools::DlgChangeCase> dialog = new tools::DlgChangeCase(box);
        dialog->show();
        QTest::keyClick(dialog, Qt::Key_Escape);
        closeAndDelete();
        QVERIFY(dialog.isNull());
    }
};

QTEST_MAIN(TestChangeCase)
#include "tst_change_case.moc"
