// Pasted HTML with its nesting bounded. Qt lays out nested tables in time that
// doubles with each level (20 levels take 15 s), and deep lists and blocks cost
// too; no document a user copies comes near the caps. Deeper elements lose their
// tags and keep their text, as the RTF reader keeps a too-deep group's text.
#pragma once

#include <QString>

namespace penmark::platform {

constexpr int MaxHtmlTableNesting = 4;
constexpr int MaxHtmlNesting = 32;

// The html with every table nested more than MaxHtmlTableNesting deep, and every
// table, list, block quote and div nested more than MaxHtmlNesting deep, reduced
// to its content.
QString capHtmlNesting(const QString& html);

} // namespace penmark::platform
