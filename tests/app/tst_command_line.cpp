// What each command line asks for, and which lines start without a window.
#include "app/command_line.h"

#include <QTest>

using namespace penmark::app;

Q_DECLARE_METATYPE(penmark::app::CommandLineAction)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void readsWhatTheLineAsksFor_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLineAction>("action");
        QTest::addColumn<QStringList>("files");
        using A = CommandLineAction;
        QTest::newRow("nothing") << QStringList{"penmark"} << A::Open << QStringList{};
        QTest::newRow("a file") << QStringList{"penmark", "a.rtf"} << A::Open << QStringList{"a.rtf"};
        QTest::newRow("a file named like an option, after --")
            << QStringList{"penmark", "--", "-a.rtf"} << A::Open << QStringList{"-a.rtf"};
        QTest::newRow("--help") << QStringList{"penmark", "--help"} << A::ShowHelp << QStringList{};
        QTest::newRow("-h with a file") << QStringList{"penmark", "a.rtf", "-h"} << A::ShowHelp << QStringList{"a.rtf"};
        QTest::newRow("--version") << QStringList{"penmark", "--version"} << A::ShowVersion << QStringList{};
        QTest::newRow("convert, options after the files")
            << QStringList{"penmark", "a.rtf", "b.txt", "--convert-to", "pdf"} << A::Convert
            << QStringList{"a.rtf", "b.txt"};
        QTest::newRow("unknown option") << QStringList{"penmark", "--bold", "a.rtf"} << A::Refuse << QStringList{};
        QTest::newRow("--outdir without a value") << QStringList{"penmark", "--outdir"} << A::Refuse << QStringList{};
    }
    void readsWhatTheLineAsksFor()
    {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLineAction, action);
        QFETCH(QStringList, files);
        const CommandLine line = parseCommandLine(arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.files, files);
        QCOMPARE(line.error.isEmpty(), action != CommandLineAction::Refuse);
    }

    void refusalsNameTheOptionInBulgarian_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown long option") << QStringList{"penmark", "--bold"}
                                             << QStringLiteral("Непознат параметър „--bold“; вижте penmark --help.");
        QTest::newRow("unknown short option") << QStringList{"penmark", "-b"}
                                              << QStringLiteral("Непознат параметър „-b“; вижте penmark --help.");
        QTest::newRow("missing value") << QStringList{"penmark", "a.rtf", "--convert-to"}
                                       << QStringLiteral("Липсва стойност след --convert-to.");
    }
    void refusalsNameTheOptionInBulgarian()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QCOMPARE(parseCommandLine(arguments).error, message);
    }

    void conversionTakesFormatAndFolder()
    {
        const CommandLine line
            = parseCommandLine({"penmark", "--convert-to=TXT:Text", "--outdir", "first", "--outdir=out", "a.rtf"});
        QCOMPARE(line.format, QStringLiteral("txt"));
        QCOMPARE(line.outdir, QStringLiteral("out"));
    }

    // Decided before Qt starts: Qt's own options are still in the line then.
    void startsWithoutWindowOnlyForWorkWithoutOne_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("windowless");
        QTest::newRow("a file") << QStringList{"penmark", "a.rtf"} << false;
        QTest::newRow("a file with Qt's -style") << QStringList{"penmark", "-style", "fusion", "a.rtf"} << false;
        QTest::newRow("conversion with Qt's -style")
            << QStringList{"penmark", "-style", "fusion", "--convert-to", "txt", "a.rtf"} << true;
        QTest::newRow("conversion without a format") << QStringList{"penmark", "a.rtf", "--convert-to"} << true;
        QTest::newRow("help") << QStringList{"penmark", "-?"} << true;
        QTest::newRow("version") << QStringList{"penmark", "-v"} << true;
    }
    void startsWithoutWindowOnlyForWorkWithoutOne()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, windowless);
        QCOMPARE(runsWithoutWindow(arguments), windowless);
    }
};

QTEST_MAIN(TestCommandLine)
#include "tst_command_line.moc"
