// The symbol table: the 20 × 13 grid of Windows-1251, the enlarged view placed in
// twips through the screen's resolution, and insertion that keeps the dialog open.
#include "platform/font_families.h"
#include "platform/font_substitutes.h"
#include "platform/document_editor.h"
#include "platform/units.h"
#include "platform/user_locale.h"
#include "tools/dlg_symbols.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using namespace penmark;

class TestDlgSymbols : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::applyUserLocale(); }

    void init()
    {
        box = std::make_unique<platform::DocumentEditor>();
        box->setText(QStringLiteral("абв"));
        dialog = new tools::DlgSymbols(*box);
        dialog->show();
    }
    void cleanup()
    {
        delete dialog.data();
        box.reset();
    }

    void cellsSitInTwentyColumnsAndThirteenRows_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::newRow("0") << 0 << 0 << 0;
        QTest::newRow("19") << 19 << 0 << 19;
        QTest::newRow("20") << 20 << 1 << 0;
        QTest::newRow("65") << 65 << 3 << 5;
        QTest::newRow("255") << 255 << 12 << 15;
    }
    void cellsSitInTwentyColumnsAndThirteenRows()
    {
        QFETCH(int, code);
        QFETCH(int, row);
        QFETCH(int, column);
        const QRect place = tools::symbolCellPlaces()[std::size_t(code)];
        QCOMPARE(place, QRect(330 * column, 330 * row, 330, 330));
        QLabel* cell = dialog->findChild<QLabel*>(QStringLiteral("lblSymbol_%1").arg(code));
        QVERIFY(cell);
        QCOMPARE(cell->geometry().topLeft(), QPoint(dialog->pixels(330 * column), dialog->pixels(330 * row)));
        QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("SymbolCont"))->height(), dialog->pixels(4290));
    }

    void cellsShowWindows1251_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("A") << 65 << QStringLiteral("A");
        QTest::newRow("em dash") << 151 << QString(QChar(0x2014));
        QTest::newRow("numero") << 185 << QStringLiteral("№");
        QTest::newRow("А") << 192 << QStringLiteral("А");
        QTest::newRow("я") << 255 << QStringLiteral("я");
        QTest::newRow("NUL") << 0 << QString();
        QTest::newRow("control 1") << 1 << QString();
        QTest::newRow("control 31") << 31 << QString();
        QTest::newRow("unassigned 152") << 152 << QString();
    }
    void cellsShowWindows1251()
    {
        QFETCH(int, code);
        QFETCH(QString, shown);
        QCOMPARE(dialog->lblSymbol(code)->text(), shown);
        QCOMPARE(tools::symbolText(code), shown);
    }

    void clickEnlargesTheCellAroundIt()
    {
        QVERIFY(!dialog->framSymbol()->isVisible());
        QTest::mouseClick(dialog->lblSymbol(65), Qt::LeftButton);
        QCOMPARE(dialog->selIndex(), 65);
        QVERIFY(dialog->framSymbol()->isVisible());
        QCOMPARE(dialog->lblSymbolHigh()->text(), QStringLiteral("A"));
        // top = cell top + Box_ top − 120, left = cell left + Box_ left − 120, in twips.
        QCOMPARE(dialog->framSymbol()->pos(), QPoint(dialog->pixels(330 * 5 + 180 - 120), dialog->pixels(330 * 3 + 720 - 120)));
        QVERIFY(qAbs(dialog->framSymbol()->width() - dialog->pixels(570)) <= 1);
        QCOMPARE(dialog->pixels(1440), qRound(platform::units::logicalDpiX(dialog)));

        QTest::mouseClick(dialog->lblSymbol(200), Qt::LeftButton);
        QCOMPARE(dialog->lblSymbolHigh()->text(), QStringLiteral("И"));
        QCOMPARE(dialog->framSymbol()->pos(), QPoint(dialog->pixels(0 + 180 - 120), dialog->pixels(330 * 10 + 720 - 120)));
    }

    void insertReplacesTheSelectionAndKeepsTheDialogOpen()
    {
        box->setSelStart(1);
        box->setSelLength(1);
        QTest::mouseClick(dialog->lblSymbol(185), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(box->text(), QStringLiteral("а№в"));
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->framSymbol()->isVisible());
        QTest::mouseDClick(dialog->lblSymbol(65), Qt::LeftButton);
        QCOMPARE(box->text(), QStringLiteral("а№в"));   // the cells take single clicks only
        dialog->lblSymbolClick(66);
        QTest::mouseDClick(dialog->lblSymbolHigh(), Qt::LeftButton);
        QCOMPARE(box->text(), QStringLiteral("а№Bв"));
        QCOMPARE(box->selStart(), 3);
    }

    // "Вмъква" once inserted NUL without a chosen cell, and invisible junk for the control codes.
    void emptyCellsInsertNothing_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("no cell chosen") << -1;
        QTest::newRow("NUL") << 0;
        QTest::newRow("control 9") << 9;
        QTest::newRow("unassigned 152") << 152;
    }
    void emptyCellsInsertNothing()
    {
        QFETCH(int, code);
        box->document().setModified(false);
        if (code >= 0)
            QTest::mouseClick(dialog->lblSymbol(code), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(box->text(), QStringLiteral("абв"));
        QVERIFY(!box->document().isModified());
    }

    void fontListFollowsTheSelection()
    {
        const QStringList families = platform::fontFamilies();
        if (families.size() < 2)
            QSKIP("fewer than two fonts installed");
        QCOMPARE(dialog->comFont()->count(), families.size());
        for (int i = 0; i < dialog->comFont()->count(); ++i)
            QCOMPARE(dialog->comFont()->itemText(i), families.at(i));
        const QString chosen = families.at(1);
        box->selectAll();
        box->setSelFontName(chosen);
        QPointer<tools::DlgSymbols> second = new tools::DlgSymbols(*box);
        QCOMPARE(second->comFont()->currentText(), chosen);
        QCOMPARE(second->lblSymbol(65)->font().family(), chosen);
        QCOMPARE(second->lblSymbolHigh()->font().pointSizeF(), 18.0);
        delete second.data();
    }

    // Regression: the table opened on the first entry of the list, a foundry's
    // duplicate. Now on the font the text is written in, or else the one it is shown in.
    void theTableStartsOnTheFontOfTheText_data()
    {
        QTest::addColumn<QString>("written");
        QTest::newRow("the document's own font") << "";
        QTest::newRow("a font not installed") << "No Such Font Anywhere";
        QTest::newRow("an installed font") << "DejaVu Sans Mono";
    }
    void theTableStartsOnTheFontOfTheText()
    {
        QFETCH(QString, written);
        if (!written.isEmpty()) {
            box->selectAll();
            box->setSelFontName(written);
        }
        const QString family = written.isEmpty() ? box->document().defaultFont().family() : written;
        const QStringList families = platform::fontFamilies();
        const QString expected = families.contains(family) ? family : platform::displayFamily(family);
        if (!families.contains(expected))
            QSKIP("the font the text is shown in is not listed on this machine");
        QPointer<tools::DlgSymbols> opened = new tools::DlgSymbols(*box);
        QCOMPARE(opened->comFont()->currentText(), expected);
        QCOMPARE(opened->lblSymbol(65)->font().family(), expected);
        delete opened.data();
    }

    void cancelClosesTheDialog()
    {
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(dialog.isNull());
    }

private:
    std::unique_ptr<platform::DocumentEditor> box;
    QPointer<tools::DlgSymbols> dialog;
};

QTEST_MAIN(TestDlgSymbols)
#include "tst_dlg_symbols.moc"
