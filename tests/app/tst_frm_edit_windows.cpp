// Every window the main window opens, opened as the user opens it: it shows its own
// caption (nothing appended), lies over the main window and wholly inside the screen's
// available area, also at 200% scaling. Message boxes carry the program's name.
#include "app/application_setup.h"
#include "app/frm_edit.h"
#include "layout/page_settings.h"
#include "platform/rich_text_box.h"
#include "modal_closer.h"
#include "print/frm_doc_preview.h"
#include "thread_names.h"

#include "isolated_settings.h"
#include "session_window.h"
#include <QApplication>
#include <QScreen>
#include <QtTest>

using namespace penmark;

namespace {

struct Seen {
    QString objectName;
    QString title;
    QRect frame;
};

QWidget* shownTopLevel(const QString& objectName)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == objectName && widget->isVisible())
            return widget;
    }
    return nullptr;
}

} // namespace

class TestFrmEditWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        penmark::test_settings::isolate();
        app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
        QApplication::setQuitOnLastWindowClosed(false);
    }

    void init()
    {
        window.open();
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() { window.reset(); }

    void eachWindowOpensInSightWithItsCaption_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("objectName");   // empty for a message box
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("modal");
        QTest::newRow("print") << int(app::Command::Print) << "frmPrintDoc" << "Печат на документ" << true;
        QTest::newRow("preview") << int(app::Command::Preview) << "frmDocPreview" << "Изглед за печат" << false;
        QTest::newRow("page setup") << int(app::Command::PageSetup) << "DlgPageSetup" << "Параметри на странницата" << false;
        QTest::newRow("find") << int(app::Command::Find) << "frmFindWord" << "Търси изрази" << true;
        QTest::newRow("replace") << int(app::Command::Replace) << "frmReplace" << "Заменя изрази" << true;
        QTest::newRow("date and time") << int(app::Command::DateTime) << "DlgDateTime" << "Дата и час" << true;
        QTest::newRow("symbols") << int(app::Command::Symbol) << "DlgSymbols" << "Символи" << false;
        QTest::newRow("fonts") << int(app::Command::Fonts) << "DlgFont" << "Шрифтове" << true;
        QTest::newRow("paragraph") << int(app::Command::Paragraph) << "DlgParagraph" << "Параграф" << false;
        QTest::newRow("change case") << int(app::Command::ChangeCase) << "DlgChangeCase" << "Главни/малки букви" << false;
        QTest::newRow("a question") << int(app::Command::New) << "" << "Penmark" << true;
    }
    void eachWindowOpensInSightWithItsCaption()
    {
        QFETCH(int, command);
        QFETCH(QString, objectName);
        QFETCH(QString, caption);
        QFETCH(bool, modal);
        QAction* item = window->action(app::Command(command));
        Seen seen;
        if (modal) {
            testing::ModalCloser closer;
            item->trigger();
            QVERIFY2(closer.seen(), "a modal window opened");
            seen = {closer.objectName, closer.title, closer.frame};
        } else {
            item->trigger();
            QWidget* shown = nullptr;
            QTRY_VERIFY((shown = shownTopLevel(objectName)));
            seen = {shown->objectName(), shown->windowTitle(), shown->frameGeometry()};
            shown->close();
        }
        if (!objectName.isEmpty())
            QCOMPARE(seen.objectName, objectName);
        QCOMPARE(seen.title, caption);

        const QRect available = window->screen()->availableGeometry();
        const QRect frame = seen.frame;
        if (frame.width() <= available.width() && frame.height() <= available.height()) {
            QVERIFY2(available.contains(frame), qPrintable(describe(frame, available)));
            // Centred over the main window as far as the screen lets it be.
            const QRect main = window->frameGeometry();
            const int centreX = std::clamp(main.center().x(), available.left() + frame.width() / 2,
                                           available.right() - frame.width() / 2);
            QVERIFY2(std::abs(frame.center().x() - centreX) <= 1, qPrintable(describe(frame, main)));
        } else {
            QVERIFY2(available.contains(frame.topLeft()), qPrintable(describe(frame, available)));
        }
        QVERIFY2(frame.intersects(window->frameGeometry()), qPrintable(describe(frame, window->frameGeometry())));
    }

    // The pages are counted on a thread of the window's: the window going away while
    // the open preview waits for a long count ends the count and its thread.
    void closingWhileThePreviewCountsEndsTheCount()
    {
        QStringList lines;
        for (int i = 0; i < 30000; ++i)
            lines << QStringLiteral("Ред %1 от документа, който се брои.").arg(i);
        window->text()->setText(lines.join(QLatin1Char('\n')));
        window->action(app::Command::Preview)->trigger();
        auto* preview = window->findChild<print::FrmDocPreview*>();
        QVERIFY(preview && preview->isVisible());
        QVERIFY(preview->counting());
        QTRY_COMPARE(test_threads::named(QStringLiteral("pagination")), 1);
        window.reset();
        QTRY_COMPARE(test_threads::named(QStringLiteral("pagination")), 0);
    }

    // The preview opened 720 by 560: larger than a small screen at 200%.
    void aLargeWindowShrinksToTheScreen()
    {
        window->action(app::Command::Preview)->trigger();
        QWidget* preview = nullptr;
        QTRY_VERIFY((preview = shownTopLevel(QStringLiteral("frmDocPreview"))));
        const QRect available = window->screen()->availableGeometry();
        QVERIFY2(available.contains(preview->frameGeometry()), qPrintable(describe(preview->frameGeometry(), available)));
    }

private:
    static QString describe(const QRect& a, const QRect& b)
    {
        return QStringLiteral("%1,%2 %3x%4 against %5,%6 %7x%8")
            .arg(a.x()).arg(a.y()).arg(a.width()).arg(a.height())
            .arg(b.x()).arg(b.y()).arg(b.width()).arg(b.height());
    }

    SessionWindow window;
};

QTEST_MAIN(TestFrmEditWindows)
#include "tst_frm_edit_windows.moc"
