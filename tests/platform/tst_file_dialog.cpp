// The program's own file dialog, the real one on the offscreen platform with the
// program's icon theme: typing a path into its name box must come back at once, also
// in /proc (as root, reading /proc/kmsg to guess its type never returned); devices are
// not offered as documents.
#include "app/application_setup.h"
#include "document/document_commands.h"
#include "platform/file_dialog.h"

#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QtTest>

using namespace penmark;

namespace {

// A dialog that hangs should fail here within a minute, not at CTest's limit.
const bool shortWatchdog = qputenv("QTEST_FUNCTION_TIMEOUT", "60000");

// Lets the dialog work for a while; the test only goes on if the events keep flowing.
void keepRunning(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

} // namespace

class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(shortWatchdog);
        app::setUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    void typingAPathComesBack_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("offered");   // a name the completer must propose; empty for none
        QTest::addColumn<QString>("notOffered");
        const QString all = QStringLiteral("Всички файлове|*");
        QTest::newRow("save, /proc/, documents") << int(QFileDialog::AcceptSave) << document::documentFilter() << "/proc/"
                                                 << "self" << "";
        QTest::newRow("save, /proc/k, all files") << int(QFileDialog::AcceptSave) << all << "/proc/k" << "kmsg" << "";
        QTest::newRow("open, /proc/, all files") << int(QFileDialog::AcceptOpen) << all << "/proc/" << "kmsg" << "";
        QTest::newRow("no devices") << int(QFileDialog::AcceptOpen) << all << "/dev/nu" << "" << "null";
    }
    void typingAPathComesBack()
    {
        QFETCH(int, mode);
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, offered);
        QFETCH(QString, notOffered);
        const QString folder = QFileInfo(typed).path() + QLatin1Char('/');
        if (!QFileInfo::exists(folder + offered + notOffered))
            QSKIP("this machine has no such file");
        platform::NameOnlyIconProvider icons;
        QFileDialog dialog;
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        platform::prepareFileDialog(dialog, icons, {QString(), filter, 1, QString()}, QFileDialog::AcceptMode(mode));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setFocus();
        name->clear();
        QTest::keyClicks(name, typed);
        keepRunning(1500);
        QCOMPARE(name->text(), typed);
        QCompleter* completer = name->completer();
        QVERIFY(completer);
        const auto proposals = [completer] {
            QStringList proposed;
            for (int row = 0; row < completer->completionCount(); ++row) {
                completer->setCurrentRow(row);
                proposed << QFileInfo(completer->currentCompletion()).fileName();
            }
            return proposed;
        };
        // The folder is read on a thread of the file system model: on a slow machine
        // (a sanitizer build under load) a large one like /proc takes seconds.
        QStringList proposed = proposals();
        QElapsedTimer waited;
        waited.start();
        while (!offered.isEmpty() && !proposed.contains(offered) && waited.elapsed() < 20000) {
            keepRunning(100);
            proposed = proposals();
        }
        if (!offered.isEmpty())
            QVERIFY2(proposed.contains(offered), qPrintable(proposed.join(QLatin1Char(' '))));
        if (!notOffered.isEmpty())
            QVERIFY2(!proposed.contains(notOffered), qPrintable(proposed.join(QLatin1Char(' '))));
        dialog.reject();
    }
};

QTEST_MAIN(TestFileDialog)
#include "tst_file_dialog.moc"
