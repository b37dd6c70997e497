#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

namespace penmark::app {
namespace {

const QString ConvertTo = QStringLiteral("convert-to");
const QString Outdir = QStringLiteral("outdir");

// Every option the program takes. A QCommandLineParser cannot be copied, so each
// function below builds one of these.
struct Parser {
    QCommandLineParser parser;
    // Our own help and version options rather than addHelpOption(): Qt's translations leave
    // the help option's description in English, and --help-all would list Qt's own options.
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                            QCoreApplication::translate("penmark::app", "Показва тази помощ.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QCoreApplication::translate("penmark::app", "Показва версията.")};

    Parser()
    {
        parser.addOption(help);
        parser.addOption(version);
        parser.setApplicationDescription(QCoreApplication::translate("penmark::app", "Penmark: текстообработка за документи в RTF и обикновен текст."));
        parser.addOption({ConvertTo,
                          QCoreApplication::translate("penmark::app", "Преобразува файловете без прозорец във ФОРМАТ: txt, rtf, odt, html или pdf."),
                          QCoreApplication::translate("penmark::app", "ФОРМАТ")});
        parser.addOption({Outdir, QCoreApplication::translate("penmark::app", "Записва преобразуваните файлове в ПАПКА (подразбира се текущата)."),
                          QCoreApplication::translate("penmark::app", "ПАПКА")});
        parser.addPositionalArgument(QCoreApplication::translate("penmark::app", "ФАЙЛ"), QCoreApplication::translate("penmark::app", "Документ за отваряне или преобразуване."),
                                     QCoreApplication::translate("penmark::app", "[ФАЙЛ…]"));
    }

    bool windowless() const
    {
        return parser.isSet(help) || parser.isSet(version) || parser.isSet(ConvertTo);
    }
};

// QCommandLineParser reports in English; the user reads Bulgarian.
QString refusal(const QCommandLineParser& parser, const QStringList& arguments)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.constFirst();
        const QString dashes = name.size() > 1 ? QStringLiteral("--") : QStringLiteral("-");
        return QCoreApplication::translate("penmark::app", "Непознат параметър „%1%2“; вижте penmark --help.").arg(dashes, name);
    }
    const QString last = arguments.constLast();
    if (last == QLatin1String("--") + ConvertTo || last == QLatin1String("--") + Outdir)
        return QCoreApplication::translate("penmark::app", "Липсва стойност след %1.").arg(last);
    return parser.errorText();
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    Parser p;
    CommandLine line;
    if (!p.parser.parse(arguments)) {
        line.action = CommandLineAction::Refuse;
        line.error = refusal(p.parser, arguments);
        return line;
    }
    if (p.parser.isSet(p.help))
        line.action = CommandLineAction::ShowHelp;
    else if (p.parser.isSet(p.version))
        line.action = CommandLineAction::ShowVersion;
    else if (p.parser.isSet(ConvertTo))
        line.action = CommandLineAction::Convert;
    // A filter after a colon ("txt:Text") is accepted and ignored.
    line.format = p.parser.value(ConvertTo).section(QLatin1Char(':'), 0, 0).toLower();
    line.outdir = p.parser.isSet(Outdir) ? p.parser.value(Outdir) : QDir::currentPath();
    line.files = p.parser.positionalArguments();
    return line;
}

bool isConversionRequest(const QStringList& arguments)
{
    Parser p;
    p.parser.parse(arguments);
    return p.parser.isSet(ConvertTo);
}

bool runsWithoutWindow(const QStringList& arguments)
{
    Parser p;
    p.parser.parse(arguments);
    return p.windowless();
}

bool choosesPlatform(const QStringList& arguments)
{
    return arguments.contains(QLatin1String("-platform")) || arguments.contains(QLatin1String("--platform"));
}

QString commandLineHelp()
{
    Parser p;
    return p.parser.helpText();
}

QString versionText()
{
    return QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion());
}

void reportOnStandardError(const QString& message)
{
    std::fprintf(stderr, "penmark: %s\n", message.toLocal8Bit().constData());
}

} // namespace penmark::app
