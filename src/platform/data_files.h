// Where the program's own files (the sample picture, translations) are read from.
#pragma once

#include <QString>
#include <QStringList>

namespace penmark::platform {

// Beside the executable (the build folder), then share/penmark beside the executable's
// bin folder (an installed program, wherever its prefix is).
QStringList dataFolders();

// The first file of this name in dataFolders(), then in the working directory;
// empty when it is in none of them.
QString findDataFile(const QString& name);

} // namespace penmark::platform
