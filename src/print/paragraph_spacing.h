// The space between two paragraphs, one under the other, as word processors add it.
#pragma once

class QTextBlockFormat;

namespace penmark::print {

// The upper one's space after and the lower one's space before, added up, in the
// formats' unit. Between paragraphs of one style, contextual spacing takes out the
// upper one's space after, and the lower one's space before when both ask for it:
// LibreOffice's reading of Word's "no space between paragraphs of the same style".
double spaceBetween(const QTextBlockFormat& upper, const QTextBlockFormat& lower);

} // namespace penmark::print
