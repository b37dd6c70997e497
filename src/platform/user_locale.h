// The user's locale: the system's, except that a bare C or POSIX system gets
// Bulgarian, the language the program speaks. Dates, numbers and case mapping use it.
#pragma once

#include <QLocale>

namespace penmark::platform {

QLocale userLocale();
// Makes userLocale() the default, so QLocale() means the user's locale everywhere.
void applyUserLocale();

} // namespace penmark::platform
