#include "app/translation.h"

namespace penmark::app {

InterfaceLanguage interfaceLanguage(const QLocale& system)
{
    // A C or POSIX locale says nothing of the user's language: the program speaks Bulgarian
    // there, as its dates and numbers do.
    if (system.language() == QLocale::C)
        return InterfaceLanguage::Bulgarian;
    // LANGUAGE comes first in uiLanguages(), then LC_ALL, LC_MESSAGES and LANG.
    const QStringList wanted = system.uiLanguages();
    const QLocale first = wanted.isEmpty() ? system : QLocale(wanted.constFirst());
    return first.language() == QLocale::English ? InterfaceLanguage::English : InterfaceLanguage::Bulgarian;
}

} // namespace penmark::app
