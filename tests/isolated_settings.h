// The main window keeps settings (recent files, the spelling switch) and data (the
// personal dictionary). A test keeps both apart from the user's, and from those of
// the other tests that run at the same moment.
#pragma once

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
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
}

} // namespace penmark::test_settings
