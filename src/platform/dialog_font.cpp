#include "platform/dialog_font.h"

namespace penmark::platform {

QFont captionFont(const QFont& base)
{
    QFont font = base;
    font.setPointSizeF(8.25);
    font.setBold(true);
    return font;
}

} // namespace penmark::platform
