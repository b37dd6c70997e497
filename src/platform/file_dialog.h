// The program's own open and save dialog (Qt's widget-based one, where the desktop
// offers none of its own), made so that browsing never reads a file: listing /proc or
// /dev, or typing a path into the name box, must not block on a file that never ends.
#pragma once

#include "platform/prompter.h"

#include <QFileDialog>
#include <QFileIconProvider>

namespace penmark::platform {

// Qt's own provider finds a file's type by reading its first bytes: on /proc/kmsg, or a
// pipe, that read never returns and the dialog hangs. This one goes by the name alone.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
    using QFileIconProvider::icon;
};

// Sets the dialog up for the request: title, filters, proposed name, mode; its icons and
// file types come from the names alone, through `icons`, which must outlive the dialog.
void prepareFileDialog(QFileDialog& dialog, NameOnlyIconProvider& icons, const FileRequest& request,
                       QFileDialog::AcceptMode mode);

} // namespace penmark::platform
