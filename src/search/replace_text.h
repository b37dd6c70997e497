// Putting a replacement in place of found text while the formatting around it stays:
// the new text takes the format of the first character it replaces.
#pragma once

#include <QString>

class QTextDocument;

namespace penmark::search {

// Replaces the length characters at the 0-based start as one undo step; returns the
// 0-based position just after the inserted text.
int replaceKeepingFormat(QTextDocument& document, int start, int length, const QString& replacement);

struct ReplaceAllResult {
    int count = 0;   // occurrences replaced
    int end = -1;    // 0-based position after the last replacement; -1 when there was none
};

// Every occurrence of pattern, left to right, each replaced once, never looking inside
// a replacement already made: one pass over the plain text, one edit block (one undo
// step, one relayout). Does nothing for an empty pattern or replacement.
ReplaceAllResult replaceAll(QTextDocument& document, const QString& pattern, const QString& replacement);

} // namespace penmark::search
