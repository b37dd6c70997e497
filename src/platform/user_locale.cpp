#include "platform/user_locale.h"

namespace penmark::platform {

QLocale userLocale()
{
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::C)
        return QLocale(QLocale::Bulgarian, QLocale::Bulgaria);
    return system;
}

void applyUserLocale()
{
    QLocale::setDefault(userLocale());
}

} // namespace penmark::platform
