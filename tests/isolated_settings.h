// The main window keeps settings (recent files, the spelling switch) and data (the
// personal dictionary, recovery copies). A test keeps both apart from the user's, and
// from those of every other run at the same moment, also of the same test program in
// another checkout: Qt's own test mode shares one ~/.qttest among them all.
#pragma once

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace penmark::test_settings {

// Once per test program, before the first window or QSettings is made.
inline void isolate()
{
    static QTemporaryDir folder;
    static bool done = false;
    if (done)
        return;
    done = true;
    // Qt's test mode puts the data under $HOME/.qttest: a home of this run's own keeps
    // it apart.
    qputenv("HOME", QFile::encodeName(folder.path()));
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}

} // namespace penmark::test_settings
