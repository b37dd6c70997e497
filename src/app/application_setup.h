// What the program sets up once before its first window: names, the user's
// language for Qt's own dialogs, the icon theme, and the fonts Windows documents ask for.
#pragma once

#include <QStringList>

class QApplication;

namespace penmark::app {

class FrmEdit;

void setUpApplication(QApplication& application);

// The arguments as the user gave them, before Qt takes its own options out.
QStringList rawArguments(int argc, char* argv[]);
// Documents named on the command line (penmark FILE).
QStringList filesToOpen(const QStringList& arguments);
void openAtStart(FrmEdit& window, const QString& path);

} // namespace penmark::app
