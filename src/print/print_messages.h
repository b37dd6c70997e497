// The sentences that tell the user why printing failed, worded once for the print
// dialog, the preview and the PDF export.
#pragma once

#include "platform/printer.h"

#include <QString>

namespace penmark::print {

// Why the printer could not start, go on with or finish a job; empty for no failure.
QString printProblemMessage(const platform::PrintProblem& problem);

} // namespace penmark::print
