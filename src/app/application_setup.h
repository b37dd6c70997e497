// What the program sets up once before its first window: names, the user's
// language for Qt's own dialogs, the icon theme, and the fonts Windows documents ask for.
// Also the folders its own data is read from, installed or in the build folder.
#pragma once

#include <QString>
#include <QStringList>

class QApplication;

namespace penmark::app {

class FrmEdit;

// The one name the desktop knows Penmark by: its desktop entry, AppStream metainfo and icon
// carry it, and its settings live under it. The build passes it in, so each file agrees.
inline const QString ApplicationId = QStringLiteral(PENMARK_APPLICATION_ID);

void setUpApplication(QApplication& application);

// The arguments as the user gave them, before Qt takes its own options out.
QStringList rawArguments(int argc, char* argv[]);
void openAtStart(FrmEdit& window, const QString& path);

} // namespace penmark::app
