// The seventeen date and time texts the date-and-time command offers, built from
// the user's locale: its month names, morning and afternoon designators, date and
// time separators and long date format.
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QStringList>

namespace penmark::tools {

// A pattern of the pieces dd, mm, mmm, mmmm, yy, yyyy, hh, ss, AMPM, "/" and ":"
// (letters in either case; mm after hh means minutes), or the whole pattern "Long Date".
QString formatDateTime(const QDateTime& moment, const QString& pattern, const QLocale& locale);

// The entries in their fixed order, for the given moment.
QStringList dateTimeEntries(const QDateTime& now, const QLocale& locale);

// The separators as the locale's short date and short time formats use them.
QString dateSeparator(const QLocale& locale);
QString timeSeparator(const QLocale& locale);

} // namespace penmark::tools
