// Penmark: a word processor for Bulgarian users.
#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/convert.h"
#include "app/frm_edit.h"

#include <QApplication>
#include <cstdio>

namespace {

int runWithoutWindow(const penmark::app::CommandLine& line, const QStringList& arguments)
{
    using penmark::app::CommandLineAction;
    switch (line.action) {
    case CommandLineAction::ShowHelp:
        std::fputs(penmark::app::commandLineHelp().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineAction::ShowVersion:
        std::fputs(penmark::app::versionText().toLocal8Bit().constData(), stdout);
        return 0;
    case CommandLineAction::Refuse:
        penmark::app::reportOnStandardError(line.error);
        return 2;
    default:
        return penmark::app::runConversion(arguments);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Converting, --help and --version need no window: they run without a display.
    if (penmark::app::runsWithoutWindow(penmark::app::rawArguments(argc, argv))
        && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    penmark::app::setUpApplication(application);
    // Qt has taken its own options (-platform, -style...) out of arguments() by now.
    const QStringList arguments = application.arguments();
    const penmark::app::CommandLine line = penmark::app::parseCommandLine(arguments);
    if (line.action != penmark::app::CommandLineAction::Open)
        return runWithoutWindow(line, arguments);

    penmark::app::FrmEdit window;
    window.show();
    if (!line.files.isEmpty())
        penmark::app::openAtStart(window, line.files.constFirst());
    return application.exec();
}
