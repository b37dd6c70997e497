// The captions of the small dialogs: bold 8.25-point text in the dialog's face.
#pragma once

#include <QFont>

namespace penmark::platform {

QFont captionFont(const QFont& base);

} // namespace penmark::platform
