// The command line, read with QCommandLineParser:
//   penmark [FILE...]
//   penmark --convert-to FORMAT [--outdir DIR] FILE...
//   penmark --help | --version
#pragma once

#include <QString>
#include <QStringList>

namespace penmark::app {

enum class CommandLineAction { Open, Convert, ShowHelp, ShowVersion, Refuse };

struct CommandLine {
    CommandLineAction action = CommandLineAction::Open;
    QString format;    // of --convert-to, lower case, without a filter after a colon
    QString outdir;    // of --outdir; the working directory when not given
    QStringList files; // the documents named, in order
    QString error;     // why the line was refused, in Bulgarian
};

// The arguments include the program's name first, as QCoreApplication::arguments() gives them.
CommandLine parseCommandLine(const QStringList& arguments);

// The arguments ask for conversion, whatever else may be wrong with them.
bool isConversionRequest(const QStringList& arguments);
// The arguments ask for work that needs no window (conversion, help, version), whatever else
// may be wrong with them: the program then starts without a display.
bool runsWithoutWindow(const QStringList& arguments);

// The arguments pick Qt's platform themselves (-platform NAME), which QCommandLineParser
// cannot know: Qt takes that option out before the program reads its own.
bool choosesPlatform(const QStringList& arguments);

// What --help and --version print.
QString commandLineHelp();
QString versionText();

// "penmark: MESSAGE" on standard error.
void reportOnStandardError(const QString& message);

} // namespace penmark::app
