// Font sizes in RTF. \fs counts half points; a size between two halves (the usual
// 14.25) is written beside it in Penmark's own destination, {\*\penmarkfs 14.25},
// which other readers skip, so they take the nearest half point and Penmark the
// exact size.
#pragma once

#include "platform/units.h"

#include <cstdint>

namespace penmark::rtf {

inline constexpr char ExactFontSizeWord[] = "penmarkfs";
inline constexpr int MaxHalfPoints = int(2 * platform::units::MaxFontSize);

// The \fs of a size: the nearest half point, halves to the even neighbour.
inline std::int64_t nearestHalfPoints(double points) { return platform::units::roundHalfEven(points * 2); }

// An exact size is taken only beside the \fs it was written with: a program that
// changed the \fs but kept the destination left a size that is no longer meant.
inline bool exactSizeFits(double exactPoints, int halfPoints)
{
    return exactPoints > 0 && nearestHalfPoints(exactPoints) == halfPoints;
}

} // namespace penmark::rtf
