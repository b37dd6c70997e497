// Enter splits a paragraph in two, and Qt gives the new half the paragraph's whole
// format. A page break before the paragraph belongs to its first half only: copied,
// every paragraph typed after a page break would start a page of its own.
#pragma once

class QTextCursor;

namespace penmark::platform {

// What the paragraph at the cursor looked like before Enter.
struct SplitWatch {
    int blockNumber = -1;
    bool breaksBefore = false;
};

SplitWatch watchSplit(const QTextCursor& cursor);

// After Enter: when the paragraph watched was split, the half at the cursor no
// longer repeats the page break; the change joins Enter's own undo step.
void keepPageBreakOnFirstHalf(QTextCursor cursor, const SplitWatch& before);

} // namespace penmark::platform
