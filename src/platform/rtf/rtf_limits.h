// Bounds on what an RTF file may state. Numbers in a file can be anything up to
// the 32-bit range; what reaches the layout stays within what a page can hold.
#pragma once

#include "platform/units.h"

#include <QtGlobal>

namespace penmark::rtf {

// Word's own limit for any length on a page: 22 inches.
constexpr int MaxLengthTwips = 22 * platform::units::TwipsPerInch;

// A length read from a file (an indent, a spacing, a tab position, a width),
// kept within ±MaxLengthTwips.
constexpr int clampLength(int twips) { return qBound(-MaxLengthTwips, twips, MaxLengthTwips); }

} // namespace penmark::rtf
