// The headless mode: penmark --convert-to FORMAT [--outdir DIR] FILE...
#pragma once

#include "app/command_line.h"

#include <QStringList>

namespace penmark::app {

// Converts every file; returns the exit code (0 only when every file converted).
// Writes a message to standard error for each file it cannot read or write and
// goes on with the next.
int runConversion(const QStringList& arguments);

} // namespace penmark::app
