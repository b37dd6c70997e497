// Date and time: the seventeen entries built from the locale for a fixed moment,
// the user's locale rule, and the dialog inserting the chosen entry.
#include "platform/document_editor.h"
#include "platform/user_locale.h"
#include "tools/date_time_formats.h"
#include "tools/dlg_date_time.h"

#include <QListWidget>
#include <QPushButton>
#include <QtTest>

using namespace penmark;

namespace {

const QDateTime Afternoon(QDate(2024, 3, 7), QTime(14, 5, 9));
const QDateTime Morning(QDate(2009, 11, 30), QTime(0, 7, 3));
const QLocale Bulgarian(QLocale::Bulgarian, QLocale::Bulgaria);
const QLocale American(QLocale::English, QLocale::UnitedStates);

} // namespace

class TestDateTime : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { platform::applyUserLocale(); }

    void cOrPosixSystemMeansBulgarian()
    {
        // The tests run with LC_ALL=C.UTF-8.
        if (QLocale::system().language() != QLocale::C)
            QSKIP("the system locale is not C");
        QCOMPARE(platform::userLocale().language(), QLocale::Bulgarian);
        QCOMPARE(QLocale().language(), QLocale::Bulgarian);
    }

    void entries_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QStringList>("expected");
        const QString pm = Bulgarian.pmText();
        const QString mar = Bulgarian.monthName(3, QLocale::ShortFormat);
        QTest::newRow("Bulgarian, afternoon") << Afternoon << Bulgarian
            << QStringList{"03.07.24", Bulgarian.toString(Afternoon.date(), QLocale::LongFormat),
                           "март 07, 2024", "03.07.2024", "2024-03-07", "07-" + mar + "-24", "03.07.24", mar + ". 07, 24",
                           "07 март 2024", "март 24", mar + "-24", "03.07.24 02:05 " + pm, "03.07.24 02:05:09 " + pm,
                           "02:05 " + pm, "02:05:09 " + pm, "14:05", "14:05:09"};
        QTest::newRow("American, just after midnight") << Morning << American
            << QStringList{"11/30/09", "Monday, November 30, 2009", "November 30, 2009", "11/30/2009", "2009-11-30",
                           "30-Nov-09", "11.30.09", "Nov. 30, 09", "30 November 2009", "November 09", "Nov-09",
                           "11/30/09 12:07 AM", "11/30/09 12:07:03 AM", "12:07 AM", "12:07:03 AM", "00:07",
                           "00:07:03"};
    }
    void entries()
    {
        QFETCH(QDateTime, now);
        QFETCH(QLocale, locale);
        QFETCH(QStringList, expected);
        const QStringList entries = tools::dateTimeEntries(now, locale);
        QCOMPARE(entries.size(), 17);
        for (int i = 0; i < 17; ++i)
            QVERIFY2(entries[i] == expected[i],
                     qPrintable(QStringLiteral("entry %1: %2, expected %3").arg(i + 1).arg(entries[i], expected[i])));
    }

    void separatorsComeFromTheLocale()
    {
        QCOMPARE(tools::dateSeparator(Bulgarian), QStringLiteral("."));
        QCOMPARE(tools::timeSeparator(Bulgarian), QStringLiteral(":"));
        QCOMPARE(tools::dateSeparator(American), QStringLiteral("/"));
        const QLocale finnish(QLocale::Finnish, QLocale::Finland);
        QCOMPARE(tools::formatDateTime(Afternoon, QStringLiteral("hh:mm"), finnish),
                 QStringLiteral("14") + tools::timeSeparator(finnish) + QStringLiteral("05"));
    }

    void minutesOnlyAfterTheHour()
    {
        QCOMPARE(tools::formatDateTime(Afternoon, QStringLiteral("hhmm mm"), American), QStringLiteral("1405 03"));
        QCOMPARE(tools::formatDateTime(Afternoon, QStringLiteral("HH:MM AMPM"), American), QStringLiteral("02:05 PM"));
        QCOMPARE(tools::formatDateTime(QDateTime(QDate(2024, 1, 1), QTime(12, 0)), QStringLiteral("hh AMPM"), American),
                 QStringLiteral("12 PM"));
    }

    void dialogInsertsTheChosenEntryInPlaceOfTheSelection()
    {
        platform::DocumentEditor box;
        box.setText(QStringLiteral("Днес е XX."));
        box.setSelStart(7);
        box.setSelLength(2);
        tools::DlgDateTime dialog(box, nullptr, Afternoon);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Дата и час"));
        QListWidget* list = dialog.findChild<QListWidget*>(QStringLiteral("LstDateTime"));
        QCOMPARE(list->count(), 17);
        QCOMPARE(list->currentRow(), 0);
        list->setCurrentRow(15);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(box.text(), QStringLiteral("Днес е 14:05."));
    }

    void dialogWithoutChoiceOrCancelledInsertsNothing()
    {
        platform::DocumentEditor box;
        box.setText(QStringLiteral("текст"));
        tools::DlgDateTime dialog(box, nullptr, Afternoon);
        dialog.show();
        dialog.lstDateTime()->clearSelection();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(box.text(), QStringLiteral("текст"));
    }
};

QTEST_MAIN(TestDateTime)
#include "tst_date_time.moc"
