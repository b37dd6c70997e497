// What one search command leaves for the next: the text last looked for and where
// it was last found, and the forward search every find and replace runs. Positions
// here are 1-based, counted in UTF-16 units over the plain text as QTextCursor counts
// them (one per paragraph break); 0 means "no hit".
#pragma once

#include <QString>

class QTextDocument;

namespace penmark::search {

// The session holds one for the whole run; it is never reset.
struct SearchState {
    QString FindText;   // what F3 looks for
    int FindPos = 0;    // where its last hit began; the next search starts one after
};

// The first p >= start where pattern occurs in text, exactly; 0 when there is none,
// when start is past the end, or when text or pattern is empty. Hits may overlap.
int forwardSearch(const QString& text, const QString& pattern, int start);

// Whether text holds a character that the plain text reads as a line break (and that
// a document keeps as a paragraph, line or frame boundary).
bool holdsLineBreak(const QString& text);

// The same over a document's plain text, without copying the whole of it when the
// pattern stays inside one paragraph.
int forwardSearch(const QTextDocument& document, const QString& pattern, int start);

} // namespace penmark::search
