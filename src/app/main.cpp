// Penmark: a word processor for Bulgarian users.
#include "app/application_setup.h"
#include "app/convert.h"
#include "app/frm_edit.h"
#include "platform/rich_text_box.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    const QStringList arguments = penmark::app::rawArguments(argc, argv);
    if (penmark::app::isConversionRequest(arguments)) {
        // Converting needs no window: run without a display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication application(argc, argv);
        penmark::app::setUpApplication(application);
        return penmark::app::runConversion(application.arguments());
    }

    QApplication application(argc, argv);
    penmark::app::setUpApplication(application);
    penmark::app::FrmEdit window;
    window.show();
    const QStringList files = penmark::app::filesToOpen(application.arguments());
    if (!files.isEmpty())
        penmark::app::openAtStart(window, files.constFirst());
    return application.exec();
}
