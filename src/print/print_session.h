// One print command from start to end: where no printer is installed the pages go
// to a PDF file the user names, and whatever goes wrong is told to the user.
#pragma once

#include "print/print_engine.h"

#include <functional>

class QWidget;

namespace penmark::platform { class Printer; class Prompter; }

namespace penmark::print {

// Runs the jobs (one or more PrintPageRange calls; the callback stops at the first
// failure by returning it). Without a printer and without a PDF output already set,
// first asks for a PDF file name (cancel: nothing printed, returns false), puts every
// job into that one file and says where it went. Failures get a message.
bool runPrintSession(QWidget* parent, platform::Printer& printer, platform::Prompter& prompter,
                     const std::function<PrintResult()>& jobs);

} // namespace penmark::print
