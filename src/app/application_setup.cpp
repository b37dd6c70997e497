#include "app/application_setup.h"

#include "app/frm_edit.h"
#include "app/translation.h"
#include "document/document_commands.h"
#include "platform/data_files.h"
#include "platform/font_substitutes.h"
#include "platform/rich_text_box.h"
#include "platform/user_locale.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTranslator>

namespace penmark::app {
namespace {

bool installTranslator(QApplication& application, const QString& path)
{
    auto* translator = new QTranslator(&application);
    if (!path.isEmpty() && translator->load(path))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

// Qt's own dialogs (the file dialog's buttons, the message boxes' Yes and No) in Bulgarian.
void installQtBulgarian(QApplication& application)
{
    const QDir folder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    installTranslator(application, folder.filePath(QStringLiteral("qtbase_bg.qm")));
}

void installInterfaceLanguage(QApplication& application)
{
    // Qt's own texts are English already; only ours need the translation. Without it the
    // interface stays wholly Bulgarian rather than half and half.
    if (interfaceLanguage(QLocale::system()) == InterfaceLanguage::English
        && installTranslator(application, platform::findDataFile(EnglishTranslationFile)))
        return;
    installQtBulgarian(application);
}

void chooseIconTheme()
{
    // Without a desktop's platform theme Qt looks for icons in its resources only.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = data + QStringLiteral("/icons");
        if (!paths.contains(icons))
            paths.append(icons);
    }
    QIcon::setThemeSearchPaths(paths);
    // A bare X server or another desktop may name no theme, or one without these icons.
    if (QIcon::themeName().isEmpty() || !QIcon::hasThemeIcon(QStringLiteral("document-save")))
        QIcon::setThemeName(QStringLiteral("breeze"));
}

} // namespace

void setUpApplication(QApplication& application)
{
    QCoreApplication::setApplicationName(QStringLiteral("Penmark"));
    QCoreApplication::setOrganizationName(ApplicationId);
    QGuiApplication::setDesktopFileName(ApplicationId);
    QCoreApplication::setApplicationVersion(QStringLiteral("%1.%2").arg(PENMARK_VERSION_MAJOR).arg(PENMARK_VERSION_MINOR));
    // No display name: Qt would append it to every window's caption ("Редактор — Penmark"),
    // where each window shows its own caption exactly. Message boxes name the program themselves.
    platform::applyUserLocale();
    installInterfaceLanguage(application);
    chooseIconTheme();
    QGuiApplication::setWindowIcon(QIcon::fromTheme(ApplicationId));
    platform::installWindowsFontSubstitutes();
}

QStringList rawArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void openAtStart(FrmEdit& window, const QString& path)
{
    window.documentCommands().openFile(QFileInfo(path).absoluteFilePath());
}

} // namespace penmark::app
