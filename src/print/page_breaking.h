// Where pages break beyond what Qt's layout knows of: no paragraph's first or last
// line alone on a page under widow and orphan control. The paginator asks and makes
// the breaks.
#pragma once

#include <QTextBlock>

#include <functional>

namespace penmark::print {

// The page (0-based) of a block's line in the layout at hand; INT_MAX: its last line.
using PageOfLine = std::function<int(const QTextBlock& block, int line)>;

// For a paragraph under widow and orphan control: -1 where it may stay as it is;
// 0 where it moves whole to the next page; otherwise the line that is to start the
// next page, so that two lines go over and at least two stay.
int widowOrOrphanBreak(const QTextBlock& block, const PageOfLine& pageOfLine);

} // namespace penmark::print
