// The program's own open and save dialog (Qt's widget-based one, where the desktop
// offers none of its own), made so that browsing never reads a file: listing /proc or
// /dev, or typing a path into the name box, must not block on a file that never ends.
#pragma once

#include "platform/prompter.h"

#include <QFileDialog>

namespace penmark::platform {

// Sets the dialog up for the request: title, filters, proposed name, mode; its icons and
// file types come from the names alone.
void prepareFileDialog(QFileDialog& dialog, const FileRequest& request, QFileDialog::AcceptMode mode);

} // namespace penmark::platform
