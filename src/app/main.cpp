// Penmark: a word processor for Bulgarian users.
#include "app/application_setup.h"
#include "app/command_line.h"
#include "app/convert.h"
#include "app/frm_edit.h"
#include "app/session.h"
#include "platform/prompter.h"

#include <QCoreApplication>
#include <QApplication>
#include <QTimer>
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
    using penmark::app::CommandLineAction;
    const QStringList given = penmark::app::rawArguments(argc, argv);
    // Converting, --help and --version need no window, so they run without a display. Without
    // a display Qt would abort before the program could say why: there, too, the program
    // starts offscreen, reports a bad command line, and refuses the window with a message.
    const bool platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || penmark::app::choosesPlatform(given);
    const bool noDisplay = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const bool offscreen = !platformChosen && (noDisplay || penmark::app::runsWithoutWindow(given));
    if (offscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    penmark::app::setUpApplication(application);
    // Qt has taken its own options (-platform, -style...) out of arguments() by now.
    const QStringList arguments = application.arguments();
    const penmark::app::CommandLine line = penmark::app::parseCommandLine(arguments);
    if (line.action != CommandLineAction::Open)
        return runWithoutWindow(line, arguments);
    if (offscreen) {
        penmark::app::reportOnStandardError(
            QCoreApplication::translate("penmark::app", "Няма екран за прозореца: нито DISPLAY, нито WAYLAND_DISPLAY е зададена."));
        return 1;
    }

    penmark::platform::DialogPrompter dialogs;
    penmark::app::Session session(dialogs);
    penmark::app::FrmEdit window(session);
    window.show();
    if (!line.files.isEmpty())
        penmark::app::openAtStart(window, line.files.constFirst());
    // Asked from the event loop, so that a signal during the question still ends the program.
    QTimer::singleShot(0, &window, &penmark::app::FrmEdit::offerRecovery);
    return application.exec();
}
