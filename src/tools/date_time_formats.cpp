#include "tools/date_time_formats.h"

#include <array>
#include <functional>

namespace penmark::tools {
namespace {

struct Context {
    const QDateTime& moment;
    const QLocale& locale;
    bool twelveHour;
    bool afterHours;   // the previous number piece was the hour, so "mm" means minutes
};

using Render = std::function<QString(Context&)>;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

int hourOf(const Context& c)
{
    const int hour = c.moment.time().hour();
    if (!c.twelveHour)
        return hour;
    return hour % 12 == 0 ? 12 : hour % 12;
}

struct Piece {
    const char* token;   // lower case; the longest tokens come first
    Render render;
    bool keepsHour;      // whether "mm" after this piece still means minutes
};

const std::array<Piece, 11>& pieces()
{
    static const std::array<Piece, 11> table = {{
        {"ampm", [](Context& c) { return c.moment.time().hour() < 12 ? c.locale.amText() : c.locale.pmText(); }, false},
        {"mmmm", [](Context& c) { return c.locale.monthName(c.moment.date().month(), QLocale::LongFormat); }, false},
        {"mmm", [](Context& c) { return c.locale.monthName(c.moment.date().month(), QLocale::ShortFormat); }, false},
        {"yyyy", [](Context& c) { return QStringLiteral("%1").arg(c.moment.date().year(), 4, 10, QLatin1Char('0')); }, false},
        {"mm", [](Context& c) {
             return twoDigits(c.afterHours ? c.moment.time().minute() : c.moment.date().month()); }, false},
        {"dd", [](Context& c) { return twoDigits(c.moment.date().day()); }, false},
        {"yy", [](Context& c) { return twoDigits(c.moment.date().year() % 100); }, false},
        {"hh", [](Context& c) { return twoDigits(hourOf(c)); }, true},
        {"ss", [](Context& c) { return twoDigits(c.moment.time().second()); }, false},
        {"/", [](Context& c) { return dateSeparator(c.locale); }, false},
        {":", [](Context& c) { return timeSeparator(c.locale); }, true},
    }};
    return table;
}

// The first character of a format that is not part of a field or a quoted text.
QString separatorIn(const QString& format, const QString& fallback)
{
    bool quoted = false;
    for (const QChar c : format) {
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        else if (!quoted && !c.isLetter() && !c.isSpace())
            return QString(c);
    }
    return fallback;
}

} // namespace

QString dateSeparator(const QLocale& locale)
{
    return separatorIn(locale.dateFormat(QLocale::ShortFormat), QStringLiteral("/"));
}

QString timeSeparator(const QLocale& locale)
{
    return separatorIn(locale.timeFormat(QLocale::ShortFormat), QStringLiteral(":"));
}

QString formatDateTime(const QDateTime& moment, const QString& pattern, const QLocale& locale)
{
    if (pattern.compare(QLatin1String("Long Date"), Qt::CaseInsensitive) == 0)
        return locale.toString(moment.date(), QLocale::LongFormat);

    const QString lower = pattern.toLower();
    Context context{moment, locale, lower.contains(QLatin1String("ampm")), false};
    QString result;
    for (qsizetype i = 0; i < lower.size();) {
        const Piece* match = nullptr;
        for (const Piece& piece : pieces()) {
            if (QStringView(lower).mid(i).startsWith(QLatin1String(piece.token))) {
                match = &piece;
                break;
            }
        }
        if (!match) {
            result += pattern.at(i++);
            continue;
        }
        result += match->render(context);
        context.afterHours = match->keepsHour && (context.afterHours || QLatin1String(match->token) == "hh");
        i += qsizetype(qstrlen(match->token));
    }
    return result;
}

QStringList dateTimeEntries(const QDateTime& now, const QLocale& locale)
{
    // Entries 1 to 11 show the date alone; 12 and 13 the date, a blank and the time.
    static const char* const datePatterns[] = {
        "MM/DD/YY", "Long Date", "mmmm dd, yyyy", "MM/DD/YYYY", "YYYY-MM-DD", "DD-MMM-YY",
        "MM.DD.YY", "mmm. dd, yy", "DD MMMM YYYY", "MMMM YY", "MMM-YY"};
    static const char* const timePatterns[] = {"hh:mm AMPM", "hh:mm:ss AMPM", "hh:mm", "hh:mm:ss"};

    QStringList entries;
    for (const char* pattern : datePatterns)
        entries << formatDateTime(now, QLatin1String(pattern), locale);
    const QString shortDate = formatDateTime(now, QStringLiteral("MM/DD/YY"), locale);
    for (int i = 0; i < 2; ++i)
        entries << shortDate + QLatin1Char(' ') + formatDateTime(now, QLatin1String(timePatterns[i]), locale);
    for (const char* pattern : timePatterns)
        entries << formatDateTime(now, QLatin1String(pattern), locale);
    return entries;
}

} // namespace penmark::tools
