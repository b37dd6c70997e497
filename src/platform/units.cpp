#include "platform/units.h"

#include <QGuiApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>

namespace penmark::platform::units {
namespace {

const QScreen* screenOf(const QWidget* widget)
{
    if (widget && widget->screen())
        return widget->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

double logicalDpiX(const QWidget* widget)
{
    const QScreen* screen = screenOf(widget);
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

double logicalDpiY(const QWidget* widget)
{
    const QScreen* screen = screenOf(widget);
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

int twipsToPixelsX(const QWidget* widget, double twips)
{
    return int(std::lround(twipsToPixels(twips, logicalDpiX(widget))));
}

int twipsToPixelsY(const QWidget* widget, double twips)
{
    return int(std::lround(twipsToPixels(twips, logicalDpiY(widget))));
}

QString formatOneDecimal(double value)
{
    return QLocale().toString(value, 'f', 1);
}

bool parseLocaleNumber(const QString& text, double* value)
{
    bool ok = false;
    const double parsed = QLocale().toDouble(text.trimmed(), &ok);
    if (ok && value)
        *value = parsed;
    return ok;
}

bool parseMeasurement(const QString& text, double* value)
{
    // Users type the point of their number pad as often as their locale's comma:
    // "2,5" and "2.5" are the same length. No grouping: a length never needs it.
    QString decimal = text.trimmed();
    decimal.replace(QLocale().decimalPoint(), QLatin1String("."));
    decimal.replace(QLatin1Char(','), QLatin1Char('.'));
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double parsed = c.toDouble(decimal, &ok);
    if (!ok || !std::isfinite(parsed))
        return false;
    if (value)
        *value = parsed;
    return true;
}

double leadingNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^\s*([-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?))"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(1).toDouble() : 0.0;
}

} // namespace penmark::platform::units
