// Lengths inside Penmark are twips (1440 per inch, 567 per centimetre) and font
// sizes are points. QTextDocument works in its own units of 1/96 inch, so one
// document unit is exactly 15 twips. Pixels appear only at the screen's edge.
#pragma once

#include <QString>
#include <cmath>
#include <cstdint>

class QWidget;

namespace penmark::platform::units {

constexpr int TwipsPerInch = 1440;
constexpr int TwipsPerCm = 567;
constexpr int TwipsPerPoint = 20;
constexpr double TwipsPerDocUnit = 15.0;
constexpr double DocUnitsPerInch = TwipsPerInch / TwipsPerDocUnit;   // 96
constexpr double MillimetresPerInch = 25.4;

constexpr double twipsToDoc(double twips) { return twips / TwipsPerDocUnit; }
constexpr double docToTwips(double doc) { return doc * TwipsPerDocUnit; }
constexpr double twipsToPoints(double twips) { return twips / TwipsPerPoint; }
constexpr double pointsToTwips(double points) { return points * TwipsPerPoint; }

// The font sizes a document holds, points: what RTF's \fs says in half points up to 3276.
constexpr double MinFontSize = 1.0;
constexpr double MaxFontSize = 1638.0;

// The nearest whole number, halves to the even neighbour (850.5 gives 850).
inline std::int64_t roundHalfEven(double value) { return std::llrint(std::nearbyint(value)); }

// Twips to pixels and back at a given number of logical dots per inch.
inline double twipsToPixels(double twips, double dpi) { return twips * dpi / TwipsPerInch; }
inline double pixelsToTwips(double pixels, double dpi) { return pixels * TwipsPerInch / dpi; }

// The screen's logical resolution for the widget (its screen, or the primary one).
double logicalDpiX(const QWidget* widget = nullptr);
double logicalDpiY(const QWidget* widget = nullptr);

// Twips as whole pixels on the widget's screen: the one way dialogs place their controls.
int twipsToPixelsX(const QWidget* widget, double twips);
int twipsToPixelsY(const QWidget* widget, double twips);

// "0.0" in the user's locale: 1.4991 gives "1,5" in Bulgarian.
QString formatOneDecimal(double value);
// A number read in the user's locale; false when the text is not one.
bool parseLocaleNumber(const QString& text, double* value);
// A length typed into a measurement box: the locale's decimal separator, "." and ","
// all mark the decimals ("0,5", "0.5"); false when the text is not a finite number.
bool parseMeasurement(const QString& text, double* value);
// The number a text starts with, "." as the decimal point, 0 when it starts with none.
double leadingNumber(const QString& text);

} // namespace penmark::platform::units
